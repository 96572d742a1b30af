#include "gui/dialogs/UnitLabels.h"

#include <QLabel>
#include <QWidget>

namespace
{
struct LabelPair
{
    const char* pszCustomary;
    const char* pszMetric; // null: the field is not shown in metric
};

const LabelPair kLabels[] = {
    {"Caliber (in):", nullptr},
    {"Bullet length (in):", "Bullet length (mm):"},
    {"Twist (in/turn):", "Twist (mm/turn):"},
    {"Mass (grains):", "Mass (g):"},
    {"Velocity (fps):", "Velocity (m/s):"},
    {"Velocity (fps)", "Velocity (m/s)"},
    {"Velocity SDev:", "Velocity SDev (m/s):"},
    {"Velocity SDev", "Velocity SDev (m/s)"},
    {"Temp (F):", "Temp (C):"},
    {"Altitude (MSL):", "Altitude (m MSL):"},
    {"Gravity (ft/sec^2):", "Gravity (m/sec^2):"},
    {"Wind Speed (MPH):", "Wind Speed (m/s):"},
    {"Target speed (MPH):", "Target speed (m/s):"},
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

const LabelPair* Find(const QString& text)
{
    for (const LabelPair& pair : kLabels)
        if (text == QLatin1String(pair.pszCustomary))
            return &pair;
    return nullptr;
}
} // namespace

QString UnitLabel(const QString& text, UnitSystem system)
{
    const LabelPair* pPair = system == UnitSystem::Metric ? Find(text) : nullptr;
    return pPair && pPair->pszMetric ? QString::fromLatin1(pPair->pszMetric) : text;
}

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
        if (QWidget* pBuddy = pLabel->buddy())
            pBuddy->hide();
    }
}
