/*
 * Lays out the cartridge fields and calculator buttons in a six-column grid and connects them to
 * the cartridge values. Build must run first, because it fills the widget pointers that
 * ExchangeSpin and Buttons read. The widgets belong to the parent passed to Build, so the struct
 * holds plain pointers and frees nothing. The dialog exchanges the common fields itself and leaves
 * the BC7, bullet length and metro air fields to ExchangeSpin.
 */
#include "gui/dialogs/CartridgeControls.h"

#include "gui/FieldExchange.h"
#include "gui/dialogs/DialogLayout.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>

// A running iRow places the rows: a call that passes iRow leaves the row open for more controls,
// one that passes iRow++ closes it. Starting at 0, the name takes row 0, the calibers and mass row
// 1, the bullet length row 7, and the drag controls start at row 8.
int CartridgeControls::Build(QWidget* pParent, QGridLayout* pGrid, int iRow,
                             const DialogContext& ctx, std::function<void()> onChanged)
{
    constexpr int kColumns = 6;
    // An edit started in column 0 fills columns 0 and 1, so the two buttons share the other four,
    // two columns each. A null p2 leaves columns 4 and 5 empty.
    auto placeButtons = [&](int row, QWidget* p1, QWidget* p2)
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
    pBC7 = AddEdit(pParent, pGrid, iRow, 0, "G7 BC:", "editBC7");
    SetPrompt(pBC7, QStringLiteral("The G7 ballistic coefficient its maker publishes; 0 when "
                                   "there is none (the G7 table then cannot be chosen). The "
                                   "Ballistic Coef above is the G1 one"));
    // Both check boxes go on the G7 row, since the buttons already fill the rest of the G1 row.
    pBCMetro = new QCheckBox(QStringLiteral("G1: Metro air"), pParent);
    pBCMetro->setObjectName(QStringLiteral("checkBCMetro"));
    pBC7Metro = new QCheckBox(QStringLiteral("G7: Metro air"), pParent);
    pBC7Metro->setObjectName(QStringLiteral("checkBC7Metro"));
    const QString metro = QStringLiteral(
        "Checked: the BC is published against the Army Standard Metro atmosphere (59 F, "
        "29.53 inHg, 78 %); unchecked: against ICAO (59 F, 29.92 inHg, dry)");
    SetPrompt(pBCMetro, metro);
    SetPrompt(pBC7Metro, metro);
    placeButtons(iRow++, pBCMetro, pBC7Metro);

    pVelocity = AddEdit(pParent, pGrid, iRow, 0, "Velocity (fps):", "editVelocity");
    pMVViaChrono = MakeButton(pParent, "Calculate via chrono", "buttonMVViaChrono");
    pMVViaDrop = MakeButton(pParent, "Calculate via drop", "buttonMVViaDrop");
    placeButtons(iRow++, pMVViaChrono, pMVViaDrop);

    pSDev = AddEdit(pParent, pGrid, iRow, 0, "Velocity SDev (fps):", "editSDev");
    pSDevCalc = MakeButton(pParent, "Calculate", "buttonSDev");
    placeButtons(iRow++, pSDevCalc, nullptr);

    pGroup5 = AddEdit(pParent, pGrid, iRow, 0, "5-shot Group Size (MOA):", "editGroup5");
    pAccViaShots = MakeButton(pParent, "Calculate via shots", "buttonAccViaShots");
    pAccViaGroups = MakeButton(pParent, "Calculate via group", "buttonAccViaGroups");
    placeButtons(iRow++, pAccViaShots, pAccViaGroups);

    pBulletLength = AddEdit(pParent, pGrid, iRow++, 0, "Bullet length (in):", "editBulletLength");
    const QString prompt = QStringLiteral("The bullet's length; 0 when not known (the drag tables "
                                          "then leave the spin drift out)");
    SetPrompt(pBulletLength, prompt);
    // The drag block decides how many rows it takes, so its return value replaces iRow before the
    // notes are placed.
    iRow = drag.Build(pParent, pGrid, iRow, kColumns, ctx, std::move(onChanged));

    pNotes = AddTextEdit(pParent, pGrid, iRow++, kColumns, "Notes:", "editNotes");
    return iRow;
}

void CartridgeControls::ExchangeSpin(CFieldExchange& dx, recfields::CartridgeValues& v) const
{
    dx.Number(pBulletLength, v.dBulletLength, recfields::BULLET_LENGTH);
    dx.Number(pBC7, v.dBC7, recfields::BC7);
    dx.Check(pBCMetro, v.bBCMetro);
    dx.Check(pBC7Metro, v.bBC7Metro);
}

// Callers pass an array without initial values and then use each pButton, so every one of the
// kButtons entries has to be filled here. A new calculator needs a larger kButtons and its own
// line.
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
