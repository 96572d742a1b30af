/*
 * Checks the key=value settings from the single value up to the finished report. Single settings
 * are applied to a new document and read back from its ballistics, with refusals checked for a
 * message and an untouched document. The key tables of the three records are then compared with
 * the limits the editors use. The later tests pass lists of settings to the report command and
 * look at its exit code, its report text and its error text, which go to separate streams. Between
 * them, the drag model check is called directly on a cartridge.
 */
#include "document/CommandSettings.h"

#include "compute/HeadlessReport.h"
#include "document/KivraDoc.h"
#include "engine/RecordKeys.h"
#include "records/RecordFields.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>

namespace
{
// Metres in a foot; a muzzle velocity of 2700 ft/s is therefore held as 822.96 m/s.
constexpr double FOOT = 0.3048;

struct Fixture
{
    // The list must stay declared before the document: members are built in this order and
    // destroyed in reverse, and the document is constructed from the list.
    IndependentVariableList list;
    CKivraDoc doc{list};
    Fixture() { doc.OnNewDocument(); }
};
} // namespace

// What --set takes, in the list files' units, with a unit suffix of either system, or by
// name; and what it refuses with the key's message, leaving the document as it was.
TEST(CommandSettings, ValuesUnitsChoicesAndRefusals)
{
    struct Case
    {
        // A plain function pointer is enough because the readers below capture nothing. For
        // refused rows the wanted value isn't used; the reader then compares the document before
        // and after.
        const char* text;
        bool ok;
        double (*read)(const Ballistics&);
        double want;
    };
    const auto temperature = [](const Ballistics& b)
    { return b.GetConditions().GetTemperature().kelvin(); };
    const auto humidity = [](const Ballistics& b) { return b.GetConditions().GetHumidity(); };
    const auto velocity = [](const Ballistics& b) { return b.GetCartridge().GetMuzzleVelocity(); };
    // The cast turns the enumeration into a double so that this reader has the same type as the
    // others; metro reads as 1.
    const auto reference = [](const Ballistics& b)
    { return static_cast<double>(b.GetCartridge().GetBCReference()); };
    const auto zero = [](const Ballistics& b) { return b.GetFirearm().GetZeroRange(); };
    // A number without a suffix is in customary units: 59 is Fahrenheit, (59 - 32) / 1.8 + 273.15
    // = 288.15 K, the same as 15C, and a zero range of 100 is yards, 91.44 m. Refused rows cover
    // values just outside a range, text that isn't a number, an empty value, unknown suffixes,
    // names and keys, a missing equals sign and a fraction where a whole number is needed.
    const Case cases[] = {
        {"temperature=15C", true, temperature, 288.15},
        {"temperature=59", true, temperature, (59 - 32) / 1.8 + 273.15},
        {"temperature=59F", true, temperature, (59 - 32) / 1.8 + 273.15},
        {"humidity=78", true, humidity, 78},
        {"velocity=2700", true, velocity, 2700 * FOOT},
        {"velocity=800m/s", true, velocity, 800},
        {"bc-reference=metro", true, reference, 1},
        {"zero-range=100", true, zero, 91.44},
        {"zero-range=100m", true, zero, 100},
        {"humidity=101", false, humidity, 0},
        {"humidity=-1", false, humidity, 0},
        {"humidity=abc", false, humidity, 0},
        {"humidity=5 5", false, humidity, 0},
        {"humidity=", false, humidity, 0},
        {"temperature=15K", false, temperature, 288.15},
        {"temperature=-500", false, temperature, 0},
        {"temperature=-300C", false, temperature, 0},
        {"bc-reference=2", false, reference, 0},
        {"bc-reference=army", false, reference, 0},
        {"no-such-key=1", false, humidity, 0},
        {"humidity", false, humidity, 0},
        {"shots-per-group=2.5", false, humidity, 0},
    };
    for (const Case& c : cases)
    {
        // A new document for each row keeps an accepted setting from marking the document modified
        // for the refused rows after it.
        Fixture f;
        const Ballistics before = f.doc.GetBallistics();
        std::string error;
        EXPECT_EQ(ApplySetting(f.doc, c.text, error), c.ok) << c.text << ": " << error;
        // The tolerance is relative, about 2.9e-7 for 288.15, to absorb unit conversion. A wanted
        // value of 0 would leave no tolerance at all.
        if (c.ok)
            EXPECT_NEAR(c.read(f.doc.GetBallistics()), c.want, 1e-9 * std::fabs(c.want)) << c.text;
        else
        {
            EXPECT_FALSE(error.empty()) << c.text;
            // Compared exactly, since a refused setting must not even rewrite the value with a
            // rounded one.
            EXPECT_EQ(c.read(f.doc.GetBallistics()), c.read(before)) << c.text;
            EXPECT_FALSE(f.doc.IsModified()) << c.text;
        }
    }
}

