// A document may hold values no editor takes (a file holds any finite number): they are named,
// in the order of the dialogs, and a document of sound values names none.

#include "records/ValueLimits.h"

#include "engine/Ballistics.h"
#include "tlmath/Units.h"

#include <gtest/gtest.h>

TEST(ValueLimits, ValuesNoEditorTakesAreNamed)
{
    Ballistics b;
    EXPECT_TRUE(ValuesOutsideLimits(b).empty());
    EXPECT_EQ(ValuesOutsideLimitsLine(b), "");

    // The case of the endless flight: no gravity, a BC of a million; and a group of one shot.
    Cartridge c = b.GetCartridge();
    c.SetBC(1e6);
    b.SetCartridge(c);
    Conditions k = b.GetConditions();
    k.SetGravity(0);
    k.SetShotsPerGroup(1);
    b.SetConditions(k);
    EXPECT_EQ(ValuesOutsideLimits(b),
              (std::vector<std::string>{"B.C.", "Gravity", "Shots per group"}));
    EXPECT_EQ(ValuesOutsideLimitsLine(b),
              "Values outside the editors' limits: B.C., Gravity, Shots per group.");

    // The limits themselves are inside: gravity 0.1 ft/s² is the least the editor takes.
    k.SetGravity(Units::Fps2ToMps2(0.1));
    k.SetShotsPerGroup(2);
    b.SetConditions(k);
    c.SetBC(10);
    b.SetCartridge(c);
    EXPECT_TRUE(ValuesOutsideLimits(b).empty()) << ValuesOutsideLimitsLine(b);

    // The newer values are checked as well; one not given (no zero range, the powder at the
    // air's temperature) is not.
    c.SetBulletLength(Units::InchesToMetres(11));
    c.SetPowderSensitivity(Units::FpsPerFahrenheitToMpsPerKelvin(25));
    b.SetCartridge(c);
    k.SetHumidity(150);
    b.SetConditions(k);
    Firearm f = b.GetFirearm();
    f.SetZeroRange(0);
    f.SetTwist(Units::InchesToMetres(120));
    b.SetFirearm(f);
    EXPECT_EQ(ValuesOutsideLimits(b),
              (std::vector<std::string>{"Bullet length", "Sensitivity", "Humidity", "Twist"}));
}
