/*
 * Checks the report's wording on spin drift, aerodynamic jump, Coriolis, windage and stability.
 * Load turns a bullet given in customary units into an SI engine with fixed air and the G1 table;
 * the test then varies twist, length, latitude and zero, and compares the lines of EffectLines and
 * StabilityWarning word for word.
 */
#include "views/EffectsText.h"
#include "engine/Ballistics.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
constexpr double INCH = 0.0254;
constexpr double DEG = 3.141592653589793 / 180;

// A drag-table load of the bullet, from a barrel of the twist (0: not given).
Ballistics Load(double grains, double calibre, double length, double twist, double fps)
{
    Ballistics b;
    Cartridge c = b.GetCartridge();
    // Grains to kilograms, by 7000 grains to the pound and 2.204623 pounds to the kilogram: 168 gr
    // becomes about 0.01089 kg.
    c.SetMass(grains / 2.204623 / 7000);
    c.SetCalibre(calibre * INCH);
    c.SetBulletLength(length * INCH);
    c.SetMuzzleVelocity(fps * 0.3048);
    b.SetCartridge(c);
    Firearm f = b.GetFirearm();
    f.SetTwist(twist * INCH);
    b.SetFirearm(f);
    Conditions k = b.GetConditions();
    // The air is set explicitly so that the expected stability figures do not hang on the engine's
    // default conditions.
    k.SetTemperature(Temperature(59, TemperatureUnit::Fahrenheit));
    k.SetBarometer(29.92 * 3386.3881578947367);
    k.SetAltitude(0);
    b.SetConditions(k);
    b.SetDragModel(DragModel::G1);
    return b;
}
} // namespace

// What the report says of each effect, and the warnings of Miller's classes: .223 55 gr from a
// 1:14 barrel (Sg 0.96) tumbles, .308 168 gr from a 1:14 (1.25) is marginal, from a 1:12 (1.70)
// stable.
TEST(EffectsText, LinesSayWhichEffectsWereComputed)
{
    EXPECT_TRUE(EffectLines(Ballistics()).empty()); // the zone model has none

    Ballistics none = Load(168, 0.308, 1.215, 0, 2600);
    // The whole list is compared, so this also checks that no windage line appears while every
    // effect is off.
    EXPECT_EQ(EffectLines(none), (std::vector<std::string>{"Spin drift: off (no twist given)",
                                                           "Aerodynamic jump: off (no twist given)",
                                                           "Coriolis: off (no latitude given)"}));
    Ballistics noLength = Load(168, 0.308, 0, 12, 2600);
    EXPECT_EQ(EffectLines(noLength)[0], "Spin drift: off (no bullet length given)");

    Ballistics stable = Load(168, 0.308, 1.215, 12, 2600);
    Conditions k = stable.GetConditions();
    k.SetLatitude(45 * DEG);
    stable.SetConditions(k);
    EXPECT_EQ(
        EffectLines(stable),
        (std::vector<std::string>{"Spin drift: on", "Aerodynamic jump: on", "Coriolis: on",
                                  "Windage: from a sight set along the bore (no windage zero)"}));
    EXPECT_EQ(StabilityWarning(stable), "");
    // Zeroing changes the engine itself, which is why the fourth line reads differently from the
    // list above.
    ASSERT_GT(stable.SetZeroRange(100 * 0.9144), 0);
    EXPECT_EQ(EffectLines(stable)[3], "Windage: from a sight zeroed for windage at the zero range");

    // Stability goes with the inverse square of the twist: 1.70 * (12 / 14)^2 is about 1.25,
    // between the two limits.
    EXPECT_EQ(StabilityWarning(Load(168, 0.308, 1.215, 14, 2600)),
              "Stability (Sg) 1.25 is marginal (1.0 to 1.4).");
    const Ballistics tumbles = Load(55, 0.224, 0.75, 14, 3200);
    EXPECT_EQ(StabilityWarning(tumbles),
              "Warning: stability (Sg) 0.96 is below 1.0, the bullet will tumble.");
    EXPECT_EQ(EffectLines(tumbles).back(), StabilityWarning(tumbles));
}
