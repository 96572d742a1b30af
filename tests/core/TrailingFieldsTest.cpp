#include "engine/ListFiles.h"
#include "engine/RecordList.h"
#include "support/RecordStorage.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

// The newer values of the records are trailing fields of the values line: a record that holds
// none of them writes the line as before, an old line reads the defaults, a new line reads
// back the very doubles, and a choice that names none is damage.
TEST(TrailingFields, OldLinesNewLinesAndDamage)
{
    Cartridge c;
    c.SetName("Load");
    const std::string plain = FormatValues(c);
    EXPECT_EQ(std::count(plain.begin(), plain.end(), ' '), 6) << plain;

    c.SetBC7(0.2231);
    c.SetBC7Reference(air::ReferenceAir::ArmyStandardMetro);
    const std::string line = FormatValues(c);
    EXPECT_EQ(line.substr(0, plain.size() - 1) + " 0 0.2231 1\n", line);
    ListProblems problems;
    const auto read = ReadListText<CCartridgeList>("Load\n" + line + "notes\n", &problems);
    ASSERT_TRUE(problems.empty()) << problems[0];
    ASSERT_EQ(read.GetCount(), 1);
    EXPECT_EQ(read[0].GetBC7(), 0.2231);
    EXPECT_EQ(read[0].GetBC7Reference(), air::ReferenceAir::ArmyStandardMetro);
    EXPECT_EQ(read[0].GetBCReference(), air::ReferenceAir::Icao);

    Conditions k;
    k.SetHumidity(100.0 / 3);
    const auto conditions =
        ReadListText<CConditionsList>("Air\n" + FormatValues(k) + "\n", &problems);
    ASSERT_EQ(conditions.GetCount(), 1);
    EXPECT_EQ(conditions[0].GetHumidity(), 100.0 / 3);
    const auto old = ReadListText<CConditionsList>(
        "Old\n32.174 0 0 59 10 90 29.53 0 2 5 1 0 500\n\n", &problems);
    ASSERT_EQ(old.GetCount(), 1);
    EXPECT_EQ(old[0].GetHumidity(), 0);

    Firearm f;
    f.SetZeroRange(91.44);
    const auto firearms = ReadListText<CFirearmList>("Gun\n" + FormatValues(f) + "\n", &problems);
    ASSERT_EQ(firearms.GetCount(), 1);
    EXPECT_EQ(firearms[0].GetZeroRange(), 91.44);

    const auto damaged = ReadListText<CCartridgeList>(
        "Bad\n168.0 0.4620 2650.0 0 7.8232 10.00 0.23 2\n\n", &problems);
    EXPECT_EQ(damaged.GetCount(), 0);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("bc-reference"), std::string::npos) << problems[0];
}
