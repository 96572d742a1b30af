/*
 * Makes, fills and reads a box of sight types. Entries are sorted by name, so a position says
 * nothing about the type; each entry carries its code as item data, and SelectedSightType reads
 * that back. Selecting goes the other way, from code to name to entry.
 */
#include "gui/dialogs/SightTypeBox.h"

#include "engine/Firearm.h"
#include "gui/QtText.h"
#include "gui/dialogs/DialogLayout.h"
#include "records/RecordBox.h"

#include <QComboBox>
#include <QStyle>

#include <algorithm>
#include <string>
#include <vector>

QComboBox* MakeSightTypeBox(QWidget* pParent)
{
    auto* pBox = new QComboBox(pParent);
    pBox->setObjectName(QStringLiteral("sightTypeBox"));
    pBox->setEditable(true);
    // The box is editable, but typed text must not become an entry, as it would carry no sight
    // type code.
    pBox->setInsertPolicy(QComboBox::NoInsert);
    // Wide enough for the longest sight type name with the box's arrow.
    int iWidest = 0;
    for (int i = 0; i < SIGHT_TYPE_COUNT; ++i)
        iWidest = std::max(iWidest, pBox->fontMetrics().horizontalAdvance(ToQ(SightTypeNames[i])));
    pBox->setFixedWidth(iWidest + pBox->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 28);
    return pBox;
}

void FillSightTypeBox(QComboBox* pBox)
{
    pBox->clear();
    std::vector<std::string> names;
    for (int i = 0; i < SIGHT_TYPE_COUNT; ++i)
    {
        const std::string name = SightTypeNames[i];
        // The names list mirrors the box entry for entry, so a position found in it is also valid
        // in the box.
        const std::size_t pos = recbox::SortedInsertPosition(names, name);
        names.insert(names.begin() + static_cast<std::ptrdiff_t>(pos), name);
        pBox->insertItem(static_cast<int>(pos), ToQ(name), SightTypeCode(i));
    }
    SelectSightType(pBox, SIGHT_SCOPE_PLAIN);
}

void SelectSightType(QComboBox* pBox, int iCode)
{
    // A code without a name clears the selection, which SelectedSightType then reports as -1.
    const char* pszName = SightTypeName(iCode);
    pBox->setCurrentIndex(pszName ? pBox->findText(ToQ(pszName), Qt::MatchExactly) : -1);
}

int SelectedSightType(const QComboBox* pBox)
{
    const int i = pBox->currentIndex();
    if (i < 0)
        return -1;
    bool bOk = false;
    const int iCode = pBox->itemData(i).toInt(&bOk);
    return bOk ? iCode : -1;
}
