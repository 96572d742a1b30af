// Trajectory, sighting and fitting results checked against values computed independently, in
// double precision, from the model's formulas and search rules. A change of a constant, of the
// order of operations, of a step size or of an end test shows up here even when the result
// stays plausible.

#include "engine/Ballistics.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// One yard in metres, 36 * 0.0254 = 0.9144. Ranges reach the engine in metres, so 100 * YARD
// passes 91.44 and 300 * YARD passes 274.32, the values that come back in the range column of the
// last test.
constexpr double YARD = 3 * 12 * 0.0254;

// A shooting problem in customary units, converted as the editors convert them.
struct Problem
{
    // Goes to the cartridge as it stands; Make applies no conversion factor to it, unlike most of
    // its neighbours.
    double dBC;
    double dFps;
    double dAltitudeFt;
    double dFahrenheit;
    double dInHg;
    // Negative is downhill. Problem 8 differs from problem 0 only in this and the sight angle, and
    // its expected velocity, time, drop and windage are the same to the last digit; only the
    // height changes.
    double dInclineDeg;
    double dSightHeightIn;
    // Minutes of arc: 10 becomes 10 / 60 degrees, or 0.0029088820866572159 rad, which is also the
    // angle a default engine still holds in the last test when nothing has moved it.
    double dSightAngleMoa;
};

const Problem PROBLEMS[] = {
    {0.462, 2500, 0, 59, 29.53, 0, 1.5, 10},    // 0: defaults; crosses all four zones
    {0.462, 3000, 0, 59, 29.53, 0, 1.5, 10},    // 1
    {0.3, 1400, 0, 59, 29.53, 0, 1.5, 20},      // 2: on the 1400 ft/s bound: N = 0 zone
    {0.3, 1400.0001, 0, 59, 29.53, 0, 1.5, 20}, // 3: just above it: N = 0.5 zone
    {0.15, 1000, 0, 59, 29.53, 0, 0.5, 40},     // 4: N = -3, then the exponential zone
    {0.15, 950, 0, 59, 29.53, 0, 0.5, 40},      // 5
    {0.2, 800, 0, 59, 29.53, 0, 0.5, 50},       // 6: slowest zone only
    {0.6, 2900, 5000, 20, 25.1, 0, 2.0, 8},     // 7: altitude, cold, low barometer
    {0.462, 2500, 0, 59, 29.53, -15, 1.5, 12},  // 8: downhill
};

// Builds an engine from the defaults and replaces only what Problem names. Whatever else the
// default records hold, the wind included, stays in force and is part of the expected numbers, so
// a changed default can break these tests too.
Ballistics Make(const Problem& p)
{
    Ballistics b;
    // This is a copy. The setters below act on it alone, and the engine sees them only once
    // SetCartridge hands the record back; the conditions and the firearm go the same way.
    Cartridge c = b.GetCartridge();
    c.SetBC(p.dBC);
    // Feet per second to metres per second: 2500 * 12 * 0.0254 = 762, the muzzle velocity expected
    // where a fit leaves it alone.
    c.SetMuzzleVelocity(p.dFps * 12 * 0.0254);
    b.SetCartridge(c);
    Conditions k = b.GetConditions();
    k.SetAltitude(p.dAltitudeFt * 12 * 0.0254);
    k.SetTemperature(Temperature(p.dFahrenheit, TemperatureUnit::Fahrenheit));
    // Inches of mercury to pascals; 29.53 gives about 100000 Pa.
    k.SetBarometer(p.dInHg * 3386.3881578947367);
    k.SetIncline(p.dInclineDeg * 0.017453292519943295);
    b.SetConditions(k);
    Firearm f = b.GetFirearm();
    f.SetSightHeight(p.dSightHeightIn * 0.0254);
    f.SetSightAngle(p.dSightAngleMoa / 60 * 0.017453292519943295);
    b.SetFirearm(f);
    return b;
}
} // namespace

