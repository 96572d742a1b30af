#pragma once
// Building blocks of the dialog layouts: labels to the left of their fields and naming them
// as buddies, one width for every number edit, wide text edits, buttons that never become the
// default on focus. Tab order follows the order of creation, so dialogs create their controls
// top to bottom, left to right.

class QGridLayout;
class QLineEdit;
class QPushButton;
class QWidget;

// A label in iColumn and its number edit in iColumn + 1 of row iRow.
QLineEdit* AddEdit(QWidget* pParent, QGridLayout* pGrid, int iRow, int iColumn,
                   const char* pszLabel, const char* pszName);
// A label in column 0 and a text edit spanning the columns 1 .. iColumns - 1.
QLineEdit* AddTextEdit(QWidget* pParent, QGridLayout* pGrid, int iRow, int iColumns,
                       const char* pszLabel, const char* pszName);
QPushButton* MakeButton(QWidget* pParent, const char* pszText, const char* pszName);