// The keys are unique over the three records and name every value; their limits are the
// record dialogs' ones.
TEST(CommandSettings, KeysAreUniqueAndHoldTheEditorsLimits)
{
    // Starting with "drag" makes a record field of that name count as a duplicate, as the settings
    // use that key for the drag model.
    std::set<std::string> seen{"drag"};
    const auto add = [&](const auto& fields)
    {
        // Inserting reports false for a key already in the set, and since the set is shared by the
        // three calls, a clash between records is caught as well as one inside a record.
        for (const auto& f : fields)
            EXPECT_TRUE(seen.insert(f.szKey).second) << f.szKey;
    };
    add(keys::FirearmFields());
    add(keys::CartridgeFields());
    add(keys::ConditionsFields());
    struct Limit
    {
        const char* key;
        recfields::NumberField field;
    };
    // Several keys may share one editor field: the three temperature keys are all held to the same
    // limits.
    const Limit limits[] = {
        {"sight-height", recfields::SIGHT_HEIGHT},
        {"sight-angle", recfields::SIGHT_ANGLE},
        {"sight-offset", recfields::SIGHT_OFFSET},
        {"power", recfields::POWER},
        {"bc", recfields::BC},
        {"mass", recfields::MASS},
        {"velocity", recfields::VELOCITY},
        {"velocity-sd", recfields::VELOCITY_SDEV},
        {"calibre", recfields::CALIBER_MM},
        {"temperature", recfields::TEMPERATURE},
        {"wind-direction", recfields::WIND_ANGLE},
        {"wind-speed", recfields::WIND_SPEED},
        {"altitude", recfields::ALTITUDE},
        {"barometer", recfields::BAROMETER},
        {"gravity", recfields::GRAVITY},
        {"incline", recfields::INCLINE},
        {"wind-error", recfields::WIND_SPEED_ERROR},
        {"desired-group", recfields::GROUP_SIZE},
        {"twist", recfields::TWIST},
        {"bullet-length", recfields::BULLET_LENGTH},
        {"latitude", recfields::LATITUDE},
        {"azimuth", recfields::AZIMUTH},
        {"powder-sensitivity", recfields::POWDER_SENSITIVITY},
        {"powder-temperature-at", recfields::TEMPERATURE},
        {"powder-temperature", recfields::TEMPERATURE},
    };
    for (const Limit& l : limits)
    {
        // The records are searched in turn and the first match supplies both limits. A key found
        // in none is reported as a failure by name, and the loop goes on to the remaining keys.
        double lo = 0, hi = 0;
        if (const auto* f = keys::Find(keys::FirearmFields(), l.key))
            lo = f->dMin, hi = f->dMax;
        else if (const auto* c = keys::Find(keys::CartridgeFields(), l.key))
            lo = c->dMin, hi = c->dMax;
        else if (const auto* k = keys::Find(keys::ConditionsFields(), l.key))
            lo = k->dMin, hi = k->dMax;
        else
            ADD_FAILURE() << l.key;
        EXPECT_EQ(lo, l.field.dMin) << l.key;
        EXPECT_EQ(hi, l.field.dMax) << l.key;
    }
    EXPECT_NE(SettingKeysHelp().find("humidity"), std::string::npos);
}

