#pragma once
// The drag a model flies a cartridge with: the G1 or G7 BC, a schedule of BCs for the model's
// table (which replaces the single BC), or a measured curve's own drag, with the reference air
// of the BC. The flight, the sighting searches, the BC fits, the truing and the texts that
// name the BC all take it from here, so that none of them reads a BC the model does not fly.

#include "engine/Air.h"
#include "engine/BCSchedule.h"
#include "engine/Cartridge.h"
#include "engine/DragTables.h"

struct ModelDrag
{
    // The BC in force at the muzzle (lb/in²): the single BC, the schedule's at the muzzle, or
    // the own-drag BC of a measured curve; 0 when the model has none.
    double dBC = 0.0;
    // The air the BC refers to (ICAO for a measured curve's own drag, which is absolute).
    air::ReferenceAir reference = air::ReferenceAir::Icao;
    // Active when a schedule for the model's table is in force.
    BCSchedule schedule;
    // A measured curve's own drag: no BC of the user's, no reference air of its own.
    bool bOwnDrag = false;
};

// The drag model flies cartridge with, for a muzzle velocity (m/s) and speed of sound (m/s);
// the zone model's is the cartridge's G1 BC.
ModelDrag ModelDragOf(const Cartridge& cartridge, DragModel model, double muzzleVelocity,
                      double speedOfSound);

// Sets the BC in force at the muzzle to bc: the single BC of the model's table (the G1 BC for
// the zone model and the G1 table, the G7 BC for the G7 table), or every BC of a schedule in
// force in proportion. False, with the cartridge unchanged, for a measured curve's own drag,
// which has no BC to set.
bool SetModelBC(Cartridge& cartridge, DragModel model, double bc, double muzzleVelocity,
                double speedOfSound);
