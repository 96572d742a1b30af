#pragma once
// The barrel's twist and its direction, laid out alike in the firearm list dialog and the
// document's firearm dialog, and exchanged with the firearm's values.

#include "records/RecordFields.h"

class CFieldExchange;
class QCheckBox;
class QGridLayout;
class QLineEdit;
class QWidget;

struct TwistControls
{
    QLineEdit* pTwist = nullptr;
    QCheckBox* pLeftTwist = nullptr;

    // The twist's label and edit at (iRow, iColumn) and the check box beside them.
    void Build(QWidget* pParent, QGridLayout* pGrid, int iRow, int iColumn);
    void Exchange(CFieldExchange& dx, recfields::FirearmValues& v) const;
};
