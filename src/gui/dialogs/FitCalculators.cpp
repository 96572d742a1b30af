/*
 * Four small calculators that fit a ballistic coefficient or a muzzle velocity to measured shots.
 * Each OnOK follows the same path: store and validate the fields, run a fit from calc on the given
 * Ballistics, and close only when the result is not 0. The result stays in m_dBC or m_dMV for the
 * caller to read after an accepted dialog. The Ballistics object is not owned and must outlive the
 * dialog.
 */
#include "gui/dialogs/FitCalculators.h"

#include "engine/CalcFits.h"
#include "gui/FieldExchange.h"
#include "gui/dialogs/DialogLayout.h"
#include "platform/Ui.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QVBoxLayout>

CalcBCViaVelocity::CalcBCViaVelocity(Ballistics* pBallistics, Ui& ui, QWidget* pParent)
    : CExchangeDialog(ui, pParent), m_pBallistics(pBallistics)
{
    setWindowTitle(QStringLiteral("Calculate BC Based on Velocity"));
    auto* pGrid = new QGridLayout;
    m_pRange = AddEdit(this, pGrid, 0, 0, "Range (yards):", "editRange");
    m_pVelocity = AddEdit(this, pGrid, 1, 0, "Velocity (fps):", "editVelocity");
    SetFieldsLayout(pGrid);
}

void CalcBCViaVelocity::DoDataExchange(CFieldExchange& dx)
{
    // The limits are in the units of the labels, yards and fps: 1000 yards is accepted, 1001 is
    // refused with a message.
    dx.Number(m_pRange, m_dRange, DisplayQuantity::Range, 25, 1000);
    dx.Number(m_pVelocity, m_dVelocity, DisplayQuantity::Velocity, 300, 5000);
}

void CalcBCViaVelocity::OnOK()
{
    if (!UpdateData(true))
        return;
    m_dBC = calc::FitBCViaVelocity(*m_pBallistics, m_dRange, m_dVelocity);
    // The fit reports failure as 0. The dialog then stays open with the fields as typed, so the
    // user can correct them and press OK again.
    if (m_dBC == 0)
    {
        GetUi().Message("Unable to compute a valid BC.");
        return;
    }
    // The base runs the exchange once more before closing; the fields have just passed, so they
    // pass again.
    CExchangeDialog::OnOK();
}

CTwoDropsDialog::CTwoDropsDialog(const char* szCaption, Ballistics* pBallistics, Ui& ui,
                                 QWidget* pParent)
    : CExchangeDialog(ui, pParent), m_pBallistics(pBallistics)
{
    setWindowTitle(QString::fromLatin1(szCaption));
    auto* pGrid = new QGridLayout;
    // One point per row, range then height, as they are written down at the range.
    m_pRange1 = AddEdit(this, pGrid, 0, 0, "Range 1 (yards):", "editRange1");
    m_pHeight1 = AddEdit(this, pGrid, 0, 2, "Height 1 (inches):", "editHeight1");
    m_pRange2 = AddEdit(this, pGrid, 1, 0, "Range 2 (yards):", "editRange2");
    m_pHeight2 = AddEdit(this, pGrid, 1, 2, "Height 2 (inches):", "editHeight2");
    pGrid->setHorizontalSpacing(10);
    SetFieldsLayout(pGrid);
}

void CTwoDropsDialog::DoDataExchange(CFieldExchange& dx)
{
    // Heights are checked before ranges although each row shows the range first, so a bad height
    // is reported ahead of a bad range. Heights may be negative, ranges start at 100.
    dx.Number(m_pHeight1, m_dHeight1, DisplayQuantity::Height, -200, 200);
    dx.Number(m_pHeight2, m_dHeight2, DisplayQuantity::Height, -200, 200);
    dx.Number(m_pRange1, m_dRange1, DisplayQuantity::Range, 100, 2000);
    dx.Number(m_pRange2, m_dRange2, DisplayQuantity::Range, 100, 2000);
}

CalcBCViaDrop::CalcBCViaDrop(Ballistics* pBallistics, Ui& ui, QWidget* pParent)
    : CTwoDropsDialog("Calculate BC via Drop", pBallistics, ui, pParent)
{
}

void CalcBCViaDrop::OnOK()
{
    if (!UpdateData(true))
        return;
    // Both heights come first, then both ranges, not point by point; all four are plain numbers,
    // so a swapped pair would still compile.
    m_dBC = calc::FitBCViaDrop(*m_pBallistics, m_dHeight1, m_dHeight2, m_dRange1, m_dRange2);
    if (m_dBC == 0)
    {
        GetUi().Message("Unable to compute a valid BC.");
        return;
    }
    CExchangeDialog::OnOK();
}

VelocityViaChrono::VelocityViaChrono(Ballistics* pBallistics, Ui& ui, QWidget* pParent)
    : CExchangeDialog(ui, pParent), m_pBallistics(pBallistics)
{
    setWindowTitle(QStringLiteral("Calculate Muzzle Velocity via Chrono Velocity"));
    auto* pGrid = new QGridLayout;
    m_pDistance = AddEdit(this, pGrid, 0, 0, "Distance to chrono (feet):", "editDistance");
    m_pVelocity = AddEdit(this, pGrid, 1, 0, "Velocity at chrono (fps):", "editVelocity");
    SetFieldsLayout(pGrid);
}

void VelocityViaChrono::DoDataExchange(CFieldExchange& dx)
{
    // This distance is in feet, unlike the yards of the other calculators here: the upper limit of
    // 1000 is about 333 yards.
    dx.Number(m_pDistance, m_dDistance, kShortDistance, 1, 1000);
    dx.Number(m_pVelocity, m_dVelocity, DisplayQuantity::Velocity, 500, 5000);
}

void VelocityViaChrono::OnOK()
{
    if (!UpdateData(true))
        return;
    m_dMV = calc::FitMVViaChrono(*m_pBallistics, m_dDistance, m_dVelocity);
    if (m_dMV == 0)
    {
        GetUi().Message("Unable to compute a valid muzzle velocity.");
        return;
    }
    CExchangeDialog::OnOK();
}

// Fields, limits and exchange come from CTwoDropsDialog; only the caption and the fit run by OnOK
// differ from CalcBCViaDrop.
VelocityViaDrop::VelocityViaDrop(Ballistics* pBallistics, Ui& ui, QWidget* pParent)
    : CTwoDropsDialog("Calculate Velocity via Drop", pBallistics, ui, pParent)
{
}

void VelocityViaDrop::OnOK()
{
    if (!UpdateData(true))
        return;
    m_dMV = calc::FitMVViaDrop(*m_pBallistics, m_dHeight1, m_dHeight2, m_dRange1, m_dRange2);
    // As with the coefficient, 0 means no solution and keeps the dialog open.
    if (m_dMV == 0)
    {
        GetUi().Message("Unable to compute a valid Muzzle Velocity.");
        return;
    }
    CExchangeDialog::OnOK();
}