// --set with --report computes with the value and leaves the file alone; the drag model is
// set after the record values, and a table the cartridge has no BC for is refused.
TEST(CommandSettings, TheReportComputesWithTheSettings)
{
    std::ostringstream plain, humid, err;
    // One run gets G1 through the parameter and the next through "drag=g1", so the reports differ
    // by humidity and temperature and not by drag model.
    ASSERT_EQ(0, RunReportCommand(nullptr, plain, err, DragModel::G1));
    ASSERT_EQ(0, RunReportCommand(nullptr, humid, err, std::nullopt, UnitSystem::Customary,
                                  {"drag=g1", "humidity=90", "temperature=95"}));
    EXPECT_NE(plain.str(), humid.str());
    EXPECT_EQ("", err.str());
    std::ostringstream g7, refused, out;
    // The drag key stands before the BC it depends on and the run still succeeds, which holds only
    // while the model is applied after the record values.
    EXPECT_EQ(0, RunReportCommand(nullptr, g7, err, std::nullopt, UnitSystem::Customary,
                                  {"drag=g7", "bc7=0.22"}));
    EXPECT_EQ(1, RunReportCommand(nullptr, out, refused, std::nullopt, UnitSystem::Customary,
                                  {"drag=g7"}));
    EXPECT_NE(refused.str().find("G7 BC"), std::string::npos);
    // A refused run must write nothing to the report stream, not even a part of a report.
    EXPECT_EQ("", out.str());
    std::ostringstream bad;
    EXPECT_EQ(1, RunReportCommand(nullptr, out, bad, std::nullopt, UnitSystem::Customary,
                                  {"humidity=150"}));
    // The message has to name the key, so that the user can tell which of several settings was
    // refused.
    EXPECT_NE(bad.str().find("humidity"), std::string::npos);
}

// A table is refused with the fields to fill in while the cartridge has no BC for it, and taken
// once BCs for it are given, the G7 table's too without a G7 BC.
TEST(CommandSettings, ADragTableNeedsItsBCs)
{
    // A default cartridge has no BC for the three tables in the loop, yet passes for G1 and for
    // the zone model below.
    Cartridge c;
    for (DragModel model : {DragModel::G7, DragModel::G2, DragModel::RA4})
    {
        const std::string refused = DragModelProblem(c, model);
        EXPECT_NE(refused.find("\"More BCs\""), std::string::npos) << refused;
        EXPECT_NE(refused.find("Edit > Cartridge"), std::string::npos) << refused;
        // The schedule goes into a copy, so the bare cartridge is still without BCs when the next
        // model is tried.
        Cartridge scheduled = c;
        const BCEntry band{0, 0.3};
        BCSchedule schedule;
        schedule.Set(BCScheduleKind::Bands, &band, 1);
        scheduled.SetBCSchedule(model, schedule);
        // An empty string means there is no problem; one band is enough for the table to be taken.
        EXPECT_EQ(DragModelProblem(scheduled, model), "") << DragModelName(model);
    }
    // The curve model needs a drag curve instead of a BC, so its message points to another field.
    EXPECT_NE(DragModelProblem(c, DragModel::Curve).find("\"Drag curve\""), std::string::npos);
    EXPECT_EQ(DragModelProblem(c, DragModel::G1), "");
    EXPECT_EQ(DragModelProblem(c, DragModel::Zone), "");
}

// A drag-table report shows the air it flies through, in either system, and a zero range
// shows the angle solved for it; a zone-model report has neither line.
TEST(CommandSettings, TheReportShowsTheAirAndTheZero)
{
    // These are the ICAO sea-level conditions, 15 degrees C, 29.9213 inHg and dry air, which is
    // why the density ratio expected below is exactly 1.0000.
    const std::vector<std::string> icao = {"drag=g1", "barometer=29.9213", "temperature=59",
                                           "humidity=0", "zero-range=100"};
    std::ostringstream us, metric, zone, err;
    ASSERT_EQ(0, RunReportCommand(nullptr, us, err, std::nullopt, UnitSystem::Customary, icao));
    // The unit system changes the output and not how settings are read: the zero range of 100 is
    // still yards, 91.44 m, and prints as 91 m.
    ASSERT_EQ(0, RunReportCommand(nullptr, metric, err, std::nullopt, UnitSystem::Metric, icao));
    ASSERT_EQ(0, RunReportCommand(nullptr, zone, err, DragModel::Zone));
    EXPECT_EQ("", err.str());
    for (const char* line :
         {"Air density: 0.07647 lb/ft^3", "Density ratio: 1.0000 (BC reference: ICAO)",
          "Speed of sound: 1116.5 ft/s", "Humidity: 0 %", "zeroed at 100 yd"})
        EXPECT_NE(us.str().find(line), std::string::npos) << line;
    // The same air as in the customary report: 1.2250 kg/m^3 is 0.07647 lb/ft^3, and 340.3 m/s is
    // 1116.5 ft/s.
    for (const char* line :
         {"Air density: 1.2250 kg/m^3", "Speed of sound: 340.3 m/s", "zeroed at 91 m"})
        EXPECT_NE(metric.str().find(line), std::string::npos) << line;
    EXPECT_EQ(zone.str().find("Air density"), std::string::npos);
    EXPECT_EQ(zone.str().find("zeroed at"), std::string::npos);
}
