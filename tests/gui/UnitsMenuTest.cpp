// View > Units: a radio group of the program's system of units, remembered in the settings,
// given to every open and later document and followed by Edit > Copy; it never changes a
// document.

#include "AppFixture.h"

#include "compute/HeadlessReport.h"

#include <QComboBox>

TEST(ViewMenu, UnitsAreAProgramSettingEveryDocumentFollows)
{
    MemoryProfile profile;
    {
        AppFixture f(&profile);
        QAction* pCustomary = f.Main().Action("UnitsCustomary");
        QAction* pMetric = f.Main().Action("UnitsMetric");
        ASSERT_TRUE(pCustomary && pMetric);
        EXPECT_EQ(pCustomary->text(), "US &customary");
        EXPECT_EQ(pMetric->text(), "&Metric");
        EXPECT_TRUE(pCustomary->isChecked());
        f.Paint();

        f.Command("UnitsMetric");
        EXPECT_TRUE(pMetric->isChecked());
        EXPECT_FALSE(pCustomary->isChecked());
        EXPECT_EQ(profile.GetInt("Settings", "Units", -1), 1);
        EXPECT_EQ(f.Doc().ShownUnits(), UnitSystem::Metric);
        EXPECT_FALSE(f.Doc().IsModified());
        f.Paint();
        f.Command("Copy");
        EXPECT_NE(f.ui.clipboard.find("Range (m):"), std::string::npos) << f.ui.clipboard;
        EXPECT_EQ(f.ui.clipboard.find("(yds)"), std::string::npos);

        f.Command("New");
        EXPECT_EQ(f.Doc().ShownUnits(), UnitSystem::Metric);
    }
    {
        // Remembered; a damaged setting is customary.
        AppFixture f(&profile);
        EXPECT_TRUE(f.Main().Action("UnitsMetric")->isChecked());
        EXPECT_EQ(f.Doc().ShownUnits(), UnitSystem::Metric);
        f.Command("UnitsCustomary");
        EXPECT_EQ(f.Doc().ShownUnits(), UnitSystem::Customary);
        EXPECT_EQ(profile.GetInt("Settings", "Units", -1), 0);
    }
    profile.WriteInt("Settings", "Units", 7);
    AppFixture f(&profile);
    EXPECT_TRUE(f.Main().Action("UnitsCustomary")->isChecked());
    EXPECT_EQ(f.Doc().ShownUnits(), UnitSystem::Customary);
}

// In metric the bars show and take metric values: a value typed is stored once in customary
// units and shows again as typed; the names of the box and the range label follow.
TEST(ViewMenu, MetricBarsShowAndTakeMetricValues)
{
    AppFixture f;
    CTableBar& bar = *f.Child().TableBar();
    f.Command("UnitsMetric");
    f.Settle();
    EXPECT_EQ(bar.ValueField(0)->text(), "45.72"); // 50 yd
    EXPECT_EQ(bar.IndependentBox()->currentText(), "Range (m)");
    EXPECT_EQ(bar.IndependentBox()->findText("Range (yds)"), -1);
    EXPECT_NE(bar.IndependentBox()->findText("Muzzle Velocity (m/s)"), -1);

    f.Type(bar.ValueField(1), "100");
    const double dYards = f.Doc().GetCurrentEntry().ColumnValueAt(1);
    EXPECT_NEAR(dYards, 100 / 0.9144, 1e-9);
    EXPECT_EQ(bar.ValueField(1)->text(), "100");

    f.Command("UnitsCustomary");
    f.Settle();
    EXPECT_EQ(bar.IndependentBox()->currentText(), "Range (yds)");
    EXPECT_EQ(f.Doc().GetCurrentEntry().ColumnValueAt(1), dYards);
    EXPECT_EQ(bar.ValueField(1)->text(), "109.36");
    EXPECT_EQ(bar.ValueField(0)->text(), "50");
}

TEST(ViewMenu, MetricGraphBarTakesMetres)
{
    AppFixture f;
    f.Command("UnitsMetric");
    f.Command("Graphic");
    CGraphViewBar& bar = *f.Child().GraphBar();
    EXPECT_EQ(bar.StopField()->text(), "457.2"); // 500 yd
    f.Type(bar.StopField(), "400");
    EXPECT_NEAR(f.Doc().GetCurrentEntry().GetGraphTo(), 400 / 0.9144, 1e-9);
    EXPECT_EQ(bar.StopField()->text(), "400");
    EXPECT_EQ(bar.PointsField()->text(), "10");
}
