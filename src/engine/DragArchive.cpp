/*
 * Writes a cartridge's BC schedule, measured curve or curve name to an archive and reads each
 * back. Every Store function fixes the field order that its Load partner must follow. The loaders
 * build and check local values first and change the cartridge in their last statement, so an
 * ArchiveError leaves it as it was.
 */
#include "engine/DragArchive.h"

#include "engine/Cartridge.h"
#include "platform/Archive.h"

#include <string>
#include <vector>

namespace
{
// A count of pairs of f64 that the rest of the field must hold, at most most.
std::uint32_t PairCount(Archive& ar, int most)
{
    // Both checks come before the caller reads or allocates by this count. An entry is two f64, so
    // 3 entries need 48 bytes.
    const std::uint32_t count = ar.ReadU32();
    ar.RequireRemaining(count, 16);
    if (count > static_cast<std::uint32_t>(most))
        throw ArchiveError("The file holds more drag entries than a cartridge takes.");
    return count;
}
} // namespace

void StoreBCSchedule(const Cartridge& cartridge, Archive& ar)
{
    const BCSchedule& s = cartridge.GetBCSchedule();
    ar.WriteU32(static_cast<std::uint32_t>(s.GetKind()));
    ar.WriteU32(static_cast<std::uint32_t>(cartridge.GetBCScheduleTable()));
    ar.WriteU32(static_cast<std::uint32_t>(cartridge.GetBCScheduleReference()));
    ar.WriteU32(static_cast<std::uint32_t>(s.GetCount()));
    for (int i = 0; i < s.GetCount(); ++i)
    {
        ar.WriteF64(s.GetEntry(i).dAt);
        ar.WriteF64(s.GetEntry(i).dBC);
    }
}

void LoadBCSchedule(Cartridge& cartridge, Archive& ar)
{
    BCScheduleKind kind = BCScheduleKind::None;
    DragModel table = DragModel::G1;
    air::ReferenceAir reference = air::ReferenceAir::Icao;
    // The operands run left to right, so the numbers are read in the order StoreBCSchedule wrote
    // them.
    if (!BCScheduleKindFromNumber(ar.ReadU32(), kind) ||
        !DragModelFromNumber(ar.ReadU32(), table) ||
        !air::ReferenceAirFromNumber(ar.ReadU32(), reference))
        throw ArchiveError("The file names an unknown kind, table or air of BCs.");
    // With no schedule the limit is 0, so a single entry is already damage. No limit here may
    // exceed MAX_KNOTS, the size of the buffer below.
    const int most = kind == BCScheduleKind::None    ? 0
                     : kind == BCScheduleKind::Bands ? BCSchedule::MAX_BANDS
                                                     : BCSchedule::MAX_KNOTS;
    const std::uint32_t count = PairCount(ar, most);
    BCEntry entries[BCSchedule::MAX_KNOTS];
    for (std::uint32_t i = 0; i < count; ++i)
    {
        entries[i].dAt = ar.ReadF64();
        entries[i].dBC = ar.ReadF64();
    }
    BCSchedule schedule;
    schedule.Set(kind, entries, static_cast<int>(count));
    // Set keeps bands in rising order: bands written in any other order are damage too.
    bool asRead = schedule.Check().empty();
    // Bands read at 800 and then 600 come back from Set as 600 and 800, so entry 0 differs and the
    // load fails. A failed Check skips the loop.
    for (std::uint32_t i = 0; asRead && i < count; ++i)
        asRead = schedule.GetEntry(static_cast<int>(i)).dAt == entries[i].dAt;
    if (!asRead)
        throw ArchiveError("The file holds BCs that cannot be flown.");
    cartridge.SetBCSchedule(table, schedule, reference);
}

void StoreDragCurve(const Cartridge& cartridge, Archive& ar)
{
    const DragCurve& curve = cartridge.GetDragCurve()->curve;
    ar.WriteText(curve.GetName(), RecordText::NAME_SIZE);
    ar.WriteText(curve.GetNotes(), RecordText::NOTES_SIZE);
    ar.WriteU32(static_cast<std::uint32_t>(curve.GetForm()));
    ar.WriteF64(curve.GetDiameter());
    ar.WriteF64(curve.GetMass());
    ar.WriteU32(static_cast<std::uint32_t>(curve.GetPoints().size()));
    for (const DragPoint& p : curve.GetPoints())
    {
        ar.WriteF64(p.dMach);
        ar.WriteF64(p.dCd);
    }
}

void LoadDragCurve(Cartridge& cartridge, Archive& ar)
{
    DragCurve curve;
    curve.SetName(ar.ReadText(RecordText::NAME_SIZE).c_str());
    curve.SetNotes(ar.ReadText(RecordText::NOTES_SIZE).c_str());
    DragCurveForm form = DragCurveForm::Function;
    if (!DragCurveFormFromNumber(ar.ReadU32(), form))
        throw ArchiveError("The file names an unknown form of drag curve.");
    curve.SetForm(form);
    curve.SetDiameter(ar.ReadF64());
    curve.SetMass(ar.ReadF64());
    std::vector<DragPoint> points(PairCount(ar, DragCurve::MAX_POINTS));
    for (DragPoint& p : points)
    {
        p.dMach = ar.ReadF64();
        p.dCd = ar.ReadF64();
    }
    curve.SetPoints(std::move(points));
    // Checked here because SetDragCurve would quietly store null for such a curve instead of
    // reporting damage.
    if (!curve.Check().empty())
        throw ArchiveError("The file holds a drag curve that cannot be flown.");
    // The local curve may go out of scope afterwards, since the cartridge points to the interned
    // copy.
    cartridge.SetDragCurve(&curve);
}

void StoreDragCurveName(const Cartridge& cartridge, Archive& ar)
{
    ar.WriteText(cartridge.GetDragCurveName(), RecordText::NAME_SIZE);
}

void LoadDragCurveName(Cartridge& cartridge, Archive& ar)
{
    const std::string name = ar.ReadText(RecordText::NAME_SIZE);
    // An empty name is how a cartridge says it has no curve, so a stored one is damage.
    if (name.empty())
        throw ArchiveError("The file names a drag curve without a name.");
    cartridge.SetDragCurveName(name.c_str());
}
