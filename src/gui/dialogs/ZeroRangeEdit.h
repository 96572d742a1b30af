#pragma once
// The firearm's zero range, laid out alike in the firearm list dialog and the document's
// firearm dialog: blank keeps the sight angle as typed, a range has it solved for that range.

class QGridLayout;
class QLineEdit;
class QWidget;

// The label and edit at (iRow, iColumn), with their hint.
QLineEdit* AddZeroRangeEdit(QWidget* pParent, QGridLayout* pGrid, int iRow, int iColumn);
