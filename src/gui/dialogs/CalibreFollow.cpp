/*
 * Moves a cartridge's calibre between its record values and the inch and millimetre fields, and
 * refreshes one field from the other during typing. In both, each field is given the value in the
 * other unit along with its own.
 */
#include "gui/dialogs/CalibreFollow.h"

#include "gui/FieldExchange.h"
#include "records/RecordFields.h"
#include "tlmath/Units.h"

#include <QLineEdit>

void ExchangeCalibre(CFieldExchange& dx, QLineEdit* pInches, QLineEdit* pMillimetres,
                     recfields::CartridgeValues& v)
{
    // Neither storing nor checking means the fields are being filled, where the order of the two
    // does not matter.
    if (!dx.IsStore() && !dx.IsCheckOnly())
    {
        // Each field shows the calibre as typed in the unit it was typed in, the other one to
        // its digits.
        CFieldExchange::ShowNumber(pInches, v.dCaliberIn, recfields::CALIBER_IN.iDigits,
                                   v.dCaliberMm);
        CFieldExchange::ShowNumber(pMillimetres, v.dCaliberMm, recfields::CALIBER_MM.iDigits,
                                   v.dCaliberIn);
        return;
    }
    if (dx.Units() == UnitSystem::Metric)
    {
        dx.Number(pMillimetres, v.dCaliberMm, recfields::CALIBER_MM);
        dx.Number(pInches, v.dCaliberIn, recfields::CALIBER_IN);
        return;
    }
    dx.Number(pInches, v.dCaliberIn, recfields::CALIBER_IN);
    dx.Number(pMillimetres, v.dCaliberMm, recfields::CALIBER_MM);
}

void FollowCalibre(QLineEdit* pTyped, QLineEdit* pOther, bool bFromInches)
{
    double d = 0;
    if (!CFieldExchange::ParseNumber(pTyped->text(), d))
        return;
    // Typing 0.308 in the inch field gives 7.8232 mm, shown to the millimetre field's digits. The
    // typed d goes along, so the inch value is not lost to that rounding.
    if (bFromInches)
        CFieldExchange::ShowNumber(pOther, Units::InchesToMillimetres(d),
                                   recfields::CALIBER_MM.iDigits, d);
    else
        CFieldExchange::ShowNumber(pOther, Units::MillimetresToInches(d),
                                   recfields::CALIBER_IN.iDigits, d);
}