// Evaluates each problem at 10, 300, 1000 and 2500 yd and compares the whole state the engine then
// reports, including the state it reports after a failure.
TEST(AuditEngine, TrajectoryAtRange)
{
    // A failed evaluation after a zone crossing keeps the muzzle velocity, time 0 and drop 0;
    // a failed single-zone evaluation keeps what it computed.
    struct Case
    {
        int iProblem;
        double dYards;
        // The expected return value of CalcAtRange. False does not excuse the row from the other
        // checks: the numbers after it are what the getters must still give.
        bool bOk;
        // SI units. The columns hang together: windage is 4.4704 m/s (10 mph) times the time minus
        // range / muzzle velocity. Problem 0 at 1000 yd gives 4.4704 * (1.94682 - 914.4 / 762) =
        // 3.3386. Problem 4 at 2500 yd fails with time 0, so 4.4704 * (0 - 2286 / 304.8) =
        // -33.528, and its height is the sight line's geometry with no drop taken off.
        double dVelocity, dTime, dDrop, dHeight, dWindage;
    } const cases[] = {
        {0, 10, true, 756.05015159672018, 0.012047125353440487, 0.00070977956468405267,
         -0.0122108837382972, 0.00021066918002035414},
        {0, 300, true, 593.64871994608086, 0.40786385392660879, 0.75186806725027688,
         0.0080018984526777637, 0.21397057259351196},
        {0, 1000, true, 309.14913730256302, 1.9468153788169986, 13.982990989708355,
         -11.361142548201256, 3.3385634694635105},
        {0, 2500, true, 156.5182243029372, 8.3531968703076096, 237.26391822695811,
         -230.65129120621071, 23.930931289023135},
        {1, 10, true, 907.88115474460096, 0.01003583720872267, 0.00049267755242883202,
         -0.011993782644555983, 0.00016020665787382272},
        {1, 300, true, 728.97881438250567, 0.33599430005764541, 0.51401868557066177,
         0.24585027384043381, 0.1609089189776981},
        {1, 1000, true, 379.31462578008467, 1.5551193079033714, 9.034235000929943,
         -6.4124074965925306, 2.4816053540512311},
        {1, 2500, true, 174.30133932146376, 7.2690450787237921, 175.53665474012274,
         -168.92428887474307, 21.319539119926841},
        {2, 10, true, 419.90462137345469, 0.021602005973412164, 0.0022758898263215976,
         0.012822384480261365, 0.00077532178925602223},
        {2, 300, true, 290.95740908489927, 0.8030678426504434, 2.7970006093243485,
         -1.2391062015438774, 0.71620591235597053},
        {2, 1000, true, 179.97583200051503, 3.6331504447987339, 51.318111210579715,
         -46.035519167745832, 6.6622071769996882},
        {2, 2500, true, 64.975382983084486, 16.872572513928837, 973.07405103408121,
         -959.79612461564625, 51.478576737696038},
        {3, 10, true, 419.90465136737288, 0.021602004430374428, 0.0022758895011834529,
         0.012822384805394008, 0.00077532173370861008},
        {3, 300, true, 290.95741954644268, 0.80306779829080521, 2.7970002662836517,
         -1.2391058585089862, 0.71620591932409838},
        {3, 1000, true, 179.97583742379402, 3.6331503144610537, 51.318107188262488,
         -46.035515145496674, 6.6622072785829696},
        {3, 2500, true, 64.975384941011967, 16.872571984642722, 973.07398178749077,
         -959.79605537022769, 51.478576082187516},
        {4, 10, true, 299.32319770747387, 0.030276118029347255, 0.0044675586563590174,
         0.089232816682914912, 0.0012343580383939734},
        {4, 300, true, 199.75716172334032, 1.1269030154555528, 5.4583319032270436,
         -2.2786602302050807, 1.0143472402925038},
        {4, 1000, true, 77.185319503493176, 6.4781646169826077, 148.79188265382174,
         -138.15450334212989, 15.548787103759048},
        {4, 2500, false, 304.80000000000001, 0, 0, 26.587318230327547, -33.527999999999999},
        {5, 10, true, 285.07638466789126, 0.031828572276988529, 0.0049416147477520742,
         0.088758792681325013, 0.0011159231912600406},
        {5, 300, true, 191.84340690843317, 1.1742482021053591, 5.9359157621788707,
         -2.7562117605521244, 1.0142433732181131},
        {5, 1000, true, 74.127478229662401, 6.7462553217993522, 162.7434531951713,
         -152.10512947381886, 16.041407158992875},
        {5, 2500, false, 289.56, 0, 0, 26.587318230327547, -35.292631578947365},
        {6, 10, true, 241.36833590824668, 0.037691678038412883, 0.0069423739705209925,
         0.11336182795752799, 0.00085687750292095957},
        {6, 300, true, 179.62440687616623, 1.3158654132870695, 7.6935778573391458,
         -3.7153600930395423, 0.85324474355851554},
        {6, 1000, true, 88.031805217880503, 6.5145888071349267, 158.10487750456298,
         -144.80050829170114, 12.358817803415976},
        {6, 2500, false, 19.095964338136426, 43.319446696407759, 18903.705006672604,
         -18868.467431311885, 151.74525451162123},
        {7, 10, true, 880.12878143231251, 0.0103670841915807, 0.0005262376397706962,
         -0.03004714356279652, 9.9495928663049734e-05},
        {7, 300, true, 773.72779469862724, 0.33170872320525246, 0.51635955127673416,
         0.071214626437031761, 0.095505158975381255},
        {7, 1000, true, 545.13042152965011, 1.3172843361155593, 7.2958175321292753,
         -5.2186885119696269, 1.2642361720330648},
        {7, 2500, true, 267.97287527382679, 5.1824102722128806, 92.175452068623983,
         -86.906229321287668, 11.606067570555632},
        {8, 10, true, 756.05015159672018, 0.012047125353440487, 0.00070977956468405267,
         -0.0068675204833739192, 0.00021066918002035414},
        {8, 300, true, 593.64871994608086, 0.40786385392660879, 0.75186806725027688,
         0.19253769745308505, 0.21397057259351196},
        {8, 1000, true, 309.14913730256302, 1.9468153788169986, 13.982990989708355,
         -10.365311631443845, 3.3385634694635105},
        {8, 2500, true, 156.5182243029372, 8.3531968703076096, 237.26391822695811,
         -221.45072766362995, 23.930931289023135},
    };
    for (const auto& c : cases)
    {
        // A new engine for each row, so that no zone, range or result of an earlier row can carry
        // over into this one.
        Ballistics b = Make(PROBLEMS[c.iProblem]);
        SCOPED_TRACE(testing::Message() << "problem " << c.iProblem << " at " << c.dYards);
        // EXPECT and not ASSERT, because the rows that return false must go on to the comparisons
        // below.
        EXPECT_EQ(b.CalcAtRange(c.dYards * YARD), c.bOk);
        // EXPECT_DOUBLE_EQ accepts a difference of up to 4 units in the last place, which is why
        // the tables carry 17 significant digits; rounding them would make the checks fail.
        EXPECT_DOUBLE_EQ(b.GetVelocity(), c.dVelocity);
        EXPECT_DOUBLE_EQ(b.GetTime(), c.dTime);
        EXPECT_DOUBLE_EQ(b.GetDrop(), c.dDrop);
        EXPECT_DOUBLE_EQ(b.Height().meters(), c.dHeight);
        EXPECT_DOUBLE_EQ(b.Windage().meters(), c.dWindage);
    }
}

