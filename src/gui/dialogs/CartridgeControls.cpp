#include "gui/dialogs/CartridgeControls.h"

#include "gui/FieldExchange.h"
#include "gui/dialogs/DialogLayout.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>

int CartridgeControls::Build(QWidget* pParent, QGridLayout* pGrid, int iRow)
{
    constexpr int kColumns = 6;
    auto placeButtons = [&](int row, QPushButton* p1, QPushButton* p2)
    {
        pGrid->addWidget(p1, row, 2, 1, 2);
        if (p2)
            pGrid->addWidget(p2, row, 4, 1, 2);
    };

    pName = AddTextEdit(pParent, pGrid, iRow++, kColumns, "Name:", "editName");

    pCaliberIn = AddEdit(pParent, pGrid, iRow, 0, "Caliber (in):", "editCaliberIn");
    pCaliberMm = AddEdit(pParent, pGrid, iRow, 2, "Caliber (mm):", "editCaliberMm");
    pMass = AddEdit(pParent, pGrid, iRow, 4, "Mass (grains):", "editMass");
    ++iRow;

    pBC = AddEdit(pParent, pGrid, iRow, 0, "Ballistic Coef:", "editBC");
    pBCViaVelocity = MakeButton(pParent, "Calculate via velocity", "buttonBCViaVelocity");
    pBCViaDrop = MakeButton(pParent, "Calculate via drop", "buttonBCViaDrop");
    placeButtons(iRow++, pBCViaVelocity, pBCViaDrop);

    pVelocity = AddEdit(pParent, pGrid, iRow, 0, "Velocity (fps):", "editVelocity");
    pMVViaChrono = MakeButton(pParent, "Calculate via chrono", "buttonMVViaChrono");
    pMVViaDrop = MakeButton(pParent, "Calculate via drop", "buttonMVViaDrop");
    placeButtons(iRow++, pMVViaChrono, pMVViaDrop);

    pSDev = AddEdit(pParent, pGrid, iRow, 0, "Velocity SDev:", "editSDev");
    pSDevCalc = MakeButton(pParent, "Calculate", "buttonSDev");
    placeButtons(iRow++, pSDevCalc, nullptr);

    pGroup5 = AddEdit(pParent, pGrid, iRow, 0, "5-shot Group Size (MOA):", "editGroup5");
    pAccViaShots = MakeButton(pParent, "Calculate via shots", "buttonAccViaShots");
    pAccViaGroups = MakeButton(pParent, "Calculate via group", "buttonAccViaGroups");
    placeButtons(iRow++, pAccViaShots, pAccViaGroups);

    pBulletLength = AddEdit(pParent, pGrid, iRow++, 0, "Bullet length (in):", "editBulletLength");
    const QString prompt = QStringLiteral("The bullet's length; 0 when not known (the drag tables "
                                          "then leave the spin drift out)");
    pBulletLength->setToolTip(prompt);
    pBulletLength->setStatusTip(prompt);

    pNotes = AddTextEdit(pParent, pGrid, iRow++, kColumns, "Notes:", "editNotes");
    return iRow;
}

void CartridgeControls::ExchangeSpin(CFieldExchange& dx, recfields::CartridgeValues& v) const
{
    dx.Number(pBulletLength, v.dBulletLength, recfields::BULLET_LENGTH);
}

void CartridgeControls::Buttons(ButtonCalc (&out)[kButtons]) const
{
    out[0] = {pBCViaVelocity, CartridgeCalculator::BCViaVelocity};
    out[1] = {pBCViaDrop, CartridgeCalculator::BCViaDrop};
    out[2] = {pMVViaChrono, CartridgeCalculator::MVViaChrono};
    out[3] = {pMVViaDrop, CartridgeCalculator::MVViaDrop};
    out[4] = {pSDevCalc, CartridgeCalculator::MVSDev};
    out[5] = {pAccViaShots, CartridgeCalculator::AccuracyViaShots};
    out[6] = {pAccViaGroups, CartridgeCalculator::AccuracyViaGroups};
}
