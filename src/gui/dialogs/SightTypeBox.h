#pragma once
// The "Sight type:" box of the firearm dialogs: a sorted drop-down whose entries carry the
// sight type codes. Its text can be typed, but only a choice from the list has an effect.

class QComboBox;
class QWidget;

QComboBox* MakeSightTypeBox(QWidget* pParent);
// Empties the box and adds the eight sight types; selects "Scope, plain", the default type.
void FillSightTypeBox(QComboBox* pBox);
// Selects the entry of a code; none for a code without a name.
void SelectSightType(QComboBox* pBox, int iCode);
// The code of the selected entry, or -1 when nothing is selected.
int SelectedSightType(const QComboBox* pBox);
