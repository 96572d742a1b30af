#pragma once
// The scope's click values and units and the reticle's unit, laid out alike in the firearm
// list dialog and the document's firearm dialog, and exchanged with the firearm's values.

#include "records/RecordFields.h"

class CFieldExchange;
class QComboBox;
class QGridLayout;
class QLineEdit;
class QWidget;

struct ScopeControls
{
    QLineEdit* pElevationClick = nullptr;
    QLineEdit* pWindageClick = nullptr;
    QComboBox* pClickUnit = nullptr;
    QComboBox* pReticleUnit = nullptr;

    // The two click edits in row iRow, the two units' boxes in row iRow + 1: the elevation's
    // and the clicks' unit at iColumn, the windage's and the reticle's at iSecondColumn (each a
    // label and its control).
    void Build(QWidget* pParent, QGridLayout* pGrid, int iRow, int iColumn, int iSecondColumn);
    void Exchange(CFieldExchange& dx, recfields::FirearmValues& v) const;
    // The two units' boxes, which have no read-only state of their own: enabled or not.
    void EnableUnits(bool bEnabled) const;
};
