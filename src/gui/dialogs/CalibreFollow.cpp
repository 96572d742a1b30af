#include "gui/dialogs/CalibreFollow.h"

#include "gui/dialogs/ExchangeDialog.h"
#include "tlmath/Units.h"

#include <QLineEdit>

void FollowCalibre(CExchangeDialog& dlg, recfields::CartridgeValues& v, QLineEdit* pTyped,
                   bool bFromInches, bool& bGuard)
{
    bGuard = true;
    dlg.UpdateData(true);
    if (bFromInches)
        v.dCaliberMm = Units::InchesToMillimetres(v.dCaliberIn);
    else
        v.dCaliberIn = Units::MillimetresToInches(v.dCaliberMm);
    const QString typed = pTyped->text();
    const int iCaret = pTyped->cursorPosition();
    dlg.UpdateData(false);
    pTyped->setText(typed);
    pTyped->setCursorPosition(iCaret);
    bGuard = false;
}
