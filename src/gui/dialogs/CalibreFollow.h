#pragma once
// Keeps the two calibre fields of a cartridge dialog in step while the user types in one.

#include "app/RecordFields.h"

class CExchangeDialog;
class QLineEdit;

// Stores the fields with bGuard set (so no record is written), converts the calibre from the
// edit typed in to the other unit and shows the fields again. The edit being typed in keeps
// its text and caret: rewriting it in the 15-digit form would swallow a decimal point just
// typed ("0." reads as 0) and move the caret, so a calibre could never be typed.
void FollowCalibre(CExchangeDialog& dlg, recfields::CartridgeValues& v, QLineEdit* pTyped,
                   bool bFromInches, bool& bGuard);