// Checks the zeros, the midrange point and the point-blank range that follow from each problem's
// own sight angle, without any solver changing it.
TEST(AuditEngine, SightInQuantities)
{
    struct Case
    {
        int iProblem;
        // Metres. They can be cross-checked with the trajectory table: problem 0 is still 0.008 m
        // high at 300 yd (274.32 m), just short of its far zero at 276.80 m, and 0.012 m low at
        // 9.144 m, before its near zero at 13.65 m.
        double dMidrangeHeight, dMidrangeDistance, dFarZero, dNearZero, dPointBlankRange;
    } const cases[] = {
        {0, 0.19056429921136175, 150.53349609374996, 276.80302734374993, 13.646827302145939,
         326.76556402383812},
        {1, 0.28267034049152651, 208.71210937499995, 384.49335937499995, 13.474036068921137,
         453.10661562237965},
        {2, 0.24247280614113073, 91.5234375, 168.96484375, 6.7793167978172022, 197.87430415372526},
        {3, 0.24247284215636469, 91.5234375, 168.96484375, 6.7793072076689036, 197.87462349130374},
        {4, 0.55782206468116002, 93.3544921875, 177.8271484375, 1.1148007408524534,
         205.66235747247782},
        {5, 0.51314476769776141, 86.5869140625, 165.3955078125, 1.1071509830956934,
         193.89188114152935},
        {6, 0.59041302374088755, 80.5078125, 155.703125, 0.8781315056787462, 185.4011455603399},
        {7, 0.15328599022720085, 170.7275390625, 311.3525390625, 23.305959479818306,
         367.92613093573368},
        {8, 0.29567770191644471, 181.46132812499999, 335.46523437500002, 11.216791726642107,
         395.73593476264682},
    };
    for (const auto& c : cases)
    {
        Ballistics b = Make(PROBLEMS[c.iProblem]);
        // The return value is left unchecked on purpose of the table: for problems 4, 5 and 6 this
        // range is one at which the trajectory test expects false, and the quantities below must
        // come out even so.
        b.CalcAtRange(2500 * YARD);
        SCOPED_TRACE(testing::Message() << "problem " << c.iProblem);
        EXPECT_DOUBLE_EQ(b.MidrangeHeight(), c.dMidrangeHeight);
        EXPECT_DOUBLE_EQ(b.MidrangeDistance(), c.dMidrangeDistance);
        EXPECT_DOUBLE_EQ(b.FarZero(), c.dFarZero);
        EXPECT_DOUBLE_EQ(b.NearZero(), c.dNearZero);
        EXPECT_DOUBLE_EQ(b.PointBlankRange(), c.dPointBlankRange);
    }
}

