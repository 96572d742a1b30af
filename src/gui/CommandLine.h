#pragma once
// The command line of kivra and the commands that run through the window program: opening
// files, printing, and PDF and PNG pictures drawn as on paper and on the screen.

#include "document/ViewMode.h"
#include "engine/DragTables.h"
#include "tlmath/UnitSystem.h"

#include <optional>
#include <string>
#include <vector>

struct CommandLine
{
    enum Command
    {
        Open,        // kivra [FILE...]
        Help,        // --help
        Report,      // --report [FILE] [--drag M] [--units U]
        Print,       // --print FILE
        PrintTo,     // --print-to PRINTER FILE
        ExportPdf,   // --export-pdf FILE OUT.pdf [--mode M] [--drag M] [--units U]
        ExportPng,   // --export-png FILE OUT.png [--mode M] [--size WxH] [--drag M] [--units U]
        ListRecords, // --list-records
    };
    Command command = Open;
    std::vector<std::string> files;
    std::string printer;
    std::string output;
    std::optional<ViewMode> mode;  // none: the document's own
    std::optional<DragModel> drag; // none: the document's own
    // Of the report and the exports, whatever the window program's setting.
    UnitSystem units = UnitSystem::Customary;
    int iWidth = 0; // 0: the default picture size
    int iHeight = 0;
};

bool ParseCommandLine(int argc, char** argv, CommandLine& cmd, std::string& error);
const char* CommandLineHelp();
// A display to open windows on (or a platform chosen by QT_QPA_PLATFORM).
bool HasDisplay();
// Runs the window program for cmd (open, print, export); returns the exit code.
int RunWindowProgram(int argc, char** argv, const CommandLine& cmd);
