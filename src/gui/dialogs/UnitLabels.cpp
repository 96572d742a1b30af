/*
 * Rewords customary field labels for the metric system, using the English label text itself as the
 * key. UnitLabel() translates a single text, while ShowLabelsIn() walks the labels of a finished
 * dialog, replaces those it finds in the table and hides the fields that metric does not show. For
 * a hidden field, CloseUpRow() shifts the rest of its grid row to the left. Texts missing from the
 * table stay as they are.
 */
#include "gui/dialogs/UnitLabels.h"

#include <QGridLayout>
#include <QLabel>
#include <QWidget>

#include <vector>

namespace
{
struct LabelPair
{
    const char* pszCustomary;
    const char* pszMetric; // null: the field is not shown in metric
};

// Keys are compared whole, so "Velocity (fps):" and "Velocity (fps)" need an entry each. A label
// whose wording differs by a colon or a space keeps its customary text in metric.
const LabelPair kLabels[] = {
    {"Caliber (in):", nullptr},
    {"Bullet length (in):", "Bullet length (mm):"},
    {"Twist (in/turn):", "Twist (mm/turn):"},
    {"Mass (grains):", "Mass (g):"},
    {"Velocity (fps):", "Velocity (m/s):"},
    {"Velocity (fps)", "Velocity (m/s)"},
    {"Velocity SDev (fps):", "Velocity SDev (m/s):"},
    {"Velocity SDev", "Velocity SDev (m/s)"},
    {"Temp (F):", "Temp (C):"},
    {"Powder temp (F):", "Powder temp (C):"},
    {"M.V. measured at (F):", "M.V. measured at (C):"},
    {"Sensitivity (fps/F):", "Sensitivity (m/s/C):"},
    {"Above (fps)", "Above (m/s)"},
    {"Altitude (MSL):", "Altitude (m MSL):"},
    {"Gravity (ft/sec^2):", "Gravity (m/s^2):"},
    {"Wind Speed (MPH):", "Wind Speed (m/s):"},
    {"Target speed (MPH):", "Target speed (km/h):"},
    {"Wind Speed Error (MPH):", "Wind Speed Error (m/s):"},
    {"Barometer (inches of Hg):", "Barometer (hPa):"},
    {"Barometer (inches of Hg)", "Barometer (hPa)"},
    {"Station pressure (inches of Hg):", "Station pressure (hPa):"},
    {"Sight height (inches):", "Sight height (cm):"},
    {"Range (yards):", "Range (m):"},
    {"Zero range (yards):", "Zero range (m):"},
    {"Range (yards)", "Range (m)"},
    {"Range 1 (yards):", "Range 1 (m):"},
    {"Range 2 (yards):", "Range 2 (m):"},
    {"Range to target (yards):", "Range to target (m):"},
    {"Target Range (yards):", "Target Range (m):"},
    {"Height (inches):", "Height (cm):"},
    {"Height 1 (inches):", "Height 1 (cm):"},
    {"Height 2 (inches):", "Height 2 (cm):"},
    {"Group size (inches):", "Group size (cm):"},
    {"X and Y coordinates in inches.  POA is (0,0).", "X and Y coordinates in cm.  POA is (0,0)."},
    {"Distance to Chrono (ft):", "Distance to Chrono (m):"},
    {"Distance to chrono (feet):", "Distance to chrono (m):"},
    {"Velocity at chrono (fps):", "Velocity at chrono (m/s):"},
};

// Returns null for a text without an entry; the pointer otherwise refers to the static table and
// stays valid.
const LabelPair* Find(const QString& text)
{
    for (const LabelPair& pair : kLabels)
        if (text == QLatin1String(pair.pszCustomary))
            return &pair;
    return nullptr;
}
// The grid among the layout and the layouts it holds that places the widget.
QGridLayout* GridOf(QLayout* pLayout, QWidget* pWidget)
{
    if (!pLayout)
        return nullptr;
    if (auto* pGrid = qobject_cast<QGridLayout*>(pLayout); pGrid && pGrid->indexOf(pWidget) >= 0)
        return pGrid;
    // Items that are widgets or spacers have no layout(), and the null check at the top ends the
    // search there.
    for (int i = 0; i < pLayout->count(); ++i)
        if (QGridLayout* pFound = GridOf(pLayout->itemAt(i)->layout(), pWidget))
            return pFound;
    return nullptr;
}

// A hidden label and its field leave no hole: what stands to their right in the same row of a
// grid moves left into their place.
void CloseUpRow(QLabel* pLabel)
{
    QWidget* pParent = pLabel->parentWidget();
    QGridLayout* pGrid = pParent ? GridOf(pParent->layout(), pLabel) : nullptr;
    const int iIndex = pGrid ? pGrid->indexOf(pLabel) : -1;
    // Without a grid that places the label there is nothing to close up.
    if (iIndex < 0)
        return;
    int iRow = 0, iColumn = 0, iRowSpan = 0, iColumnSpan = 0;
    pGrid->getItemPosition(iIndex, &iRow, &iColumn, &iRowSpan, &iColumnSpan);
    int iFreed = iColumnSpan;
    if (QWidget* pBuddy = pLabel->buddy(); pBuddy && pGrid->indexOf(pBuddy) >= 0)
    {
        int r = 0, c = 0, rs = 0, cs = 0;
        pGrid->getItemPosition(pGrid->indexOf(pBuddy), &r, &c, &rs, &cs);
        // The field's columns are freed only if it stands directly to the right of its label;
        // otherwise just the label's own columns are.
        if (r == iRow && c == iColumn + iColumnSpan)
            iFreed += cs;
    }
    struct Moved
    {
        QWidget* pWidget;
        int iColumn, iRowSpan, iColumnSpan;
        Qt::Alignment alignment;
    };
    // Moves are collected first, because removing and adding widgets changes the indexes this loop
    // runs over.
    std::vector<Moved> moved;
    for (int i = 0; i < pGrid->count(); ++i)
    {
        int r = 0, c = 0, rs = 0, cs = 0;
        pGrid->getItemPosition(i, &r, &c, &rs, &cs);
        QLayoutItem* pItem = pGrid->itemAt(i);
        // With a label in column 0 and its field in column 1, two columns are freed, so widgets in
        // columns 2 and 3 move to 0 and 1. Items spanning several rows stay, since moving them
        // would disturb the other rows.
        if (r == iRow && rs == 1 && c >= iColumn + iFreed && pItem->widget())
            moved.push_back({pItem->widget(), c - iFreed, rs, cs, pItem->alignment()});
    }
    for (const Moved& m : moved)
    {
        pGrid->removeWidget(m.pWidget);
        pGrid->addWidget(m.pWidget, iRow, m.iColumn, m.iRowSpan, m.iColumnSpan, m.alignment);
    }
}
} // namespace

QString UnitLabel(const QString& text, UnitSystem system)
{
    const LabelPair* pPair = system == UnitSystem::Metric ? Find(text) : nullptr;
    return pPair && pPair->pszMetric ? QString::fromLatin1(pPair->pszMetric) : text;
}

// Meant to run once, on a dialog whose labels and layout are complete. A hidden label keeps its
// text and its grid cell, so a second call would find it again and shift its row once more.
void ShowLabelsIn(QWidget* pDialog, UnitSystem system)
{
    if (system != UnitSystem::Metric)
        return;
    for (QLabel* pLabel : pDialog->findChildren<QLabel*>())
    {
        const LabelPair* pPair = Find(pLabel->text());
        if (!pPair)
            continue;
        if (pPair->pszMetric)
        {
            pLabel->setText(QString::fromLatin1(pPair->pszMetric));
            continue;
        }
        pLabel->hide();
        // The field is reached through the label's buddy; without one only the label is hidden.
        if (QWidget* pBuddy = pLabel->buddy())
            pBuddy->hide();
        CloseUpRow(pLabel);
    }
}
