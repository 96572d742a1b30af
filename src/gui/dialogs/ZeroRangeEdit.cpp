/*
 * Builds the labelled zero range field with one hint used both as tooltip and status tip; AddEdit
 * does the placing, so the edit returned is already in the grid.
 */
#include "gui/dialogs/ZeroRangeEdit.h"

#include "gui/dialogs/DialogLayout.h"

#include <QLineEdit>

QLineEdit* AddZeroRangeEdit(QWidget* pParent, QGridLayout* pGrid, int iRow, int iColumn)
{
    QLineEdit* pEdit =
        AddEdit(pParent, pGrid, iRow, iColumn, "Zero range (yards):", "editZeroRange");
    const QString prompt = QStringLiteral(
        "The range the sight is zeroed at: the sight angle is then solved for it with the "
        "document's cartridge, conditions and drag model. Blank: the sight angle as typed");
    pEdit->setToolTip(prompt);
    pEdit->setStatusTip(prompt);
    return pEdit;
}
