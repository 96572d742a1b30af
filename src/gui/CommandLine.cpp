/*
 * Turns the program's arguments into a CommandLine, or into one error text, and supplies the help
 * text. The first argument alone decides the command; what follows is read left to right against
 * the options which that command accepts. Without a command word the arguments are files to open.
 * One index is shared by the loops and by the lambdas that fetch option values, so a fetched value
 * is not read again as an option. The commands are only recorded here, not run.
 */
#include "gui/CommandLine.h"

#include "document/CommandSettings.h"

#include "platform/NumberText.h"

#include <cstring>

namespace
{
// Matches the exact lower-case words, so "Graph" is refused. The optional is written on a match
// alone and otherwise keeps what it held.
bool ParseMode(const char* sz, std::optional<ViewMode>& mode)
{
    if (std::strcmp(sz, "table") == 0)
        mode = ViewMode::Table;
    else if (std::strcmp(sz, "graph") == 0)
        mode = ViewMode::Graph;
    else if (std::strcmp(sz, "target") == 0)
        mode = ViewMode::Target;
    else
        return false;
    return true;
}

bool ParseDrag(const char* sz, std::optional<DragModel>& drag)
{
    // Zone is just a starting value for the lookup, not a default for the user: the optional is
    // assigned after the lookup has succeeded, so a bad word never makes a model look given.
    DragModel model = DragModel::Zone;
    if (!DragModelFromKeyword(sz, model))
        return false;
    drag = model;
    return true;
}

// WIDTHxHEIGHT, each a whole number of 100 to 10000 pixels.
bool ParseSize(const char* sz, int& w, int& h)
{
    const std::string_view text(sz);
    const std::size_t x = text.find_first_of("xX");
    long long width = 0;
    long long height = 0;
    if (x == std::string_view::npos || !ParseInteger(text.substr(0, x), width) ||
        !ParseInteger(text.substr(x + 1), height))
        return false;
    // The limits are tested on the long long values, before the casts to int, so a huge number
    // cannot wrap into the accepted range. The caller's width and height are written only when
    // both have passed.
    if (width < 100 || height < 100 || width > 10000 || height > 10000)
        return false;
    w = static_cast<int>(width);
    h = static_cast<int>(height);
    return true;
}
bool ParseCardPaper(const char* sz, DopeCardPaper& paper)
{
    if (std::strcmp(sz, "a6") == 0)
        paper = DopeCardPaper::A6;
    else if (std::strcmp(sz, "4x6") == 0)
        paper = DopeCardPaper::Card4x6;
    else if (std::strcmp(sz, "page") == 0)
        paper = DopeCardPaper::PageOfFour;
    else
        return false;
    return true;
}

// FIRST:STEP:LAST, three numbers; checked again once the units are known.
bool ParseCardRanges(const char* sz, DopeCardSettings& ranges)
{
    const std::string_view text(sz);
    const std::size_t a = text.find(':');
    // For 100:50:600 the colons are at 3 and 6, which gives 100, then two characters from index 4
    // for 50, then 600 from index 7. Without a first colon the second search is skipped, since
    // npos + 1 would wrap to 0 and search from the start.
    const std::size_t b = a == std::string_view::npos ? a : text.find(':', a + 1);
    if (b == std::string_view::npos)
        return false;
    // The numbers are stored as they are read, so the settings may be half filled after a false.
    // The check comes last because it needs all three values; a result that tests true means
    // refusal.
    return ParseNumber(text.substr(0, a), ranges.dFirst) &&
           ParseNumber(text.substr(a + 1, b - a - 1), ranges.dStep) &&
           ParseNumber(text.substr(b + 1), ranges.dLast) && !CheckDopeCardSettings(ranges);
}
} // namespace

