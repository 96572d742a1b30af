#pragma once
// The command line of kivra: what a user may ask of the program, read from its arguments.
// The commands themselves run in gui/HeadlessCommands (those that show no window) and
// gui/Launch (the window program).

#include "document/ViewMode.h"
#include "engine/DragTables.h"
#include "tlmath/UnitSystem.h"
#include "views/DopeCard.h"

#include <optional>
#include <string>
#include <vector>

struct CommandLine
{
    enum Command
    {
        Open,           // kivra [FILE...]
        Help,           // --help
        Report,         // --report [FILE] [--drag M] [--units U]
        Print,          // --print FILE
        PrintTo,        // --print-to PRINTER FILE
        ExportPdf,      // --export-pdf FILE OUT.pdf [--mode M] [--drag M] [--units U]
        ExportPng,      // --export-png FILE OUT.png [--mode M] [--size WxH] [--drag M] [--units U]
        ExportCsv,      // --export-csv FILE OUT.csv [--mode M] [--drag M] [--units U]
        ExportDopeCard, // --export-dopecard FILE OUT.pdf [--card C] [--ranges F:S:L] [--drag M]
                        // [--units U]
        ListRecords,    // --list-records
    };
    Command command = Open;
    std::vector<std::string> files;
    std::string printer;
    std::string output;
    std::optional<ViewMode> mode;  // none: the document's own
    std::optional<DragModel> drag; // none: the document's own
    // --set KEY=VALUE, in the order given (document/CommandSettings.h).
    // Taken by --report and every export.
    std::vector<std::string> settings;
    // Of the report and the exports, whatever the window program's setting.
    UnitSystem units = UnitSystem::Customary;
    int iWidth = 0; // 0: the default picture size
    int iHeight = 0;
    int iScale = 1; // --export-png: device pixels per pixel of the window
    // --export-dopecard: the paper, and the ranges (in the units of --units) when given; none:
    // every 50 yd | m from 100 to the farthest of the table's range entry.
    DopeCardPaper cardPaper = DopeCardPaper::A6;
    std::optional<DopeCardSettings> cardRanges;
};

bool ParseCommandLine(int argc, char** argv, CommandLine& cmd, std::string& error);
const char* CommandLineHelp();
