// The terminal program: prints the trajectory of the default cartridge, firearm and
// conditions, in the units a shooter reads (yards, ft/s, inches, seconds, foot-pounds).

#include "app/HeadlessReport.h"
#include "engine/Ballistics.h"

#include <cstdio>
#include <cstring>
#include <iostream>

namespace
{
// Goes to standard output for --help and to the error stream after an unknown option.
const char* const USAGE =
    "Usage: kivra [--help]\n"
    "       kivra --report [FILE.kvd]\n"
    "\n"
    "Prints the trajectory of the default cartridge, firearm and conditions: velocity,\n"
    "drop, height above the line of sight, wind drift, time of flight and energy from\n"
    "100 to 1000 yards, followed by the sight-in figures (midrange height and distance,\n"
    "far zero, near zero and point-blank range).\n";

// Goes from metres to inches, feet and yards: 91.44 m is 3600 in, 300 ft and 100 yd.
double Yards(double metres)
{
    return metres / 0.0254 / 12 / 3;
}

double Inches(double metres)
{
    return metres / 0.0254;
}

// Takes the records by reference and only reads them. The sight angle is asked of b, whereas the
// sight height comes from the firearm record.
void PrintRecords(const Ballistics& b)
{
    const Cartridge& c = b.GetCartridge();
    const Firearm& f = b.GetFirearm();
    const Conditions& k = b.GetConditions();
    std::printf("Cartridge:  %s, %.1f gr, BC %.3f, %.0f ft/s\n", c.GetName(),
                Mass(c.GetMass()).grains(), c.GetBC(), Velocity(c.GetMuzzleVelocity()).fps());
    std::printf("Firearm:    %s, sight height %.2f in, sight angle %.2f moa\n", f.GetName(),
                Inches(f.GetSightHeight()), Angle(b.GetSightAngle()).moa());
    std::printf("Conditions: %s, %.0f F, %.2f inHg, altitude %.0f ft, wind %.0f mph at %.0f deg\n",
                k.GetName(), k.GetTemperature().fahrenheit(), Pressure(k.GetBarometer()).inHg(),
                Length(k.GetAltitude()).feet(), Velocity(k.GetWindSpeed()).mph(),
                Angle(k.GetWindDirection()).degrees());
    std::printf("\n");
}

// Works on its own copy, because CalcAtRange leaves its results in the object for the getters to
// read; the caller's object stays as it was.
void PrintTable(Ballistics b)
{
    std::printf("%8s %10s %10s %10s %10s %8s %10s\n", "Range", "Velocity", "Drop", "Height",
                "Windage", "Time", "Energy");
    std::printf("%8s %10s %10s %10s %10s %8s %10s\n", "(yds)", "(ft/s)", "(in)", "(in)", "(in)",
                "(s)", "(ft-lbs)");
    // Prints ten rows, 100 to 1000 yards with both ends included.
    for (int yards = 100; yards <= 1000; yards += 100)
    {
        const double range = Length(yards, LengthUnit::Yard).meters();
        // Must succeed before the getters below are read, as they give the values for this range.
        // On failure the row gets a message and the loop goes on to the next range.
        if (!b.CalcAtRange(range))
        {
            std::printf("%8d  Unable to calculate ballistics for this range.\n", yards);
            continue;
        }
        // The factor 0.7376 turns joules into foot-pounds: 1000 J prints as 738.
        std::printf("%8d %10.0f %10.2f %10.2f %10.2f %8.3f %10.0f\n", yards,
                    Velocity(b.GetVelocity()).fps(), Inches(b.GetDrop()), b.Height().inches(),
                    b.Windage().inches(), b.GetTime(), b.Energy() * 0.7376);
    }
    std::printf("\n");
}

// Also takes a copy, so the sight-in calculations cannot alter the caller's object.
void PrintSighting(Ballistics b)
{
    const double height = b.MidrangeHeight();
    const double distance = b.MidrangeDistance();
    std::printf("Midrange height:   %8.2f in at %.1f yds\n", Inches(height), Yards(distance));
    std::printf("Far zero:          %8.1f yds\n", Yards(b.FarZero()));
    std::printf("Near zero:         %8.1f yds\n", Yards(b.NearZero()));
    // The size shown is twice the midrange height: a height of 2 in prints as 4.00 in.
    std::printf("Point blank range: %8.1f yds (size %.2f in)\n", Yards(b.PointBlankRange()),
                Inches(2 * height));
}
} // namespace

int main(int argc, char** argv)
{
    // Accepted only as the first argument and with at most one file. With more arguments it falls
    // through to the loop, which rejects --report as unknown and returns 2. Without a file the
    // null path asks for a new document.
    if (argc > 1 && std::strcmp(argv[1], "--report") == 0 && argc <= 3)
        return RunReportCommand(argc > 2 ? argv[2] : nullptr, std::cout, std::cerr);
    // The first argument decides the outcome, as both branches return: "kivra x --help" reports x
    // as unknown. The body is skipped when there are no arguments, and the default trajectory is
    // printed.
    for (int i = 1; i < argc; ++i)
    {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0)
        {
            std::fputs(USAGE, stdout);
            return 0;
        }
        std::fprintf(stderr, "kivra: unknown option '%s'\n\n%s", argv[i], USAGE);
        return 2;
    }

    // Constructed without arguments, it supplies the default records. It can be const because the
    // two calculating functions take copies.
    const Ballistics b;
    PrintRecords(b);
    PrintTable(b);
    PrintSighting(b);
    return 0;
}