// Returns true with cmd filled, or false with error set and cmd perhaps partly filled. cmd has to
// arrive with its default values, because files and settings are appended to it and a plain file
// list does not set the command.
bool ParseCommandLine(int argc, char** argv, CommandLine& cmd, std::string& error)
{
    int i = 1;
    // Hands out the argument after argv[i] and steps onto it, so i always stands on the argument
    // last consumed. When none is left it returns nullptr with i unmoved, and the message names
    // argv[i], as in "--drag needs ...".
    auto next = [&](const char* szWhat) -> const char*
    {
        if (i + 1 >= argc)
        {
            error = std::string(argv[i]) + " needs " + szWhat;
            return nullptr;
        }
        return argv[++i];
    };
    auto units = [&]() -> bool
    {
        const char* szValue = next("customary or metric");
        if (!szValue)
            return false;
        if (!ParseUnitSystemWord(szValue, &cmd.units))
        {
            error = "unknown units " + std::string(szValue);
            return false;
        }
        return true;
    };
    auto set = [&]() -> bool
    {
        const char* szValue = next("KEY=VALUE");
        if (!szValue)
            return false;
        // The text is stored unread: neither key nor value is checked here, and repeated settings
        // keep their order.
        cmd.settings.push_back(szValue);
        return true;
    };
    // Commands are looked for in the first argument only. Further on a command word has no such
    // meaning: after a file name, --help ends in the unknown option error of the last loop.
    if (argc > 1)
    {
        const char* szArg = argv[1];
        if (!std::strcmp(szArg, "--help") || !std::strcmp(szArg, "-h"))
        {
            cmd.command = CommandLine::Help;
            return true;
        }
        if (!std::strcmp(szArg, "--list-records"))
        {
            cmd.command = CommandLine::ListRecords;
            if (argc > 2)
            {
                error = "--list-records takes no file";
                return false;
            }
            return true;
        }
        if (!std::strcmp(szArg, "--report"))
        {
            cmd.command = CommandLine::Report;
            // The file may stand before, between or after the options. Without one, files stays
            // empty and parsing still succeeds, as the report is then made of a new document.
            for (i = 2; i < argc; ++i)
            {
                if (!std::strcmp(argv[i], "--drag"))
                {
                    const char* szValue =
                        next("zone, g1, g7, g2, g5, g6, g8, gi, gs, ra4 or curve");
                    if (!szValue)
                        return false;
                    if (!ParseDrag(szValue, cmd.drag))
                    {
                        error = "unknown drag model " + std::string(szValue);
                        return false;
                    }
                }
                else if (!std::strcmp(argv[i], "--units"))
                {
                    if (!units())
                        return false;
                }
                else if (!std::strcmp(argv[i], "--set"))
                {
                    if (!set())
                        return false;
                }
                else if (cmd.files.empty())
                    cmd.files.push_back(argv[i]);
                else
                {
                    error = "--report takes one file";
                    return false;
                }
            }
            return true;
        }
        if (!std::strcmp(szArg, "--print") || !std::strcmp(szArg, "--print-to") ||
            !std::strcmp(szArg, "--export-pdf") || !std::strcmp(szArg, "--export-png") ||
            !std::strcmp(szArg, "--export-csv") || !std::strcmp(szArg, "--export-dopecard"))
        {
            const std::string option = szArg;
            const char* szValue = nullptr;
            // The fixed arguments come in a set order: --print-to reads the printer, then the
            // file; an export reads its file, then the output.
            if (option == "--print-to")
            {
                if (!(szValue = next("a printer and a file")))
                    return false;
                cmd.printer = szValue;
            }
            if (!(szValue = next("a file")))
                return false;
            cmd.files.push_back(szValue);
            if (option.starts_with("--export-"))
            {
                if (!(szValue = next("an output file")))
                    return false;
                cmd.output = szValue;
            }
            // Set before the options are read, because their tests depend on it. The last branch
            // stands for --export-dopecard without naming it: the condition above lets six words
            // in and five are ruled out here, so a new word there needs its own branch.
            cmd.command = option == "--print"        ? CommandLine::Print
                          : option == "--print-to"   ? CommandLine::PrintTo
                          : option == "--export-pdf" ? CommandLine::ExportPdf
                          : option == "--export-png" ? CommandLine::ExportPng
                          : option == "--export-csv" ? CommandLine::ExportCsv
                                                     : CommandLine::ExportDopeCard;
            // i still stands on the last fixed argument, hence the step before the loop. For
            // --export-png a.kvd b.png --scale 2 it goes from 3 to 4, the option, and next moves
            // it to 5, the value; the loop's own step then ends it at 6.
            for (++i; i < argc; ++i)
            {
                const std::string extra = argv[i];
                // The range tests rest on the order of CommandLine::Command: ExportPdf, ExportPng,
                // ExportCsv, ExportDopeCard. An enumerator put among them would change which
                // commands take which options. An option the command does not take falls through
                // to the "unexpected" error, so the print commands accept none.
                if (extra == "--mode" && cmd.command >= CommandLine::ExportPdf &&
                    cmd.command <= CommandLine::ExportCsv)
                {
                    if (!(szValue = next("table, graph or target")))
                        return false;
                    if (!ParseMode(szValue, cmd.mode))
                    {
                        error = "unknown mode " + std::string(szValue);
                        return false;
                    }
                }
                else if (extra == "--drag" && cmd.command >= CommandLine::ExportPdf)
                {
                    if (!(szValue = next("zone, g1, g7, g2, g5, g6, g8, gi, gs, ra4 or curve")))
                        return false;
                    if (!ParseDrag(szValue, cmd.drag))
                    {
                        error = "unknown drag model " + std::string(szValue);
                        return false;
                    }
                }
                else if (extra == "--units" && cmd.command >= CommandLine::ExportPdf)
                {
                    if (!units())
                        return false;
                }
                else if (extra == "--set" && cmd.command >= CommandLine::ExportPdf)
                {
                    if (!set())
                        return false;
                }
                else if (extra == "--card" && cmd.command == CommandLine::ExportDopeCard)
                {
                    if (!(szValue = next("a6, 4x6 or page")) ||
                        !ParseCardPaper(szValue, cmd.cardPaper))
                    {
                        // Replaces the text that next may have set, so a missing and a wrong value
                        // give the same message.
                        error = "--card takes a6, 4x6 or page";
                        return false;
                    }
                }
                else if (extra == "--ranges" && cmd.command == CommandLine::ExportDopeCard)
                {
                    // Read into a local so that cmd.cardRanges stays none until the text has
                    // passed; its presence is what tells given ranges from the default ones.
                    DopeCardSettings ranges;
                    if (!(szValue = next("FIRST:STEP:LAST")) || !ParseCardRanges(szValue, ranges))
                    {
                        error = "--ranges takes FIRST:STEP:LAST, a step above 0 and a last range "
                                "not before the first";
                        return false;
                    }
                    cmd.cardRanges = ranges;
                }
                else if (extra == "--size" && cmd.command == CommandLine::ExportPng)
                {
                    if (!(szValue = next("WIDTHxHEIGHT")) ||
                        !ParseSize(szValue, cmd.iWidth, cmd.iHeight))
                    {
                        error = "--size takes WIDTHxHEIGHT, 100 to 10000 pixels each";
                        return false;
                    }
                }
                else if (extra == "--scale" && cmd.command == CommandLine::ExportPng)
                {
                    long long scale = 0;
                    // The order of the tests matters: next must have found a value before
                    // ParseInteger uses the pointer, and scale is compared only once it has been
                    // read.
                    if (!(szValue = next("1 to 4")) || !ParseInteger(szValue, scale) || scale < 1 ||
                        scale > 4)
                    {
                        error = "--scale takes a whole number from 1 to 4";
                        return false;
                    }
                    cmd.iScale = static_cast<int>(scale);
                }
                else
                {
                    error = "unexpected " + extra;
                    return false;
                }
            }
            return true;
        }
    }
    // Without a command word the command keeps its default, Open, and no arguments at all give an
    // empty file list. A lone dash counts as a file name, because an option needs at least one
    // character after the dash.
    for (i = 1; i < argc; ++i)
    {
        if (argv[i][0] == '-' && argv[i][1] != '\0')
        {
            error = "unknown option " + std::string(argv[i]);
            return false;
        }
        cmd.files.push_back(argv[i]);
    }
    return true;
}

