#pragma once
// The lead on the conditions' moving target at the range the engine was last evaluated at
// (CalcAtRange): the distance the target crosses while the bullet flies to it, its speed across
// the line of fire times the time of flight (which a drag-table engine gives with the wind it
// flies through), and the angle of that distance seen from the muzzle. Positive to the right:
// a target moving right is led to the right of it.

class Ballistics;

// Metres across the line of fire.
double LeadDistance(const Ballistics& b);
// Radians; 0 within half a yard of the muzzle, where no angle is defined.
double LeadAngle(const Ballistics& b);
