#include "gui/dialogs/CalculatorLaunch.h"

#include "app/RecordFields.h"
#include "engine/Ballistics.h"
#include "engine/GroupFactor.h"
#include "gui/dialogs/FitCalculators.h"
#include "gui/dialogs/SightAngleCalc.h"
#include "gui/dialogs/SpreadCalculators.h"
#include "platform/Ui.h"
#include "tlmath/Units.h"

#include <QDialog>

namespace
{
constexpr const char* kCannotShow = "Unable to create dialog box.";

// Runs the dialog; false (after the message) when it could not be shown, or ended otherwise
// than with OK.
bool RunModal(CExchangeDialog& dlg, const char* pszCaption, Ui& ui)
{
    const int iResult = dlg.DoModal();
    if (iResult == CExchangeDialog::kDialogFailed)
    {
        ui.Message(kCannotShow, pszCaption);
        return false;
    }
    return iResult == QDialog::Accepted;
}
} // namespace

CartridgeCalcApplied RunCartridgeCalculator(CartridgeCalculator which,
                                            const Ballistics& docBallistics, Cartridge& rCartridge,
                                            double dVelocityFps, MeanMVRule rule, Ui& ui,
                                            QWidget* pParent)
{
    Ballistics b(docBallistics);
    b.SetCartridge(rCartridge);
    CartridgeCalcApplied applied;

    switch (which)
    {
    case CartridgeCalculator::BCViaVelocity:
    {
        CalcBCViaVelocity dlg(&b, ui, pParent);
        if (RunModal(dlg, "Calculate BC from velocity.", ui))
        {
            rCartridge.SetBC(dlg.m_dBC);
            applied.bBC = true;
        }
        break;
    }
    case CartridgeCalculator::BCViaDrop:
    {
        CalcBCViaDrop dlg(&b, ui, pParent);
        if (RunModal(dlg, "Calculate BC from drop.", ui))
        {
            rCartridge.SetBC(dlg.m_dBC);
            applied.bBC = true;
        }
        break;
    }
    case CartridgeCalculator::MVViaChrono:
    {
        VelocityViaChrono dlg(&b, ui, pParent);
        if (RunModal(dlg, "", ui))
        {
            rCartridge.SetMuzzleVelocity(dlg.m_dMV);
            applied.bMV = true;
        }
        break;
    }
    case CartridgeCalculator::MVViaDrop:
    {
        VelocityViaDrop dlg(&b, ui, pParent);
        if (RunModal(dlg, "Calculate Velocity from drop.", ui))
        {
            rCartridge.SetMuzzleVelocity(dlg.m_dMV);
            applied.bMV = true;
        }
        break;
    }
    case CartridgeCalculator::MVSDev:
    {
        MVSDevCalc dlg(&b, ui, pParent);
        if (RunModal(dlg, "Calculate MV Standard Deviation.", ui) && dlg.m_bValid)
        {
            rCartridge.SetMuzzleVelocitySDev(dlg.m_dSDev);
            applied.bSDev = true;
            const bool bTakeMV =
                rule == MeanMVRule::WhenAsked ? dlg.m_bUpdateMV : dlg.m_dMeanMV > 0;
            if (bTakeMV)
            {
                rCartridge.SetMuzzleVelocity(dlg.m_dMeanMV);
                applied.bMV = true;
            }
        }
        break;
    }
    case CartridgeCalculator::AccuracyViaShots:
    {
        CCalcAcc dlg(&b, ui, pParent);
        dlg.m_dVelocity = dVelocityFps;
        if (RunModal(dlg, "Calculate Accuracy.", ui) && dlg.m_bValid)
        {
            if (dlg.m_bUpdateMV)
            {
                rCartridge.SetMuzzleVelocity(dlg.m_dMeanMV);
                applied.bMV = true;
            }
            if (dlg.m_bUpdateSDev)
            {
                rCartridge.SetMuzzleVelocitySDev(dlg.m_dSDev);
                applied.bSDev = true;
            }
            rCartridge.SetAccuracyValue(dlg.m_dAccuracy);
            applied.bAccuracy = true;
        }
        break;
    }
    case CartridgeCalculator::AccuracyViaGroups:
    {
        CCalcAccGroups dlg(&b, ui, pParent);
        if (RunModal(dlg, "Calculate Accuracy.", ui) && dlg.m_bValid)
        {
            rCartridge.SetAccuracyValue(dlg.m_dMeanAngle / GroupFactorFor(dlg.m_iShots));
            applied.bAccuracy = true;
        }
        break;
    }
    }
    return applied;
}

bool RunSightAngleCalculator(const Ballistics& docBallistics, const Firearm& firearm,
                             double dOffsetMoa, double& dIndicatedMoa, Ui& ui, QWidget* pParent)
{
    Ballistics b(docBallistics);
    b.SetFirearm(firearm);
    SightAngleCalc dlg(&b, ui, pParent);
    if (!RunModal(dlg, "Calculate Sight Angle.", ui))
        return false;
    dIndicatedMoa = Units::RadiansToMoa(dlg.m_dAngle) + dOffsetMoa;
    return true;
}
