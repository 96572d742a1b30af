// kivra: the window program, and the commands that run without a display.

#include "compute/HeadlessReport.h"
#include "gui/CommandLine.h"
#include "gui/qt/QtFolders.h"
#include "platform/PrintableText.h"
#include "records/RecordListing.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstring>
#include <iostream>
#include <sstream>

namespace
{
// Runs a command whose text goes to standard output and standard error through the filter of
// control characters: names from files reach the terminal as text only.
template <class Command> int Printable(Command command)
{
    std::ostringstream out;
    std::ostringstream err;
    const int status = command(out, err);
    std::cerr << PrintableText(err.str());
    std::cout << PrintableText(out.str());
    std::cout.flush();
    return status != 0 ? status : (std::cout ? 0 : 1);
}
} // namespace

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
        return Printable(
            [&](std::ostream& out, std::ostream& err)
            {
                return RunReportCommand(cmd.files.empty() ? nullptr : cmd.files[0].c_str(), out,
                                        err, cmd.drag, cmd.units);
            });
    case CommandLine::ListRecords:
    {
        // The folders are the window program's: the installed data folder may lie beside it.
        QCoreApplication qtApp(argc, argv);
        return Printable([](std::ostream& out, std::ostream& err)
                         { return RunListRecordsCommand(CQtFolders(), out, err); });
    }
    case CommandLine::Open:
        // Without a display the table's report is what can be shown.
        if (!HasDisplay())
        {
            if (cmd.files.empty())
                return Printable([](std::ostream& out, std::ostream& err)
                                 { return RunReportCommand(nullptr, out, err); });
            int iStatus = 0;
            for (const std::string& file : cmd.files)
                iStatus = Printable([&](std::ostream& out, std::ostream& err)
                                    { return RunReportCommand(file.c_str(), out, err); }) ||
                          iStatus;
            return iStatus;
        }
        break;
    default:
        break;
    }
    return RunWindowProgram(argc, argv, cmd);
}
