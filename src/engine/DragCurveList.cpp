/*
 * Orders the curves by name without regard to case and looks one up by scanning from the front, so
 * the first of several equal names is found.
 */
#include "engine/DragCurveList.h"

#include <algorithm>
#include <vector>

template <> void CRecordList<DragCurve>::Sort()
{
    std::stable_sort(m_items.begin(), m_items.end(),
                     [](const DragCurve& a, const DragCurve& b)
                     { return RecordText::CompareNoCase(a.GetName(), b.GetName()) < 0; });
}

int FindDragCurve(const CDragCurveList& list, const char* name)
{
    for (int i = 0; i < list.GetCount(); ++i)
        if (RecordText::CompareNoCase(list[i].GetName(), name) == 0)
            return i;
    return -1;
}
