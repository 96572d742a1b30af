/*
 * Feeds argument lists to ParseCommandLine and checks whether each is accepted, which fields of
 * the CommandLine it fills and that a refusal explains itself. The first two tests and the third
 * are table-driven: a row holds the arguments, the expected verdict and the expected fields, and a
 * loop parses it into a fresh CommandLine. The fields are compared for accepted rows, while a
 * refused row needs a non-empty error. Each test also looks for its options in the help text, so
 * renaming an option means changing the rows and the help together.
 */
#include "gui/CommandLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Takes the arguments by value because the parser wants writable char pointers; the copies live in
// this frame, so the pointers stay valid until the call returns.
bool Parse(std::vector<std::string> args, CommandLine& cmd, std::string& error)
{
    // The program name fills argv[0], which the rows leave out. It has to go in before the
    // pointers are collected: inserting moves the strings, and a pointer taken earlier could then
    // dangle.
    args.insert(args.begin(), "kivra");
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    return ParseCommandLine(static_cast<int>(argv.size()), argv.data(), cmd, error);
}
} // namespace

TEST(CommandLine, CommandsAndTheirArguments)
{
    struct Case
    {
        std::vector<std::string> args;
        bool ok;
        // For a refused row this and the fields below are only filler, because the loop moves on
        // before comparing them.
        CommandLine::Command command;
        std::vector<std::string> files;
        std::string output;
        // The code ViewModeCode gives for the mode, or -1 when the command line names none:
        // "graph" is 0 and "target" is 2.
        int iMode;
        // The first number of --size, so "800x600" gives 800; 0 when no size is given.
        int iWidth;
    };
    // Many refused rows sit one step from an accepted one, to pin which option goes with which
    // command: --mode graph passes with --export-csv but not with --export-dopecard, and the range
    // 100:50:600 passes while 600:50:100, which starts above its end, does not.
    const Case cases[] = {
        {{}, true, CommandLine::Open, {}, "", -1, 0},
        {{"a.kvd", "b.kvd"}, true, CommandLine::Open, {"a.kvd", "b.kvd"}, "", -1, 0},
        {{"--help"}, true, CommandLine::Help, {}, "", -1, 0},
        {{"--report", "a.kvd"}, true, CommandLine::Report, {"a.kvd"}, "", -1, 0},
        {{"--report"}, true, CommandLine::Report, {}, "", -1, 0},
        {{"--print", "a.kvd"}, true, CommandLine::Print, {"a.kvd"}, "", -1, 0},
        {{"--print-to", "lp0", "a.kvd"}, true, CommandLine::PrintTo, {"a.kvd"}, "", -1, 0},
        {{"--export-pdf", "a.kvd", "o.pdf", "--mode", "graph"},
         true,
         CommandLine::ExportPdf,
         {"a.kvd"},
         "o.pdf",
         0,
         0},
        {{"--export-png", "a.kvd", "o.png", "--mode", "target", "--size", "800x600"},
         true,
         CommandLine::ExportPng,
         {"a.kvd"},
         "o.png",
         2,
         800},
        {{"--export-png", "a.kvd"}, false, CommandLine::Open, {}, "", -1, 0},
        {{"--export-csv", "a.kvd", "o.csv", "--mode", "graph"},
         true,
         CommandLine::ExportCsv,
         {"a.kvd"},
         "o.csv",
         0,
         0},
        {{"--export-csv", "a.kvd"}, false, CommandLine::Open, {}, "", -1, 0},
        {{"--export-dopecard", "a.kvd", "o.pdf", "--card", "4x6", "--ranges", "100:50:600"},
         true,
         CommandLine::ExportDopeCard,
         {"a.kvd"},
         "o.pdf",
         -1,
         0},
        {{"--export-dopecard", "a.kvd", "o.pdf", "--card", "a5"},
         false,
         CommandLine::Open,
         {},
         "",
         -1,
         0},
        {{"--export-dopecard", "a.kvd", "o.pdf", "--ranges", "600:50:100"},
         false,
         CommandLine::Open,
         {},
         "",
         -1,
         0},
        {{"--export-dopecard", "a.kvd", "o.pdf", "--mode", "graph"},
         false,
         CommandLine::Open,
         {},
         "",
         -1,
         0},
        {{"--export-csv", "a.kvd", "o.csv", "--size", "800x600"},
         false,
         CommandLine::Open,
         {},
         "",
         -1,
         0},
        {{"--export-png", "a.kvd", "o.png", "--size", "5x5"},
         false,
         CommandLine::Open,
         {},
         "",
         -1,
         0},
        {{"--export-pdf", "a.kvd", "o.pdf", "--mode", "pie"},
         false,
         CommandLine::Open,
         {},
         "",
         -1,
         0},
        {{"--print", "a.kvd", "--size", "800x600"}, false, CommandLine::Open, {}, "", -1, 0},
        {{"--list-records"}, true, CommandLine::ListRecords, {}, "", -1, 0},
        {{"--list-records", "a.kvd"}, false, CommandLine::Open, {}, "", -1, 0},
        {{"--frobnicate"}, false, CommandLine::Open, {}, "", -1, 0},
    };
    for (const Case& c : cases)
    {
        CommandLine cmd;
        std::string error;
        // The row with no arguments has no first element to read, hence the substitute label.
        const std::string what = c.args.empty() ? "(none)" : c.args[0];
        // A wrong verdict ends the whole test, since comparing the fields would then mean nothing.
        // The parse runs before the message is built, so the message shows the error it left.
        ASSERT_EQ(Parse(c.args, cmd, error), c.ok) << what << ": " << error;
        if (!c.ok)
        {
            EXPECT_FALSE(error.empty()) << what;
            continue;
        }
        EXPECT_EQ(cmd.command, c.command) << what;
        EXPECT_EQ(cmd.files, c.files) << what;
        EXPECT_EQ(cmd.output, c.output) << what;
        // The mode is optional; an absent one maps to -1, which the accepted rows use for "none".
        EXPECT_EQ(cmd.mode ? ViewModeCode(*cmd.mode) : -1, c.iMode) << what;
        EXPECT_EQ(cmd.iWidth, c.iWidth) << what;
    }
    // The table has no printer column, so the printer is checked here: the argument after
    // --print-to is its name, and the next one is the file.
    CommandLine cmd;
    std::string error;
    Parse({"--print-to", "lp0", "a.kvd"}, cmd, error);
    EXPECT_EQ(cmd.printer, "lp0");
    // A picture's scale: whole numbers from 1 to 4, for the picture alone.
    EXPECT_EQ(cmd.iScale, 1);
    ASSERT_TRUE(Parse({"--export-png", "a.kvd", "o.png", "--scale", "2"}, cmd, error)) << error;
    EXPECT_EQ(cmd.iScale, 2);
    // 0 and 5 lie just outside the range of 1 to 4, and 1.5 lies inside it but is not whole.
    for (const char* szBad : {"0", "5", "1.5", "x", ""})
    {
        CommandLine refused;
        EXPECT_FALSE(Parse({"--export-png", "a.kvd", "o.png", "--scale", szBad}, refused, error))
            << szBad;
        // The exact wording is compared, so a change to this message must be made here as well.
        EXPECT_EQ(error, "--scale takes a whole number from 1 to 4") << szBad;
    }
    EXPECT_FALSE(Parse({"--export-pdf", "a.kvd", "o.pdf", "--scale", "2"}, cmd, error));
    const std::string help = CommandLineHelp();
    // "--print " keeps its trailing space because a bare "--print" would also be found inside
    // "--print-to".
    for (const char* szOption :
         {"--report", "--print ", "--print-to", "--export-pdf", "--export-png", "--export-csv",
          "--mode", "--size", "--list-records", "--help"})
        EXPECT_NE(help.find(szOption), std::string::npos) << szOption;
}

