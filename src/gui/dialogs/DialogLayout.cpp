/*
 * Creates labelled edits and buttons for the dialogs and keeps their sizes and alignment uniform.
 * The three functions that add an edit share one order: create the edit, attach its label as a
 * buddy, give it the parent, then size it and place it. Number edits get a fixed width from
 * NumberEditWidth, while text edits get a minimum and can grow. AlignNestedLabels works on
 * finished grids, so it is called after their labels are in.
 */
#include "gui/dialogs/DialogLayout.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayoutItem>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>

#include <algorithm>

namespace
{
// The edit must exist already, because the label takes it as its buddy. Both texts and object
// names are read as Latin-1.
QLabel* MakeLabel(QWidget* pParent, const char* pszLabel, QLineEdit* pEdit)
{
    auto* pLabel = new QLabel(QString::fromLatin1(pszLabel), pParent);
    pLabel->setBuddy(pEdit);
    return pLabel;
}

// The widest label of column 0 of a grid.
int LabelColumnWidth(const QGridLayout* pGrid)
{
    int iWidth = 0;
    // Empty cells give no item, and a nested layout or a group box in column 0 fails the cast, so
    // neither counts. The size hint is used because the labels may not have been laid out yet.
    for (int iRow = 0; iRow < pGrid->rowCount(); ++iRow)
        if (const QLayoutItem* pItem = pGrid->itemAtPosition(iRow, 0))
            if (auto* pLabel = qobject_cast<QLabel*>(pItem->widget()))
                iWidth = std::max(iWidth, pLabel->sizeHint().width());
    return iWidth;
}
} // namespace

// With digits 7 pixels wide this gives 7 * 11 + 12 = 89 pixels.
int NumberEditWidth(const QWidget* pEdit)
{
    // The fields show their values with a few significant digits: eleven characters hold
    // the longest of them ("-0.000012345") with room to spare.
    return pEdit->fontMetrics().horizontalAdvance(QLatin1Char('0')) * 11 + 12;
}

QLineEdit* AddEdit(QWidget* pParent, QGridLayout* pGrid, int iRow, int iColumn,
                   const char* pszLabel, const char* pszName)
{
    auto* pEdit = new QLineEdit;
    QLabel* pLabel = MakeLabel(pParent, pszLabel, pEdit);
    // The parent is set before the width is measured, since the edit takes its font from the
    // parent and the width depends on that font.
    pEdit->setParent(pParent);
    pEdit->setObjectName(QString::fromLatin1(pszName));
    pEdit->setFixedWidth(NumberEditWidth(pEdit));
    pGrid->addWidget(pLabel, iRow, iColumn, Qt::AlignLeft | Qt::AlignVCenter);
    pGrid->addWidget(pEdit, iRow, iColumn + 1, Qt::AlignLeft | Qt::AlignVCenter);
    return pEdit;
}

QLineEdit* AddSideEdit(QWidget* pParent, QGridLayout* pGrid, int iRow, int iColumn,
                       const char* pszLabel, const char* pszName, int iSpan, QHBoxLayout** ppRow)
{
    auto* pRow = new QHBoxLayout;
    auto* pEdit = new QLineEdit;
    QLabel* pLabel = MakeLabel(pParent, pszLabel, pEdit);
    pEdit->setParent(pParent);
    pEdit->setObjectName(QString::fromLatin1(pszName));
    pEdit->setFixedWidth(NumberEditWidth(pEdit));
    pRow->addWidget(pLabel);
    pRow->addWidget(pEdit);
    // Without ppRow a stretch fills the rest of the cell and keeps the pair to the left. With it
    // no stretch is added, so the caller can append controls straight after the edit and decides
    // how the row ends.
    if (ppRow)
        *ppRow = pRow;
    else
        pRow->addStretch(1);
    pGrid->addLayout(pRow, iRow, iColumn, 1, iSpan);
    return pEdit;
}

QLineEdit* AddTextEdit(QWidget* pParent, QGridLayout* pGrid, int iRow, int iColumns,
                       const char* pszLabel, const char* pszName)
{
    auto* pEdit = new QLineEdit;
    QLabel* pLabel = MakeLabel(pParent, pszLabel, pEdit);
    pEdit->setParent(pParent);
    pEdit->setObjectName(QString::fromLatin1(pszName));
    // Room for a name of 40 characters.
    pEdit->setMinimumWidth(pEdit->fontMetrics().averageCharWidth() * 40 + 12);
    pGrid->addWidget(pLabel, iRow, 0, Qt::AlignLeft | Qt::AlignVCenter);
    // The label uses up one column, so iColumns has to be at least 2. With 6 columns the edit
    // spans columns 1 to 5.
    pGrid->addWidget(pEdit, iRow, 1, 1, iColumns - 1);
    return pEdit;
}

QPushButton* MakeButton(QWidget* pParent, const char* pszText, const char* pszName)
{
    auto* pButton = new QPushButton(QString::fromLatin1(pszText), pParent);
    pButton->setObjectName(QString::fromLatin1(pszName));
    // In a QDialog push buttons are autoDefault from the start, and a focused one would take the
    // Enter key from OK.
    pButton->setAutoDefault(false);
    return pButton;
}

void SetPrompt(QWidget* pControl, const QString& text)
{
    pControl->setToolTip(text);
    pControl->setStatusTip(text);
}

void SetEditReadOnly(QLineEdit* pEdit, bool bReadOnly)
{
    pEdit->setReadOnly(bReadOnly);
    QPalette palette = pEdit->palette();
    // Colors come from the application's palette, not the edit's own, which may still carry the
    // read-only background from an earlier call. That is how switching back restores the normal
    // look.
    const QPalette standard = QApplication::palette(pEdit);
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        palette.setColor(group, QPalette::Base,
                         bReadOnly ? standard.color(group, QPalette::Window)
                                   : standard.color(group, QPalette::Base));
    pEdit->setPalette(palette);
}

void AlignNestedLabels(QGridLayout* pOuter, QWidget* pBox, QGridLayout* pInner)
{
    // Both grids keep the same gap between label and field, so equal label columns line the
    // fields up once the box's frame and margin are taken off the inner one.
    const int iSpacing = 6;
    pOuter->setHorizontalSpacing(iSpacing);
    pInner->setHorizontalSpacing(iSpacing);
    const int iIndent = pBox->contentsMargins().left() + pInner->contentsMargins().left();
    // The inner labels start iIndent further right, so their width counts with it added. With
    // labels of 120 outside and 130 inside and an indent of 15, iWidth is 145: the outer column
    // gets 145, the inner one 130, and both sets of fields start at 145 plus the spacing.
    const int iWidth = std::max(LabelColumnWidth(pOuter), LabelColumnWidth(pInner) + iIndent);
    pOuter->setColumnMinimumWidth(0, iWidth);
    pInner->setColumnMinimumWidth(0, iWidth - iIndent);
}
