#pragma once
// The layouts of a cartridge's drag data in the document's extension block (little-endian,
// through Archive), each field read from an archive that holds exactly its bytes:
//
// - the BC schedule: u32 kind (BCScheduleKind), u32 drag table (DragModel), u32 reference air
//   (0 ICAO, 1 Army Standard Metro), u32 count, then per entry f64 velocity (m/s, bands) or
//   Mach number (knots) and f64 BC;
// - the copy of the measured curve the cartridge flies: name (41 bytes) and notes (81 bytes) as
//   the record blocks keep texts, u32 form (DragCurveForm), f64 reference diameter (m), f64
//   reference mass (kg), u32 count, then per point f64 Mach number and f64 drag coefficient;
// - the name of a curve the cartridge names but does not hold: 41 bytes.
//
// A field whose numbers name nothing, whose count its bytes cannot hold, or whose schedule or
// curve cannot be flown as read (BCSchedule::Check, DragCurve::Check) is damage: ArchiveError,
// and nothing of it reaches the cartridge.

class Archive;
class Cartridge;

void StoreBCSchedule(const Cartridge& cartridge, Archive& ar);
void LoadBCSchedule(Cartridge& cartridge, Archive& ar);

// The cartridge must hold a curve.
void StoreDragCurve(const Cartridge& cartridge, Archive& ar);
void LoadDragCurve(Cartridge& cartridge, Archive& ar);
// The name of a curve the cartridge names without holding it (41 bytes).
void StoreDragCurveName(const Cartridge& cartridge, Archive& ar);
void LoadDragCurveName(Cartridge& cartridge, Archive& ar);
