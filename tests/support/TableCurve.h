#pragma once
// A standard drag table's points, as a measured curve read back from it would give them.

#include "engine/DragCurve.h"
#include "engine/DragTables.h"

#include <vector>

inline std::vector<DragPoint> TablePoints(DragModel model)
{
    const DragFunction& table = *GetDragFunction(model);
    std::vector<DragPoint> points;
    int seg = -1;
    for (int i = 0; i < table.GetCount(); ++i)
        points.push_back({table.GetMach(i), table.At(table.GetMach(i), seg)});
    return points;
}
