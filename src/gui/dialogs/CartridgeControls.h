#pragma once
// The cartridge's edits and calculator buttons, laid out alike in the cartridge list dialog
// and the document's cartridge dialog, rows top to bottom from Name to Notes.

#include "gui/dialogs/CalculatorLaunch.h"
#include "gui/dialogs/DragControls.h"
#include "records/RecordFields.h"

#include <functional>

class CFieldExchange;
class QCheckBox;
class QGridLayout;
class QLineEdit;
class QPushButton;
class QWidget;

struct CartridgeControls
{
    QLineEdit* pName = nullptr;
    QLineEdit* pCaliberIn = nullptr;
    QLineEdit* pCaliberMm = nullptr;
    QLineEdit* pMass = nullptr;
    QLineEdit* pBC = nullptr;
    QCheckBox* pBCMetro = nullptr;
    QLineEdit* pBC7 = nullptr;
    QCheckBox* pBC7Metro = nullptr;
    QLineEdit* pVelocity = nullptr;
    QLineEdit* pSDev = nullptr;
    QLineEdit* pGroup5 = nullptr;
    QLineEdit* pBulletLength = nullptr;
    QLineEdit* pNotes = nullptr;
    // More BCs, the drag curve and the powder, between the bullet's length and the notes.
    DragControls drag;

    QPushButton* pBCViaVelocity = nullptr;
    QPushButton* pBCViaDrop = nullptr;
    QPushButton* pMVViaChrono = nullptr;
    QPushButton* pMVViaDrop = nullptr;
    QPushButton* pSDevCalc = nullptr;
    QPushButton* pAccViaShots = nullptr;
    QPushButton* pAccViaGroups = nullptr;

    // The fields that only the drag tables read: the bullet's length for the spin effects, the
    // G7 BC and the reference airs of both BCs.
    void ExchangeSpin(CFieldExchange& dx, recfields::CartridgeValues& v) const;

    // Creates the controls in the grid from row iRow on (six columns); returns the next row.
    // onChanged runs when the user changes a choice of the drag controls.
    int Build(QWidget* pParent, QGridLayout* pGrid, int iRow, const DialogContext& ctx,
              std::function<void()> onChanged = {});

    // Each calculator button with the calculator it opens.
    struct ButtonCalc
    {
        QPushButton* pButton;
        CartridgeCalculator which;
    };
    static constexpr int kButtons = 7;
    void Buttons(ButtonCalc (&out)[kButtons]) const;
};
