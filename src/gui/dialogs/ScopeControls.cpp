/*
 * Lays out two click edits and two unit boxes in a caller's grid and moves their values to and
 * from FirearmValues. Build must run first, since Exchange and EnableUnits use the control
 * pointers without a null check. The units travel as plain box indexes, so the order of the
 * entries is part of the data's meaning.
 */
#include "gui/dialogs/ScopeControls.h"

#include "gui/FieldExchange.h"
#include "gui/dialogs/DialogLayout.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>

namespace
{
// The largest click a scope has, in any of its units.
constexpr double MAX_CLICK = 60;

// Takes two grid cells, the label at iColumn and the box at iColumn + 1, so columns passed by a
// caller must be at least two apart.
QComboBox* AddBox(QWidget* pParent, QGridLayout* pGrid, int iRow, int iColumn, const char* szLabel,
                  const char* szName, const QStringList& entries)
{
    auto* pLabel = new QLabel(QString::fromLatin1(szLabel), pParent);
    auto* pBox = new QComboBox(pParent);
    pBox->setObjectName(QString::fromLatin1(szName));
    pBox->addItems(entries);
    pLabel->setBuddy(pBox);
    pGrid->addWidget(pLabel, iRow, iColumn, Qt::AlignLeft | Qt::AlignVCenter);
    pGrid->addWidget(pBox, iRow, iColumn + 1, Qt::AlignLeft | Qt::AlignVCenter);
    return pBox;
}
} // namespace

void ScopeControls::Build(QWidget* pParent, QGridLayout* pGrid, int iRow, int iColumn,
                          int iSecondColumn)
{
    pElevationClick =
        AddEdit(pParent, pGrid, iRow, iColumn, "Elevation click:", "editElevationClick");
    pWindageClick =
        AddEdit(pParent, pGrid, iRow, iSecondColumn, "Windage click:", "editWindageClick");
    const QString prompt =
        QStringLiteral("One click of the scope's turret, in the click unit (1/4 MOA is 0.25, "
                       "0.1 mil is 0.1); 0 when the scope has no clicks");
    for (QLineEdit* p : {pElevationClick, pWindageClick})
    {
        p->setToolTip(prompt);
        p->setStatusTip(prompt);
    }
    // The position is the stored code: None 0, MOA 1, mil 2, in/100 yd 3. Reordering or inserting
    // entries would change the meaning of values already stored.
    pClickUnit = AddBox(pParent, pGrid, iRow + 1, iColumn, "Click unit:", "comboClickUnit",
                        {QStringLiteral("None"), QStringLiteral("MOA"), QStringLiteral("mil"),
                         QStringLiteral("in/100 yd")});
    // The same codes as the click unit, but ending at mil, 2.
    pReticleUnit = AddBox(pParent, pGrid, iRow + 1, iSecondColumn, "Reticle:", "comboReticleUnit",
                          {QStringLiteral("None"), QStringLiteral("MOA"), QStringLiteral("mil")});
}

void ScopeControls::Exchange(CFieldExchange& dx, recfields::FirearmValues& v) const
{
    dx.Number(pElevationClick, v.dElevationClick, 0, MAX_CLICK);
    dx.Number(pWindageClick, v.dWindageClick, 0, MAX_CLICK);
    // A box can only hold one of its entries, so a check-only pass has nothing to verify beyond
    // the two numbers.
    if (dx.IsCheckOnly())
        return;
    if (dx.IsStore())
    {
        // A box without a selection reports -1, which is stored as 0, None.
        v.iClickUnit = std::max(0, pClickUnit->currentIndex());
        v.iReticleUnit = std::max(0, pReticleUnit->currentIndex());
    }
    else
    {
        // A code outside the list is shown as the nearest entry: a click unit of 7 selects 3, a
        // reticle unit of 3 selects 2, and a negative one selects None.
        pClickUnit->setCurrentIndex(std::clamp(v.iClickUnit, 0, pClickUnit->count() - 1));
        pReticleUnit->setCurrentIndex(std::clamp(v.iReticleUnit, 0, pReticleUnit->count() - 1));
    }
}

void ScopeControls::EnableUnits(bool bEnabled) const
{
    pClickUnit->setEnabled(bEnabled);
    pReticleUnit->setEnabled(bEnabled);
}
