#pragma once
// One user command's change of the design, as a step of undo: made before the
// command touches the design, it records what changed under the command's
// name once the command is done (also when it ends in an error part way).
// A command that changes nothing leaves no step.
//
//     void TCalendarCommands::EditHolidays() {
//         const TDesignStep step(FModel, "Feiertage");
//         ... run the editor, take its data after OK ...
//     }
#include "LorvaneModel.h"

#include <string>
#include <utility>

// The name a command's caption gives its step: "Feiertage" for "&Feiertage...".
std::string StepLabelOf(std::string caption);

class TDesignStep {
public:
    // mergeKey: steps with the same key in a row become one (typing).
    TDesignStep(TLorvaneModel &model, std::string label, std::string mergeKey = {})
        : FModel(model), FBefore(model.Design), FLabel(std::move(label)),
          FMergeKey(std::move(mergeKey)) {}
    ~TDesignStep() {
        try {
            FModel.RecordChange(FBefore, FLabel, FMergeKey);
        } catch (...) {
            // Out of memory for the copy: the change stands, without its step.
        }
    }
    TDesignStep(const TDesignStep &) = delete;
    TDesignStep &operator=(const TDesignStep &) = delete;

private:
    TLorvaneModel &FModel;
    TDesign FBefore;
    std::string FLabel;
    std::string FMergeKey;
};
