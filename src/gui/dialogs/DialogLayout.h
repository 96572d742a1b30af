#pragma once
// Building blocks of the dialog layouts: labels to the left of their fields and naming them
// as buddies, one width for every number edit, wide text edits, buttons that never become the
// default on focus. Tab order follows the order of creation, so dialogs create their controls
// top to bottom, left to right.

class QGridLayout;
class QHBoxLayout;
class QString;
class QLineEdit;
class QPushButton;
class QWidget;

// The width of every number edit: a value as the fields show it, with its sign and point.
int NumberEditWidth(const QWidget* pEdit);

// A label in iColumn and its number edit in iColumn + 1 of row iRow.
QLineEdit* AddEdit(QWidget* pParent, QGridLayout* pGrid, int iRow, int iColumn,
                   const char* pszLabel, const char* pszName);
// A label and its number edit side by side in one cell of row iRow (spanning the columns from
// iColumn on, iSpan of them), the rest of the cell left free; *ppRow, when given, is the
// cell's row for more controls after them.
QLineEdit* AddSideEdit(QWidget* pParent, QGridLayout* pGrid, int iRow, int iColumn,
                       const char* pszLabel, const char* pszName, int iSpan = 1,
                       QHBoxLayout** ppRow = nullptr);
// A label in column 0 and a text edit spanning the columns 1 .. iColumns - 1.
QLineEdit* AddTextEdit(QWidget* pParent, QGridLayout* pGrid, int iRow, int iColumns,
                       const char* pszLabel, const char* pszName);
QPushButton* MakeButton(QWidget* pParent, const char* pszText, const char* pszName);

// The hint a control shows under the pointer and in the status bar.
void SetPrompt(QWidget* pControl, const QString& text);

// Makes an edit read-only or editable again. A read-only edit takes the window's background,
// so the user sees which values cannot be typed over.
void SetEditReadOnly(QLineEdit* pEdit, bool bReadOnly);

// Lines up the label column of a grid nested inside a group box with the label column of the
// grid around the box, so that the fields inside the box start where the fields above it
// start. Both grids put their labels in column 0; the box sits in column 0 of pOuter.
void AlignNestedLabels(QGridLayout* pOuter, QWidget* pBox, QGridLayout* pInner);
