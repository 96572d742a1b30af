#include "document/UndoHistory.h"

#include <utility>

namespace
{
const std::string kNoName;

// The step's state becomes the document's, in place (references to the document's entries stay
// valid), and the document's the step's.
void Exchange(DocumentState& stepState, DocumentState& docState)
{
    DocumentState now = docState;
    docState.TakeFrom(std::move(stepState));
    stepState = std::move(now);
}
} // namespace

void UndoHistory::Push(std::string name, DocumentState state, bool bModifies)
{
    // A saved state among the steps to redo cannot be reached again.
    if (m_saved && *m_saved > m_undo.size())
        m_saved.reset();
    m_redo.clear();
    m_undo.push_back(Step{std::move(name), std::move(state), bModifies});
    if (m_undo.size() > MAX_STEPS)
    {
        m_undo.erase(m_undo.begin());
        if (m_saved)
        {
            if (*m_saved == 0)
                m_saved.reset();
            else
                --*m_saved;
        }
    }
}

const std::string& UndoHistory::UndoName() const
{
    return m_undo.empty() ? kNoName : m_undo.back().name;
}

const std::string& UndoHistory::RedoName() const
{
    return m_redo.empty() ? kNoName : m_redo.back().name;
}

bool UndoHistory::Undo(DocumentState& state)
{
    if (m_undo.empty())
        return false;
    Step step = std::move(m_undo.back());
    m_undo.pop_back();
    Exchange(step.state, state);
    m_redo.push_back(std::move(step));
    return true;
}

bool UndoHistory::Redo(DocumentState& state)
{
    if (m_redo.empty())
        return false;
    Step step = std::move(m_redo.back());
    m_redo.pop_back();
    Exchange(step.state, state);
    m_undo.push_back(std::move(step));
    return true;
}

bool UndoHistory::IsModified() const
{
    if (m_bModifiedOutside || !m_saved)
        return true;
    const std::size_t done = m_undo.size();
    // The steps done since the save, or undone back past it.
    for (std::size_t i = *m_saved; i < done; ++i)
        if (m_undo[i].bModifies)
            return true;
    for (std::size_t i = done; i < *m_saved; ++i)
    {
        // The step that was done as number i + 1 is the (i - done + 1)th to redo.
        const std::size_t fromTop = i - done;
        if (fromTop >= m_redo.size() || m_redo[m_redo.size() - 1 - fromTop].bModifies)
            return true;
    }
    return false;
}

void UndoHistory::MarkSaved()
{
    m_saved = m_undo.size();
    m_bModifiedOutside = false;
}

void UndoHistory::Clear()
{
    m_undo.clear();
    m_redo.clear();
    m_saved = 0;
    m_bModifiedOutside = false;
}