// Runs five solvers on each problem, each from the same starting state, and compares the sight
// angle in radians that each returns.
TEST(AuditEngine, SightAngleSolvers)
{
    // Zero at 100 yd, midrange height 3 in, midrange distance 150 yd, point-blank range
    // 250 yd, near zero 20 yd (returned, and the angle left set after its final check).
    struct Case
    {
        int iProblem;
        // A dNearZero of 0 means that no angle was found. Problems 4, 5 and 6 expect that, while
        // dNearZeroSet shows the engine back at the angle it started with: 0.0116355 rad is the 40
        // minutes of problems 4 and 5, 0.0145444 rad the 50 minutes of problem 6.
        double dZero, dMidrangeHeight, dMidrangeDistance, dPointBlank, dNearZero, dNearZeroSet;
    } const cases[] = {
        {0, 0.0012311836678724701, 0.0020271272041392473, 0.0026089036214706901,
         0.0020362174606600508, 0.0022384756682479346, 0.0022384756682479346},
        {1, 0.00097962267240534438, 0.0016907877128695065, 0.0017907805345983481,
         0.0014726215563702154, 0.0021907518215137163, 0.0021907518215137163},
        {2, 0.0031661546857565757, 0.003636102608321519, 0.0094629570381567548,
         0.0068904144427692788, 0.0025861779801686796, 0.0025861779801686796},
        {3, 0.0031661542926438423, 0.003636102608321519, 0.0094629570381567548,
         0.0068904144427692788, 0.0025861779801686796, 0.0025861779801686796},
        {4, 0.0055388756927398754, 0.0044360451821522538, 0.018344137658982067,
         0.013280864776894351, 0, 0.011635528346628864},
        {5, 0.0060441826040388011, 0.0046542113386515444, 0.019953113063164336,
         0.014226251455057945, 0, 0.011635528346628864},
        {6, 0.0082189985451748392, 0.0054723344255238867, 0.026452646475539052,
         0.018480491506794122, 0, 0.01454441043328608},
        {7, 0.0011462876754300365, 0.0018180513041607595, 0.0018362318172023672,
         0.001572614378099057, 0.0028929741377458108, 0.0028929741377458108},
        {8, 0.0012034296940145982, 0.0019907661780560319, 0.0025270913127834558,
         0.0019816759215352279, 0.0022339305399875346, 0.0022339305399875346},
    };
    for (const auto& c : cases)
    {
        // Kept const as the untouched starting point. The solvers work on the copy s, which is
        // restored from b before each one, because a solver may leave another sight angle behind.
        const Ballistics b = Make(PROBLEMS[c.iProblem]);
        SCOPED_TRACE(testing::Message() << "problem " << c.iProblem);
        Ballistics s = b;
        EXPECT_DOUBLE_EQ(s.SetZeroRange(100 * YARD), c.dZero);
        s = b;
        EXPECT_DOUBLE_EQ(s.SetMidrangeHeight(3 * 0.0254), c.dMidrangeHeight);
        s = b;
        EXPECT_DOUBLE_EQ(s.SetMidrangeDistance(150 * YARD), c.dMidrangeDistance);
        s = b;
        EXPECT_DOUBLE_EQ(s.SetPointBlankRange(250 * YARD), c.dPointBlank);
        s = b;
        EXPECT_DOUBLE_EQ(s.SetNearZero(20 * YARD), c.dNearZero);
        // Has to follow SetNearZero with no reset between, since it reads the angle that call left
        // set.
        EXPECT_DOUBLE_EQ(s.GetSightAngle(), c.dNearZeroSet);
    }
}

