/*
 * Picks the drag a cartridge flies under a model, in a fixed order: a measured curve's own drag,
 * then an active schedule for that very table, then a single BC. ModelDragOf and SetModelBC share
 * the tests for the first two, so a schedule in force is both read and scaled in place of the
 * single BC.
 */
#include "engine/ModelDrag.h"

#include "engine/DragCurve.h"

namespace
{
bool OwnDrag(const Cartridge& cartridge, DragModel model)
{
    const FlownCurve* curve = cartridge.GetDragCurve();
    return model == DragModel::Curve && curve && curve->curve.GetForm() == DragCurveForm::OwnDrag;
}

bool Scheduled(const Cartridge& cartridge, DragModel model)
{
    return !OwnDrag(cartridge, model) && cartridge.GetBCSchedule().IsActive() &&
           cartridge.GetBCScheduleTable() == model;
}
} // namespace

ModelDrag ModelDragOf(const Cartridge& cartridge, DragModel model, double muzzleVelocity,
                      double speedOfSound)
{
    ModelDrag drag;
    if (OwnDrag(cartridge, model))
    {
        drag.dBC = cartridge.GetDragCurve()->dOwnBC;
        drag.bOwnDrag = true;
    }
    else if (Scheduled(cartridge, model))
    {
        drag.schedule = cartridge.GetBCSchedule();
        drag.reference = cartridge.GetBCScheduleReference();
        int seg = -1;
        // Passes the muzzle speed both in m/s and as a Mach number: 850 m/s with sound at 340 m/s
        // is Mach 2.5.
        drag.dBC = drag.schedule.At(muzzleVelocity, muzzleVelocity / speedOfSound, seg);
    }
    else if (model == DragModel::G7)
    {
        drag.dBC = cartridge.GetBC7();
        drag.reference = cartridge.GetBC7Reference();
    }
    else if (model == DragModel::G1 || model == DragModel::Zone)
    {
        drag.dBC = cartridge.GetBC();
        drag.reference = cartridge.GetBCReference();
    }
    // Any other table without a schedule for it flies nothing (BC 0).
    return drag;
}

bool SetModelBC(Cartridge& cartridge, DragModel model, double bc, double muzzleVelocity,
                double speedOfSound)
{
    if (OwnDrag(cartridge, model))
        return false;
    if (Scheduled(cartridge, model))
    {
        const BCSchedule& s = cartridge.GetBCSchedule();
        const double muzzleBC = ModelDragOf(cartridge, model, muzzleVelocity, speedOfSound).dBC;
        // The negated test also refuses NaN; the shares below divide by this BC.
        if (!(muzzleBC > 0))
            return false;
        // Each BC as its share of the muzzle's: a BC equal to the muzzle's becomes bc exactly.
        BCEntry entries[BCSchedule::MAX_KNOTS];
        // With 0.5 at the muzzle and bc 0.55, an entry of 0.4 becomes 0.55 x 0.8 = 0.44, at an
        // unchanged dAt.
        for (int i = 0; i < s.GetCount(); ++i)
            entries[i] = {s.GetEntry(i).dAt, bc * (s.GetEntry(i).dBC / muzzleBC)};
        // Built apart because s still refers to the cartridge's own schedule, which is replaced
        // only once every entry is scaled.
        BCSchedule scaled;
        scaled.Set(s.GetKind(), entries, s.GetCount());
        cartridge.SetBCSchedule(model, scaled, cartridge.GetBCScheduleReference());
        return true;
    }
    if (model == DragModel::G7)
        cartridge.SetBC7(bc);
    else
        cartridge.SetBC(bc);
    return true;
}
