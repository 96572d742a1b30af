#pragma once
// The 24 independent-variable prototypes the program offers, owned by the application. They
// carry the default settings and never any results; each new document copies them.

#include "document/IndependentVariable.h"
#include "tlmath/UnitSystem.h"

#include <vector>

// The small part of a drop-down list box that the list needs. The Qt combo box and the tests
// both provide it. The box may sort its items: the item data identifies the entry.
class ComboList
{
public:
    virtual ~ComboList() = default;
    // Appends an item with its data; false when the item cannot be added or its data set.
    virtual bool AddItem(const char* szText, int iData) = 0;
    // Selects the first item whose text equals szText; nothing when there is none.
    virtual void SelectText(const char* szText) = 0;
    // Data of the selected item, or -1 when nothing is selected.
    virtual int GetSelectedData() const = 0;
};

class IndependentVariableList
{
public:
    // Builds the 24 prototypes in list order; the current entry is the first "Range" entry.
    IndependentVariableList();

    int Count() const { return static_cast<int>(m_entries.size()); }
    // First entry whose name begins with szKey, or -1.
    int Find(const char* szKey) const;
    // Makes k the current index and returns prototype k. Code that walks the list with
    // Entry(k) restores the current index afterwards.
    IndependentVariable& Entry(int k);
    const IndependentVariable& Prototype(int k) const
    {
        return m_entries[static_cast<std::size_t>(k)];
    }
    const char* Name(int k) const;
    // Entry k's name in units (its own in customary); "" for no entry.
    const char* ShownName(int k, UnitSystem units) const;
    int GetCurrent() const { return m_iCurrent; }
    void SetCurrent(int k);

    // Adds every entry's name in units with its index as item data, in list order, stopping at
    // the first item that cannot be added; then selects the current entry's name.
    void FillIndependentCombo(ComboList& combo, UnitSystem units = UnitSystem::Customary) const;
    // The item data of the box's selection becomes the current index and is returned. A box
    // without a valid selection leaves the current index as it is.
    int SelectFromCombo(const ComboList& combo);

private:
    std::vector<IndependentVariable> m_entries;
    int m_iCurrent = 0;
};
