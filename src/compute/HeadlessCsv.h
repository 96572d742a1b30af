#pragma once
// `kivra --export-csv FILE OUT.csv`: the table (or the graph's points) of a document as
// comma-separated values, computed on one worker per core, without a display.

#include "document/ViewMode.h"
#include "engine/DragTables.h"
#include "tlmath/UnitSystem.h"

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

class CKivraDoc;

// The table's records (bGraph false: the columns of the table bar's ten fields) or the graph's
// points of doc, computed on a pool of its own.
std::string HeadlessRecords(CKivraDoc& doc, bool bGraph);

// Opens szPath (no path: a new document) and writes to outPath its graph's points when mode
// (none: the document's own) is the graph, else its table, in units, computed with drag in
// place of the document's drag model when it is given. The file is replaced only once it is
// written whole. Failures go to err; returns the process exit code.
int RunCsvCommand(const char* szPath, const std::string& outPath, std::ostream& err,
                  std::optional<ViewMode> mode = std::nullopt,
                  std::optional<DragModel> drag = std::nullopt,
                  UnitSystem units = UnitSystem::Customary,
                  const std::vector<std::string>& settings = {});