// The options and commands; the keys of --set follow (CommandLineHelp).
static const char* OptionsHelp()
{
    // Adjacent strings join into one literal, so a line without its newline would run into the
    // next. The list is kept by hand, apart from the tests in ParseCommandLine, so a new option
    // has to be added in both.
    return "Usage: kivra [FILE...]\n"
           "       kivra --report [FILE] [--drag zone|g1|g7|...] [--units customary|metric]\n"
           "       kivra --print FILE\n"
           "       kivra --print-to PRINTER FILE\n"
           "       kivra --export-pdf FILE OUT.pdf [--mode table|graph|target] [--drag M]\n"
           "                                       [--units U]\n"
           "       kivra --export-png FILE OUT.png [--mode table|graph|target] [--size WxH]\n"
           "                                       [--scale N] [--drag M] [--units U]\n"
           "       kivra --export-csv FILE OUT.csv [--mode table|graph] [--drag M]\n"
           "                                       [--units U]\n"
           "       kivra --export-dopecard FILE OUT.pdf [--card a6|4x6|page]\n"
           "                                       [--ranges FIRST:STEP:LAST] [--drag M]\n"
           "                                       [--units U]\n"
           "       kivra --list-records\n"
           "       kivra --help\n"
           "\n"
           "Kivra computes the path of a bullet from its cartridge, firearm and shooting\n"
           "conditions and shows it as a table, as graphs or on a simulated target.\n"
           "\n"
           "  FILE...             open the documents (.kvd) in the window program; without\n"
           "                      a display their table reports are printed instead\n"
           "  --report [FILE]     print the table report of FILE (default: a new document)\n"
           "                      on standard output; needs no display\n"
           "  --print FILE        print FILE on the default printer\n"
           "  --print-to P FILE   print FILE on printer P\n"
           "  --export-pdf F OUT  print F into the PDF file OUT, in its own view mode or in\n"
           "                      the one given with --mode; needs no display\n"
           "  --export-png F OUT  draw the document window of F as on the screen into the PNG\n"
           "                      file OUT, WxH pixels (default: 1000 wide, as tall as the\n"
           "                      view); needs no display\n"
           "  --scale N           draw the picture as on a screen scaled N times (1 to 4):\n"
           "                      N times as many pixels each way, lines and text drawn\n"
           "                      at that resolution\n"
           "  --export-csv F OUT  write the table of F (with --mode graph or in graph mode:\n"
           "                      the graph's points) into OUT as comma-separated values,\n"
           "                      one row per value, the units in the first row\n"
           "  --export-dopecard F OUT  print the dope card of F into the PDF file OUT: an A6\n"
           "                      card (default), a 4x6 in card or an A4 page of four; the\n"
           "                      ranges every 50 yd | m from 100 to the table's farthest,\n"
           "                      or FIRST:STEP:LAST in the units of --units\n"
           "  --drag M            compute the report or the picture with the trajectory model\n"
           "                      M instead of the document's: zone (the zone model), or a\n"
           "                      point-mass flight with a standard drag table: g1, g7, g2,\n"
           "                      g5, g6, g8, gi (Ingalls), gs (round ball) or ra4 (.22 LR),\n"
           "                      or curve (the cartridge's measured drag curve)\n"
           "  --units U           show the report or the picture in customary units (yards,\n"
           "                      inches, ft/s: the default) or metric ones (metres,\n"
           "                      centimetres, m/s)\n"
           "  --list-records      list the cartridges, firearms and conditions as the program\n"
           "                      loads them, with the folders they come from; needs no\n"
           "                      display\n"
           "  --help              show this text\n"
           "\n"
           "Environment: KIVRA_DATA_DIR names the folder with the factory lists and the help.\n";
}

const char* CommandLineHelp()
{
    // Built on the first call and kept for the rest of the run. It has to be static, since the
    // pointer returned below points into it and would dangle with an ordinary local string.
    static const std::string help =
        std::string(OptionsHelp()) +
        "\n"
        "  --set KEY=VALUE     with --report and every export: set a value of the\n"
        "                      document's firearm, cartridge or conditions (or its drag\n"
        "                      model) before computing; the file is not changed. VALUE is a\n"
        "                      number in the unit below, or with a unit suffix of either\n"
        "                      system (temperature=15C, velocity=800m/s), or one of the\n"
        "                      named choices. Repeatable. The keys (customary unit;\n"
        "                      limits):\n" +
        SettingKeysHelp();
    return help.c_str();
}
