#include "engine/RecordList.h"

#include <algorithm>
#include <cmath>

namespace
{
// A calibre from a damaged file may be NaN; it sorts after every number so that the order
// stays a strict weak ordering.
int CompareCalibre(double a, double b)
{
    const bool na = std::isnan(a), nb = std::isnan(b);
    if (na || nb)
        return na == nb ? 0 : (na ? 1 : -1);
    return a < b ? -1 : (a > b ? 1 : 0);
}
} // namespace

bool CartridgeSortsBefore(const Cartridge& a, const Cartridge& b)
{
    const int c = CompareCalibre(a.GetCalibre(), b.GetCalibre());
    if (c != 0)
        return c < 0;
    return RecordText::CompareNoCase(a.GetName(), b.GetName()) < 0;
}

bool ConditionsSortsBefore(const Conditions& a, const Conditions& b)
{
    return RecordText::CompareNoCase(a.GetName(), b.GetName()) < 0;
}

template <> void CRecordList<Cartridge>::Sort()
{
    std::sort(m_items.begin(), m_items.end(), CartridgeSortsBefore);
}

template <> void CRecordList<Conditions>::Sort()
{
    std::sort(m_items.begin(), m_items.end(), ConditionsSortsBefore);
}

template <> void CRecordList<Firearm>::Sort() {}
