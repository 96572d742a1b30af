#pragma once
// Where a drawing of the target mode goes: pixels per metre at the target (outline and shot
// dots) or pixels per radian (reticle, field of view and tracer), and the pixel position of the
// reference point: the top-left corner of the target's bounding box, or the centre of the sight
// picture.

struct TargetTransform
{
    double scale = 0.0;
    int x = 0;
    int y = 0;
};
