#pragma once
// `kivra --report [FILE]`: the text report of the table mode on standard output, without a
// display. It is what Edit > Copy places on the clipboard right after the document's table
// has been drawn once.

#include "engine/DragTables.h"
#include "tlmath/UnitSystem.h"

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

class CKivraDoc;

// The report of the table as the window shows it: the entry gets the columns of the table
// bar's ten fields, as the bar's show gives them; the columns are computed on one worker per
// core. Lines end with "\n", the last one included.
std::string HeadlessTableReport(CKivraDoc& doc);

// Opens szPath into doc as the program would (no path: a new document with the default
// records); false, with the reason in err, when it cannot be read.
bool OpenReportDocument(const char* szPath, CKivraDoc& doc, std::ostream& err);

// The document of a headless command: read (or new), the --set values and the drag model given
// applied, shown in the units given. False, with the reason on err, when any step fails.
bool PrepareReportDocument(const char* szPath, CKivraDoc& doc, std::ostream& err,
                           std::optional<DragModel> drag, UnitSystem units,
                           const std::vector<std::string>& settings);

// Opens szPath as the program would (no path: a new document with the default records) and
// writes its report to out in units, computed with the settings (KEY=VALUE, see
// document/CommandSettings.h) and with drag in place of the document's drag model when they
// are given. Failures go to err; returns the process exit code.
int RunReportCommand(const char* szPath, std::ostream& out, std::ostream& err,
                     std::optional<DragModel> drag = std::nullopt,
                     UnitSystem units = UnitSystem::Customary,
                     const std::vector<std::string>& settings = {});
