// kivra: the window program, and the commands that run without a display.

#include "app/HeadlessReport.h"
#include "app/RecordListing.h"
#include "gui/CommandLine.h"
#include "gui/platform/QtFolders.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstring>
#include <iostream>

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
        return RunReportCommand(cmd.files.empty() ? nullptr : cmd.files[0].c_str(), std::cout,
                                std::cerr, cmd.drag);
    case CommandLine::ListRecords:
    {
        // The folders are the window program's: the installed data folder may lie beside it.
        QCoreApplication qtApp(argc, argv);
        return RunListRecordsCommand(CQtFolders(), std::cout, std::cerr);
    }
    case CommandLine::Open:
        // Without a display the table's report is what can be shown.
        if (!HasDisplay())
        {
            if (cmd.files.empty())
                return RunReportCommand(nullptr, std::cout, std::cerr);
            int iStatus = 0;
            for (const std::string& file : cmd.files)
                iStatus = RunReportCommand(file.c_str(), std::cout, std::cerr) || iStatus;
            return iStatus;
        }
        break;
    default:
        break;
    }
    return RunWindowProgram(argc, argv, cmd);
}