TEST(CommandLine, DragModelOverride)
{
    struct Case
    {
        std::vector<std::string> args;
        bool ok;
        std::vector<std::string> files;
        int iDrag; // -1: none
    };
    // The last column is the numeric value of DragModel, which does not follow the table names: g7
    // is 2 and g2 is 3. Reordering the enum breaks these rows. Names are case-sensitive, so "G7"
    // is refused, and the word after --drag is never counted as a file: "--drag g1 a.kvd" leaves
    // one file.
    const Case cases[] = {
        {{"--report", "a.kvd", "--drag", "g7"}, true, {"a.kvd"}, 2},
        {{"--report", "--drag", "g1", "a.kvd"}, true, {"a.kvd"}, 1},
        {{"--report", "--drag", "zone"}, true, {}, 0},
        {{"--report", "a.kvd"}, true, {"a.kvd"}, -1},
        {{"--report", "a.kvd", "b.kvd"}, false, {}, -1},
        {{"--report", "a.kvd", "--drag"}, false, {}, -1},
        {{"--report", "--drag", "G7"}, false, {}, -1},
        {{"--export-pdf", "a.kvd", "o.pdf", "--drag", "g1", "--mode", "graph"}, true, {"a.kvd"}, 1},
        {{"--export-png", "a.kvd", "o.png", "--size", "800x600", "--drag", "zone"},
         true,
         {"a.kvd"},
         0},
        {{"--export-png", "a.kvd", "o.png", "--drag", "g2"}, true, {"a.kvd"}, 3},
        {{"--report", "--drag", "ra4"}, true, {}, 9},
        {{"--report", "--drag", "g9"}, false, {}, -1},
        {{"--print", "a.kvd", "--drag", "g7"}, false, {}, -1},
    };
    for (const Case& c : cases)
    {
        CommandLine cmd;
        std::string error;
        // First and last argument together tell apart rows that share a command; both reads need a
        // non-empty row, which every row here is.
        const std::string what = c.args[0] + " " + c.args.back();
        ASSERT_EQ(Parse(c.args, cmd, error), c.ok) << what << ": " << error;
        if (!c.ok)
        {
            EXPECT_FALSE(error.empty()) << what;
            continue;
        }
        EXPECT_EQ(cmd.files, c.files) << what;
        EXPECT_EQ(cmd.drag ? static_cast<int>(*cmd.drag) : -1, c.iDrag) << what;
    }
    EXPECT_NE(std::string(CommandLineHelp()).find("--drag"), std::string::npos);
}

