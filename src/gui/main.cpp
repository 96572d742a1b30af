// kivra: the window program, and the commands that run without a display.

#include "gui/CommandLine.h"
#include "gui/HeadlessCommands.h"
#include "gui/Launch.h"

#include <cstdio>

int main(int argc, char** argv)
{
    CommandLine cmd;
    std::string error;
    if (!ParseCommandLine(argc, argv, cmd, error))
    {
        std::fprintf(stderr, "kivra: %s\nTry 'kivra --help'.\n", error.c_str());
        return 2;
    }
    switch (cmd.command)
    {
    case CommandLine::Help:
        std::fputs(CommandLineHelp(), stdout);
        return 0;
    case CommandLine::Report:
        return RunReport(cmd);
    case CommandLine::ExportCsv:
        return RunCsvExport(cmd);
    case CommandLine::ListRecords:
        return RunRecordListing(argc, argv);
    case CommandLine::Open:
        // Without a display the table's report is what can be shown.
        if (!HasDisplay())
            return RunReportsWithoutDisplay(cmd.files);
        break;
    default:
        break;
    }
    return RunWindowProgram(argc, argv, cmd);
}
