#pragma once
// An ordered list of owned record copies with a current index (-1 when nothing is current),
// one per record kind: CRecordList<Cartridge>, CRecordList<Firearm>, CRecordList<Conditions>.

#include "engine/Cartridge.h"
#include "engine/Conditions.h"
#include "engine/Firearm.h"

#include <new>
#include <vector>

template <class T> class CRecordList
{
public:
    CRecordList() = default;
    CRecordList(const CRecordList& other) { Assign(other); }
    CRecordList& operator=(const CRecordList& other)
    {
        if (this != &other)
            Assign(other);
        return *this;
    }
    ~CRecordList() { RemoveAll(); }

    int GetCount() const { return static_cast<int>(m_items.size()); }
    int GetCurrent() const { return m_iCurrent; }
    void SetCurrent(int index) { m_iCurrent = index; }
    bool IsValidIndex(int index) const { return index >= 0 && index < GetCount(); }
    // The item at index (0 <= index < count).
    T& operator[](int index) { return m_items[static_cast<std::size_t>(index)]; }
    const T& operator[](int index) const { return m_items[static_cast<std::size_t>(index)]; }
    T& GetAt(int index) { return (*this)[index]; }
    const T& GetAt(int index) const { return (*this)[index]; }
    // The current item, or null when nothing (valid) is current.
    const T* GetCurrentItem() const
    {
        return IsValidIndex(m_iCurrent) ? &(*this)[m_iCurrent] : nullptr;
    }

    // Appends a copy of record and makes it current; returns its index, or -1 when memory ran
    // out (the list is then unchanged).
    int Add(const T& record)
    {
        try
        {
            m_items.push_back(record);
        }
        catch (const std::bad_alloc&)
        {
            return -1;
        }
        m_iCurrent = GetCount() - 1;
        return m_iCurrent;
    }

    // Removes item index; current stays within the list. Returns false for an invalid index.
    bool Delete(int index)
    {
        if (!IsValidIndex(index))
            return false;
        m_items.erase(m_items.begin() + index);
        if (m_iCurrent >= GetCount())
            m_iCurrent = GetCount() - 1;
        return true;
    }

    // Empties the list, last item first.
    void RemoveAll()
    {
        while (!m_items.empty())
            m_items.pop_back();
        m_iCurrent = -1;
    }

    // Replaces the items with copies of other's, then takes other's current index.
    void Assign(const CRecordList& other)
    {
        RemoveAll();
        for (const T& item : other.m_items)
            Add(item);
        m_iCurrent = other.m_iCurrent;
    }

    // Picks the current item among the visible ones (user records when showUser, factory
    // records when showFactory): the nearest at or before start, else the first after it.
    // Returns the new current index, -1 when no record is visible.
    int ChooseVisibleCurrent(int start, bool showFactory, bool showUser)
    {
        if (start == -1)
        {
            if (m_items.empty())
                return m_iCurrent;
            start = 0;
        }
        if (!showFactory && !showUser)
        {
            m_iCurrent = -1;
            return -1;
        }
        // A start beyond the ends searches from the nearest end.
        if (start >= GetCount())
            start = GetCount() - 1;
        int result = -1;
        for (int i = start; i >= 0 && result < 0; --i)
            if (IsVisible(m_items[static_cast<std::size_t>(i)], showFactory, showUser))
                result = i;
        for (int i = start < 0 ? 0 : start + 1; i < GetCount() && result < 0; ++i)
            if (IsVisible(m_items[static_cast<std::size_t>(i)], showFactory, showUser))
                result = i;
        m_iCurrent = result;
        return result;
    }

    // The order of the list after loading its file: cartridges by calibre, then name;
    // conditions by name; firearms keep the file order.
    void Sort();

private:
    static bool IsVisible(const T& r, bool showFactory, bool showUser)
    {
        return r.IsUser() ? showUser : showFactory;
    }

    std::vector<T> m_items;
    int m_iCurrent = -1;
};

// Record orders of the lists (true when a sorts before b).
bool CartridgeSortsBefore(const Cartridge& a, const Cartridge& b);
bool ConditionsSortsBefore(const Conditions& a, const Conditions& b);

template <> void CRecordList<Cartridge>::Sort();
template <> void CRecordList<Conditions>::Sort();
template <> void CRecordList<Firearm>::Sort();

using CCartridgeList = CRecordList<Cartridge>;
using CFirearmList = CRecordList<Firearm>;
using CConditionsList = CRecordList<Conditions>;
