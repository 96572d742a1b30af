// View > Units: a radio group of the program's system of units, remembered in the settings,
// given to every open and later document and followed by Edit > Copy; it never changes a
// document.

#include "AppFixture.h"

#include "app/HeadlessReport.h"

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
