#pragma once
// The firearm's sight as seen through it: the reticles of the scopes and the pictures of the
// iron sights, drawn about the sight centre.

#include "engine/Firearm.h"
#include "platform/Canvas.h"
#include "views/TargetTransform.h"

// The scopes look through a lit field; the iron sights and unknown codes do not.
constexpr bool IsScopeSight(int iSightType)
{
    return iSightType > 3 && iSightType < 69;
}

// The 300 x 300 two-colour picture of an iron sight (types 0 to 2), its centre (150, 150) on
// the aim point; null for any other type. At a device scale above 1 the same shapes are made
// with that many pixels per unit (the scale rounded to a half, at most 8), so that a screen
// scaled 2x or a printed page shows them sharp; at 1 the picture is the one defined pixel by
// pixel below.
const MonoBitmap* IronSightPicture(int iSightType, double dScale = 1.0);

// Draws the reticle or iron-sight picture of the sight type. The transform's scale is in
// pixels per radian and its origin is the sight centre; fov is the field of view in radians.
void DrawSightPictureOfType(Canvas& dc, const TargetTransform& transform, int iSightType,
                            double fov);

// Four black posts along the crosshair from inner to outer pixels off the centre, each
// 2 t + 1 pixels thick. Nothing when inner is not less than outer.
void DrawPosts(Canvas& dc, const TargetTransform& transform, int iInner, int iOuter, int iHalf);