TEST(CommandLine, UnitsOfTheReportAndTheExports)
{
    // Units have no "not given" state: a command line without --units and one asking for customary
    // give the same value, so only the metric rows show that the option takes effect.
    const struct
    {
        std::vector<std::string> args;
        bool ok;
        UnitSystem units;
    } cases[] = {
        {{"--report", "a.kvd"}, true, UnitSystem::Customary},
        {{"--report", "--units", "metric", "a.kvd"}, true, UnitSystem::Metric},
        {{"--report", "a.kvd", "--units", "customary"}, true, UnitSystem::Customary},
        {{"--export-pdf", "a.kvd", "o.pdf", "--units", "metric", "--mode", "graph"},
         true,
         UnitSystem::Metric},
        {{"--export-png", "a.kvd", "o.png", "--units", "metric"}, true, UnitSystem::Metric},
        {{"--report", "a.kvd", "--units"}, false, UnitSystem::Customary},
        {{"--report", "--units", "imperial"}, false, UnitSystem::Customary},
        {{"--print", "a.kvd", "--units", "metric"}, false, UnitSystem::Customary},
    };
    for (const auto& c : cases)
    {
        CommandLine cmd;
        std::string error;
        const std::string what = c.args[0] + " " + c.args.back();
        ASSERT_EQ(Parse(c.args, cmd, error), c.ok) << what << ": " << error;
        if (c.ok)
            EXPECT_EQ(cmd.units, c.units) << what;
        else
            EXPECT_FALSE(error.empty()) << what;
    }
    EXPECT_NE(std::string(CommandLineHelp()).find("--units"), std::string::npos);
}
