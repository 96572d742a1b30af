#pragma once
// The user's list of drag curves (user.drg), kept by name.

#include "engine/DragCurve.h"
#include "engine/RecordList.h"

template <> void CRecordList<DragCurve>::Sort();

using CDragCurveList = CRecordList<DragCurve>;

// The index of the curve named name (letters compared without case), -1 when none.
int FindDragCurve(const CDragCurveList& list, const char* name);
