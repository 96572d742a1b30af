#pragma once
// The commands of kivra that show no window: the text report and the record listing, which
// need no display, and printing and the PDF and PNG pictures, drawn by the window program's
// own view on the offscreen platform as on paper and on the screen. Each returns the process
// exit code; messages go to standard error.

#include "gui/CommandLine.h"

#include <QStringList>

class Clock;
class Folders;
class Profile;

// --report [FILE]: the report of the file (or of a new document) in the units and drag model
// of cmd.
int RunReport(const CommandLine& cmd);
// --export-csv FILE OUT.csv: the table or the graph's points of the file, no display needed.
int RunCsvExport(const CommandLine& cmd);
// kivra FILE... without a display: the report of each file, or of a new document when none
// is given; fails when any of them fails.
int RunReportsWithoutDisplay(const std::vector<std::string>& files);
// --list-records, with the window program's folders.
int RunRecordListing(int argc, char** argv);
// --print, --print-to, --export-pdf and --export-png, once the toolkit's application object
// exists (gui/Launch), on the given files. The settings are read through profile and never
// written.
int RunPrintOrExport(const CommandLine& cmd, const QStringList& files, const Profile& profile,
                     Folders& folders, Clock& clock);