TEST(AuditEngine, Fits)
{
    // The measurements are the model's own: heights at 100 and 300 yd and the velocity at
    // 300 yd. Columns: BC from drops, MV from drops, BC from velocity, MV from chrono,
    // SightAngleForHeight at 100 yd (returned, and the angle left set).
    struct Case
    {
        int iProblem;
        // dAngle and dAngleSet can differ by one last search step: for problem 0 they are
        // 0.0029081719 and 0.0029134982, 0.0000053263 rad apart, on either side of the true
        // 0.0029088821. Problem 8 ends with both the same.
        double dBCDrops, dMVDrops, dBCVelocity, dMVChrono, dAngle, dAngleSet;
    } const cases[] = {
        {0, 0.457611083984375, 762.72553710937484, 0.461883544921875, 761.98577880859375,
         0.0029081719103665276, 0.0029134982325466859},
        {1, 0.45501708984375, 913.26518554687482, 0.461883544921875, 914.3829345703125,
         0.0029081719103665276, 0.0029134982325466859},
        {2, 0.299530029296875, 426.87626953124999, 0.29998779296875, 426.7120361328125,
         0.0058163438207330552, 0.0058216701429132135},
        {3, 0.299530029296875, 426.87626953124999, 0.29998779296875, 426.7120361328125,
         0.0058163438207330552, 0.0058216701429132135},
        {4, 0.14984130859375, 304.72558593749994, 0.149993896484375, 304.7943115234375,
         0.01163268764146611, 0.01163801396364627},
        {5, 0.14984130859375, 289.48930664062493, 0.149993896484375, 289.5355224609375,
         0.01163268764146611, 0.01163801396364627},
        {6, 0.19989013671875, 243.78046874999998, 0.19989013671875, 243.83544921875,
         0.014540859551832638, 0.014546185874012798},
        {7, 0.598297119140625, 883.70419921874986, 0.5999755859375, 883.90350341796875,
         0.0023222764705490952, 0.0023276027927292536},
        {8, 0.463714599609375, 762.20463867187493, 0.461883544921875, 761.98577880859375,
         0.0034887410280038016, 0.0034887410280038016},
    };
    for (const auto& c : cases)
    {
        const Ballistics b = Make(PROBLEMS[c.iProblem]);
        SCOPED_TRACE(testing::Message() << "problem " << c.iProblem);
        Ballistics m = b;
        m.CalcAtRange(100 * YARD);
        // Read before the next CalcAtRange, which replaces the height with the one at 300 yd.
        const double h1 = m.Height().meters();
        m.CalcAtRange(300 * YARD);
        const double h2 = m.Height().meters();
        // Belongs to 300 yd, the last range evaluated, and is therefore paired with 300 * YARD in
        // both velocity fits below.
        const double v2 = m.GetVelocity();

        Ballistics f = b;
        EXPECT_DOUBLE_EQ(f.SolveBCFromDrops(100 * YARD, h1, 300 * YARD, h2), c.dBCDrops);
        f = b;
        EXPECT_DOUBLE_EQ(f.SolveMVFromDrops(100 * YARD, h1, 300 * YARD, h2), c.dMVDrops);
        f = b;
        EXPECT_DOUBLE_EQ(f.SolveBCFromVelocity(300 * YARD, v2), c.dBCVelocity);
        f = b;
        EXPECT_DOUBLE_EQ(f.SolveMVFromChrono(300 * YARD, v2), c.dMVChrono);
        f = b;
        // SightAngleForHeight takes a height but no range, so the range must be set first, and the
        // assignment above has just discarded any earlier one.
        f.CalcAtRange(100 * YARD);
        EXPECT_DOUBLE_EQ(f.SightAngleForHeight(h1), c.dAngle);
        EXPECT_DOUBLE_EQ(f.GetSightAngle(), c.dAngleSet);
    }
}

