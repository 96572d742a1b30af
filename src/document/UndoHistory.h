#pragma once
// A document's undo and redo steps. A step keeps the document's whole state from the other
// side of the change (before it while it can be undone, after it while it can be redone), so
// that undoing and redoing swap states and give back the results with the values, bit for bit.
// The history also knows where the document was last saved, and so whether it is modified.

#include "document/DocumentState.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

class UndoHistory
{
public:
    // The oldest steps beyond this many are dropped.
    static constexpr std::size_t MAX_STEPS = 100;

    // A new step, done: state is the one before it. The steps that could be redone go.
    void Push(std::string name, DocumentState state, bool bModifies);

    bool CanUndo() const { return !m_undo.empty(); }
    bool CanRedo() const { return !m_redo.empty(); }
    // The names of the steps that would be undone and redone ("" without one).
    const std::string& UndoName() const;
    const std::string& RedoName() const;

    // Swap state with the one of the step undone or redone; false without a step.
    bool Undo(DocumentState& state);
    bool Redo(DocumentState& state);

    // Whether the state differs from the one saved: a step that modifies lies between them, or
    // the saved one is out of reach, or a change outside the steps was marked.
    bool IsModified() const;
    // The document is saved (or read) as it stands now, or marked modified outside any step.
    void MarkSaved();
    void MarkModified() { m_bModifiedOutside = true; }
    // No step at all, as a new or newly read document.
    void Clear();

private:
    struct Step
    {
        std::string name;
        DocumentState state;
        bool bModifies = false;
    };
    std::vector<Step> m_undo;
    std::vector<Step> m_redo; // the last one is redone first
    // The number of done steps when the document was saved; none when out of reach.
    std::optional<std::size_t> m_saved = 0;
    bool m_bModifiedOutside = false;
};
