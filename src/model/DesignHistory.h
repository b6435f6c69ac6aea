#pragma once
// The user's changes of the design, for undo and redo: each step keeps the
// design from before a command under the command's German name. Undo hands
// back that design and keeps the one it leaves for redo; a new change drops
// what could be redone. Keystrokes in one number field share a merge key, so
// their typing is one step; typing that ends where it began is no step.
#include "Design.h"

#include <cstddef>
#include <deque>
#include <string>
#include <vector>

class TDesignHistory {
public:
    // Old steps are dropped beyond this many.
    static constexpr std::size_t MaxSteps = 200;

    // A command changed the design from before to after. Nothing is recorded
    // when it changed nothing. With a merge key equal to the last step's, the
    // change joins that step.
    void Record(const TDesign &before, const TDesign &after, const std::string &label,
                const std::string &mergeKey = {});
    // The next change starts a step of its own (a number field was left).
    void EndMerge();
    // A new history: nothing to undo or redo (a scheme opened).
    void Clear();

    bool CanUndo() const { return !FUndo.empty(); }
    bool CanRedo() const { return !FRedo.empty(); }
    // The names of the steps undo and redo would take; empty when none.
    std::string UndoLabel() const { return CanUndo() ? FUndo.back().Label : std::string(); }
    std::string RedoLabel() const { return CanRedo() ? FRedo.back().Label : std::string(); }

    // The design before the last step; current is kept for redo. Only when
    // CanUndo (CanRedo for Redo).
    TDesign Undo(const TDesign &current);
    TDesign Redo(const TDesign &current);

private:
    struct TStep {
        std::string Label;
        TDesign Design;       // undo: before the step; redo: after it
        std::string MergeKey; // open for merging while not empty
    };
    std::deque<TStep> FUndo; // the oldest dropped first
    std::vector<TStep> FRedo;
};
