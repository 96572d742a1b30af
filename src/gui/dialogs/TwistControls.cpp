/*
 * Builds the twist edit and the left-hand check box and exchanges both with a firearm's values.
 * Build() must run before Exchange(), which uses the pointers it sets.
 */
#include "gui/dialogs/TwistControls.h"

#include "gui/FieldExchange.h"
#include "gui/dialogs/DialogLayout.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLineEdit>

void TwistControls::Build(QWidget* pParent, QGridLayout* pGrid, int iRow, int iColumn)
{
    pTwist = AddEdit(pParent, pGrid, iRow, iColumn, "Twist (in/turn):", "editTwist");
    const QString prompt = QStringLiteral("The length of one turn of the rifling; 0 when not known "
                                          "(the drag tables then leave the spin drift out)");
    pTwist->setToolTip(prompt);
    pTwist->setStatusTip(prompt);
    pLeftTwist = new QCheckBox(QStringLiteral("Left-hand twist"), pParent);
    pLeftTwist->setObjectName(QStringLiteral("checkLeftTwist"));
    // The label and edit start at iColumn, so the box goes two columns further on and spans two
    // itself.
    pGrid->addWidget(pLeftTwist, iRow, iColumn + 2, 1, 2, Qt::AlignLeft | Qt::AlignVCenter);
}

void TwistControls::Exchange(CFieldExchange& dx, recfields::FirearmValues& v) const
{
    dx.Number(pTwist, v.dTwist, recfields::TWIST);
    dx.Check(pLeftTwist, v.bLeftTwist);
}
