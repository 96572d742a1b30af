/*
 * Runs the calculator dialogs modally on copies of the ballistics and hands back only results that
 * fit their fields. For a cartridge, the accepted values go into a second copy with a flag for
 * each one changed; the flagged values are then checked against their limits, and only if they all
 * pass is the caller's cartridge overwritten. The sight angle takes the same course with a single
 * number. Failures to show a dialog and results out of range are reported through Ui, while a
 * cancelled dialog ends silently.
 */
#include "gui/dialogs/CalculatorLaunch.h"

#include "engine/Ballistics.h"
#include "engine/GroupFactor.h"
#include "gui/FieldExchange.h"
#include "gui/dialogs/FitCalculators.h"
#include "gui/dialogs/SightAngleCalc.h"
#include "gui/dialogs/SpreadCalculators.h"
#include "gui/dialogs/TruingCalc.h"
#include "gui/dialogs/UnitLabels.h"
#include "platform/Ui.h"
#include "records/RecordFields.h"
#include "tlmath/Units.h"

#include <QDialog>

namespace
{
constexpr const char* kCannotShow = "Unable to create dialog box.";

// Runs the dialog in units; false (after the message) when it could not be shown, or ended
// otherwise than with OK.
// A calculator that cannot be shown is named in the message by its own title.
bool RunModal(CExchangeDialog& dlg, Ui& ui, UnitSystem units)
{
    dlg.SetUnits(units);
    const int iResult = dlg.DoModal();
    // Kept apart from a cancel, which also returns false but needs no message.
    if (iResult == CExchangeDialog::kDialogFailed)
    {
        ui.Message(kCannotShow, dlg.windowTitle().toStdString().c_str());
        return false;
    }
    return iResult == QDialog::Accepted;
}

// The applied results of the cartridge, each within its field's limits; the BC is the one the
// drag model of b flies (the G7 BC under the G7 table, a schedule's at the muzzle).
bool ResultsFit(const Ballistics& b, const Cartridge& c, const CartridgeCalcApplied& applied,
                UnitSystem units, Ui& ui)
{
    using namespace recfields;
    using Units::MpsToFps;
    // The BC to check depends on the drag model, so it is read through an engine copy that holds
    // the new cartridge.
    Ballistics result(b);
    result.SetCartridge(c);
    // A value whose flag is off passes unchecked. The chain stops at the first value that does not
    // fit, so the user gets one message at most. The cartridge's velocities are converted from m/s
    // because the field limits are in fps.
    return (!applied.bBC || FitsField("Ballistic Coef", result.GetModelBC(), BC, units, ui)) &&
           (!applied.bMV ||
            FitsField("Velocity (fps)", MpsToFps(c.GetMuzzleVelocity()), VELOCITY, units, ui)) &&
           (!applied.bSDev || FitsField("Velocity SDev", MpsToFps(c.GetMuzzleVelocitySDev()),
                                        VELOCITY_SDEV, units, ui)) &&
           (!applied.bAccuracy ||
            FitsField("5-shot Group Size (MOA)", Group5Moa(c), GROUP5, units, ui));
}
} // namespace

bool FitsField(const char* pszLabel, double dResult, const recfields::NumberField& field,
               UnitSystem units, Ui& ui)
{
    if (recfields::IsWithin(field, dResult))
        return true;
    // The limits are stored in customary units; the result and both limits are converted for
    // display, so the message matches what the user sees in the field.
    const QString text =
        QStringLiteral("The result, %1 %2, lies outside the field's limits of %3 to %4; the "
                       "field keeps its value.")
            .arg(UnitLabel(QString::fromLatin1(pszLabel), units),
                 CFieldExchange::FormatShown(dResult, field.quantity, units, field.iDigits),
                 CFieldExchange::FormatLimit(field.dMin, field.quantity, units, field.iDigits),
                 CFieldExchange::FormatLimit(field.dMax, field.quantity, units, field.iDigits));
    ui.Message(text.toStdString());
    return false;
}

// A BC fitted on the engine b is the one its drag model flies: the G7 BC under the G7 table,
// every BC of a schedule in force in proportion.
static void SetFittedBC(Cartridge& c, const Ballistics& b, double bc)
{
    Ballistics fitted(b);
    fitted.SetCartridge(c);
    // The cartridge is read back from the engine only when it accepts the BC; otherwise c stays as
    // it was.
    if (fitted.SetModelBC(bc))
        c = fitted.GetCartridge();
}

