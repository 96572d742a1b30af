#pragma once
// `--set KEY=VALUE`: a value of the document's cartridge, firearm or conditions, or its drag
// model, set before the report or an export is computed. The keys and their units are the rows
// of engine/RecordKeys.h, and "drag" for the model; the document file is never written.

#include "engine/Cartridge.h"
#include "engine/DragTables.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class CKivraDoc;

// Sets one KEY=VALUE in the document. False, with the message to show and the document as it
// was, for an unknown key, a value that is not one number (with an optional unit suffix) or
// one of the key's choices, and a value outside the key's limits.
bool ApplySetting(CKivraDoc& doc, std::string_view assignment, std::string& error);

// The settings of a command line, and the model of --drag when given: the record values first,
// then the drag model (so that a G7 BC set on the same line serves the G7 table). False, with
// the message, at the first that is refused, or when the model in the end cannot fly the
// cartridge.
bool ApplySettings(CKivraDoc& doc, const std::vector<std::string>& settings,
                   std::optional<DragModel> drag, std::string& error);

// Why the cartridge cannot be flown on a model's table (its BC for that table missing), with
// where to enter it; empty when it can.
std::string DragModelProblem(const Cartridge& cartridge, DragModel model);

// The keys, their units and limits, as --help and the README list them.
std::string SettingKeysHelp();
