#pragma once
// Keeps the two calibre fields of a cartridge dialog in step while the user types in one.

class CFieldExchange;
class QLineEdit;

namespace recfields
{
struct CartridgeValues;
}

// When the text of the edit typed in is a number, shows the calibre in the other unit in
// pOther, which then stores that exact value; any other text (a lone "." or "-", nothing)
// leaves pOther alone and says nothing: the fields are checked when they are committed. The
// edit typed in keeps its text and caret.
void FollowCalibre(QLineEdit* pTyped, QLineEdit* pOther, bool bFromInches);

// Exchanges both calibre fields. The field the user sees first is checked first: in metric
// the inches are hidden, so a calibre too large is named in millimetres, on the field shown.
void ExchangeCalibre(CFieldExchange& dx, QLineEdit* pInches, QLineEdit* pMillimetres,
                     recfields::CartridgeValues& v);