TEST(AuditEngine, DropFitsLeaveTheZoneConstantsOfTheirLastProbe)
{
    // The fits store the value without a final Recalculate: the first zone keeps the
    // constants of the last probe while the later zones are rebuilt from the records. In
    // both fits below the last probe overshot, so its value differs from the one stored.
    struct Case
    {
        // Selects the fit: true solves for the BC, false for the muzzle velocity. dResult is in
        // the matching unit, a BC or metres per second.
        bool bFitBC;
        double dResult;
        double dYards;
        double dVelocity, dTime, dDrop;
    } const cases[] = {
        {true, 0.4144287109375, 500, 466.03095535150271, 0.7672225403863715, 2.4665387259177742},
        {true, 0.4144287109375, 2500, 137.92507927835646, 9.095215177015934, 277.11825813548586},
        {false, 751.65644531249995, 500, 484.78152156244488, 0.75739685963986358,
         2.4434900034171352},
        {false, 751.65644531249995, 2500, 155.32099705331049, 8.4343514595082887,
         242.25597756850414},
    };
    Ballistics b;
    b.CalcAtRange(100 * YARD);
    // The extra 5 mm keeps the model's own inputs from being the answer. A higher first point with
    // the second unchanged asks for more fall between them, so the fits settle lower: a BC of
    // 0.4144 instead of 0.462, and 751.66 m/s instead of 762.
    const double h1 = b.Height().meters() + 0.005;
    b.CalcAtRange(300 * YARD);
    const double h2 = b.Height().meters();
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.bFitBC << " at " << c.dYards);
        // Each row repeats its fit on a fresh copy, so the results at 500 and at 2500 yd both
        // start from the state straight after a fit.
        Ballistics f = b;
        EXPECT_DOUBLE_EQ(c.bFitBC ? f.SolveBCFromDrops(100 * YARD, h1, 300 * YARD, h2)
                                  : f.SolveMVFromDrops(100 * YARD, h1, 300 * YARD, h2),
                         c.dResult);
        // Must come directly after the fit. Setting a record or otherwise rebuilding the zones in
        // between would replace the leftover constants that this test is about.
        EXPECT_TRUE(f.CalcAtRange(c.dYards * YARD));
        EXPECT_DOUBLE_EQ(f.GetVelocity(), c.dVelocity);
        EXPECT_DOUBLE_EQ(f.GetTime(), c.dTime);
        EXPECT_DOUBLE_EQ(f.GetDrop(), c.dDrop);
    }
}