CartridgeCalcApplied RunCartridgeCalculator(CartridgeCalculator which,
                                            const Ballistics& docBallistics, Cartridge& rCartridge,
                                            double dVelocityFps, MeanMVRule rule, Ui& ui,
                                            UnitSystem units, QWidget* pParent)
{
    // The dialogs work on this engine, which holds the cartridge as edited so far rather than the
    // document's.
    Ballistics b(docBallistics);
    b.SetCartridge(rCartridge);
    CartridgeCalcApplied applied;
    // The results go to a copy first: one outside its field's limits applies nothing.
    Cartridge result(rCartridge);

    switch (which)
    {
    case CartridgeCalculator::BCViaVelocity:
    {
        CalcBCViaVelocity dlg(&b, ui, pParent);
        if (RunModal(dlg, ui, units))
        {
            // The fitted BC goes through the engine rather than straight into the cartridge,
            // because which BC it replaces depends on the drag model.
            SetFittedBC(result, b, dlg.m_dBC);
            applied.bBC = true;
        }
        break;
    }
    case CartridgeCalculator::BCViaDrop:
    {
        CalcBCViaDrop dlg(&b, ui, pParent);
        if (RunModal(dlg, ui, units))
        {
            SetFittedBC(result, b, dlg.m_dBC);
            applied.bBC = true;
        }
        break;
    }
    case CartridgeCalculator::MVViaChrono:
    {
        VelocityViaChrono dlg(&b, ui, pParent);
        if (RunModal(dlg, ui, units))
        {
            result.SetMuzzleVelocity(dlg.m_dMV);
            applied.bMV = true;
        }
        break;
    }
    case CartridgeCalculator::MVViaDrop:
    {
        VelocityViaDrop dlg(&b, ui, pParent);
        if (RunModal(dlg, ui, units))
        {
            result.SetMuzzleVelocity(dlg.m_dMV);
            applied.bMV = true;
        }
        break;
    }
    case CartridgeCalculator::MVSDev:
    {
        MVSDevCalc dlg(&b, ui, pParent);
        // OK alone is not enough: the dialog must also hold a valid result, or no flag is set and
        // nothing is applied.
        if (RunModal(dlg, ui, units) && dlg.m_bValid)
        {
            result.SetMuzzleVelocitySDev(dlg.m_dSDev);
            applied.bSDev = true;
            // With a mean of 800 and the update box left clear, WhenPositive takes the mean and
            // WhenAsked leaves the muzzle velocity alone.
            const bool bTakeMV =
                rule == MeanMVRule::WhenAsked ? dlg.m_bUpdateMV : dlg.m_dMeanMV > 0;
            if (bTakeMV)
            {
                result.SetMuzzleVelocity(dlg.m_dMeanMV);
                applied.bMV = true;
            }
        }
        break;
    }
    case CartridgeCalculator::AccuracyViaShots:
    {
        CCalcAcc dlg(&b, ui, pParent);
        // Has to be set before the dialog runs, since it is a starting value.
        dlg.m_dVelocity = dVelocityFps;
        if (RunModal(dlg, ui, units) && dlg.m_bValid)
        {
            if (dlg.m_bUpdateMV)
            {
                result.SetMuzzleVelocity(dlg.m_dMeanMV);
                applied.bMV = true;
            }
            if (dlg.m_bUpdateSDev)
            {
                result.SetMuzzleVelocitySDev(dlg.m_dSDev);
                applied.bSDev = true;
            }
            // The accuracy is taken with every valid result, whereas the mean velocity and the
            // deviation need their own boxes ticked.
            result.SetAccuracyValue(dlg.m_dAccuracy);
            applied.bAccuracy = true;
        }
        break;
    }
    case CartridgeCalculator::Truing:
    {
        TruingCalc dlg(&b, ui, pParent);
        if (RunModal(dlg, ui, units) && dlg.m_Result.bOk)
        {
            result = TruedCartridge(result, dlg.m_Result.dMuzzleVelocity, dlg.m_Result.dBCScale);
            // Flags only what truing really moved: a scale of exactly 1.0 leaves the BC unflagged,
            // and the velocity is compared with the caller's cartridge, which is still untouched
            // here. If neither moved, the run counts as having applied nothing.
            applied.bBC = dlg.m_Result.dBCScale != 1.0;
            applied.bMV = dlg.m_Result.dMuzzleVelocity != rCartridge.GetMuzzleVelocity();
        }
        break;
    }
    case CartridgeCalculator::AccuracyViaGroups:
    {
        CCalcAccGroups dlg(&b, ui, pParent);
        if (RunModal(dlg, ui, units) && dlg.m_bValid)
        {
            // The factor depends on the number of shots per group, so the mean angle must be
            // divided by the one for the count entered in this dialog.
            result.SetAccuracyValue(dlg.m_dMeanAngle / GroupFactorFor(dlg.m_iShots));
            applied.bAccuracy = true;
        }
        break;
    }
    }
    // All or nothing: if the velocity fits but its deviation does not, neither is applied. The
    // empty return value tells the caller that rCartridge is unchanged.
    if (!applied.Any() || !ResultsFit(docBallistics, result, applied, units, ui))
        return {};
    rCartridge = result;
    return applied;
}

bool RunSightAngleCalculator(const Ballistics& docBallistics, const Firearm& firearm,
                             double dOffsetMoa, double& dIndicatedMoa, Ui& ui, UnitSystem units,
                             QWidget* pParent)
{
    Ballistics b(docBallistics);
    b.SetFirearm(firearm);
    SightAngleCalc dlg(&b, ui, pParent);
    if (!RunModal(dlg, ui, units))
        return false;
    // The dialog's angle is in radians. An angle of 10 MOA with an offset of 2 gives 12, and it is
    // this sum that must lie within the field's limits.
    const double dIndicated = Units::RadiansToMoa(dlg.m_dAngle) + dOffsetMoa;
    if (!FitsField("Sight angle (MOA)", dIndicated, recfields::SIGHT_ANGLE, units, ui))
        return false;
    // Assigned only after the check, so dIndicatedMoa keeps its value whenever false is returned.
    dIndicatedMoa = dIndicated;
    return true;
}
