#pragma once
// The segment of x among count points in ascending order, point(i) being the i-th: the last
// point at or below x, -1 below them all. seg is a hint kept between calls, so that successive
// look-ups at nearby values walk it a step or two; on return it is x's segment.

template <class Point> inline void WalkSegment(int count, double x, int& seg, Point point)
{
    if (seg < -1 || seg >= count)
        seg = -1;
    while (seg < count - 1 && !(x < point(seg + 1)))
        ++seg;
    while (seg >= 0 && x < point(seg))
        --seg;
}