TEST(AuditEngine, WhatFailedFitsAndSolversLeaveBehind)
{
    // Failed fits keep the last value tried and the angle last applied; a fit that aborts
    // because the first height is out of reach keeps its first probe.
    enum Op
    {
        // Asks for 800 m/s at 300 yd from a muzzle velocity of 762, which no BC can give. The
        // search climbs to 9.999847412109375, which is 10 * (1 - 1 / 65536), the last of 16
        // halvings towards 10.
        BC_VELOCITY_TOO_HIGH,
        // A height of 20 m at 100 yd needs a sight angle of more than 12 degrees, but the angle
        // search ends just below 10 (0.174528 rad). The fit stops there with its first probe
        // stored: a BC of 5 here, 1066.8 m/s (3500 ft/s) in the velocity fit.
        BC_DROPS_OUT_OF_REACH,
        MV_DROPS_OUT_OF_REACH,
        BC_DROPS_TOO_HIGH,
        // The one row whose fit succeeds: -50 m at 300 yd is met by a very slow bullet, so the
        // result is not 0 and equals the muzzle velocity stored.
        MV_DROPS_SLOW,
        ANGLE_OUT_OF_REACH,
        NEAR_ZERO_TOO_CLOSE,
    };
    struct Case
    {
        Op op;
        // What the engine holds afterwards. dRange, in metres, tells how far a fit got: 91.44 if
        // it gave up at the first height, 274.32 if it went on to the second.
        double dResult, dBC, dMV, dRange, dAngle;
    } const cases[] = {
        {BC_VELOCITY_TOO_HIGH, 0, 9.999847412109375, 762, 274.31999999999999,
         0.0029088820866572159},
        {BC_DROPS_OUT_OF_REACH, 0, 5, 762, 91.439999999999998, 0.17452759887725278},
        {MV_DROPS_OUT_OF_REACH, 0, 0.462, 1066.8, 91.439999999999998, 0.17452759887725278},
        {BC_DROPS_TOO_HIGH, 0, 9.999847412109375, 762, 274.31999999999999, 0.0011877698461753401},
        {MV_DROPS_SLOW, 74.228027343749986, 0.462, 74.228027343749986, 274.31999999999999,
         0.083458142240903144},
        {ANGLE_OUT_OF_REACH, 0, 0.462, 762, 91.439999999999998, 0.17452759887725278},
        {NEAR_ZERO_TOO_CLOSE, 0, 0.462, 762, 0, 0.0029088820866572159},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "case " << c.op);
        Ballistics b;
        // Neither a result nor the 0 that reports failure. An Op added without a case in the
        // switch would leave -1 here and fail the first comparison.
        double r = -1;
        switch (c.op)
        {
        case BC_VELOCITY_TOO_HIGH:
            r = b.SolveBCFromVelocity(300 * YARD, 800);
            break;
        case BC_DROPS_OUT_OF_REACH:
            r = b.SolveBCFromDrops(100 * YARD, 20, 300 * YARD, 0);
            break;
        case MV_DROPS_OUT_OF_REACH:
            r = b.SolveMVFromDrops(100 * YARD, 20, 300 * YARD, 0);
            break;
        case BC_DROPS_TOO_HIGH:
            r = b.SolveBCFromDrops(100 * YARD, 0, 300 * YARD, 5);
            break;
        case MV_DROPS_SLOW:
            r = b.SolveMVFromDrops(100 * YARD, 0, 300 * YARD, -50);
            break;
        case ANGLE_OUT_OF_REACH:
            // Supplies the 100 yd at which the height of 50 m is wanted; that would take nearly 29
            // degrees, far beyond the search.
            b.CalcAtRange(100 * YARD);
            r = b.SightAngleForHeight(50);
            break;
        case NEAR_ZERO_TOO_CLOSE:
            r = b.SetNearZero(1 * YARD);
            break;
        }
        EXPECT_DOUBLE_EQ(r, c.dResult);
        EXPECT_DOUBLE_EQ(b.GetCartridge().GetBC(), c.dBC);
        EXPECT_DOUBLE_EQ(b.GetCartridge().GetMuzzleVelocity(), c.dMV);
        EXPECT_DOUBLE_EQ(b.GetRange(), c.dRange);
        EXPECT_DOUBLE_EQ(b.GetSightAngle(), c.dAngle);
    }
}
