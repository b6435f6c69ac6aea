#include "DesignHistory.h"

#include <stdexcept>
#include <utility>

void TDesignHistory::Record(const TDesign &before, const TDesign &after, const std::string &label,
                            const std::string &mergeKey) {
    const bool merging = !mergeKey.empty() && CanUndo() && FUndo.back().MergeKey == mergeKey;
    if (merging) {
        FRedo.clear();
        // Typed back to where the typing began: the step changes nothing.
        if (FUndo.back().Design == after)
            FUndo.pop_back();
        return;
    }
    if (before == after)
        return;
    FRedo.clear();
    FUndo.push_back({label, before, mergeKey});
    if (FUndo.size() > MaxSteps)
        FUndo.pop_front();
}

void TDesignHistory::EndMerge() {
    if (CanUndo())
        FUndo.back().MergeKey.clear();
}

void TDesignHistory::Clear() {
    FUndo.clear();
    FRedo.clear();
}

TDesign TDesignHistory::Undo(const TDesign &current) {
    if (!CanUndo())
        throw std::logic_error("Nichts rückgängig zu machen.");
    TStep step = std::move(FUndo.back());
    FUndo.pop_back();
    EndMerge();
    FRedo.push_back({step.Label, current, {}});
    return std::move(step.Design);
}

TDesign TDesignHistory::Redo(const TDesign &current) {
    if (!CanRedo())
        throw std::logic_error("Nichts zu wiederholen.");
    TStep step = std::move(FRedo.back());
    FRedo.pop_back();
    FUndo.push_back({step.Label, current, {}});
    return std::move(step.Design);
}
