/*
 * Turns KEY=VALUE text into changes of a document's firearm, cartridge, conditions, BC schedule
 * and drag model, and prints the help that lists the keys. Setting and help both read the field
 * tables of engine/RecordKeys.h, so a new row there is both accepted and listed. A single setting
 * is parsed in full before the document is touched, and a refusal comes back as false with its
 * message in error. A whole command line is applied in passes, because the drag model is checked
 * against the cartridge that the other settings leave behind.
 */
#include "document/CommandSettings.h"

#include "document/KivraDoc.h"
#include "engine/DragWords.h"
#include "engine/RecordKeys.h"
#include "platform/NumberText.h"

#include <cctype>

namespace
{
// Sets a key of one record kind: true when the key is one of its fields (error says whether
// its value was taken).
template <class Record, class Get, class Put>
bool SetRecordKey(std::span<const keys::Field<Record>> fields, std::string_view key,
                  std::string_view value, Get get, Put put, bool& ok, std::string& error)
{
    const keys::Field<Record>* field = keys::Find(fields, key);
    if (!field)
        return false;
    double held = 0;
    ok = keys::Parse(*field, value, held, error);
    if (ok)
    {
        // The record is copied, changed in one field and put back whole, so its other fields keep
        // the document's values.
        Record r = get();
        field->set(r, held);
        put(r);
    }
    // True for a refused value as well: the caller's search then stops at the record that owns the
    // key, and the parser's message is not replaced by the one for an unknown key.
    return true;
}

std::string Lower(std::string_view text)
{
    // The cast to unsigned char matters: std::tolower is undefined for a negative char, which a
    // byte above 127 can be.
    std::string s;
    for (char c : text)
        s += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// bands=... or mach-bcs=...: the schedule for the table it names, else for the drag table model
// (the zone model: the table the cartridge's schedule is for), its air kept unless named.
bool SetSchedule(CKivraDoc& doc, const std::string& key, std::string_view text, DragModel model,
                 std::string& error)
{
    ScheduleValue value;
    const BCScheduleKind kind = key == "bands" ? BCScheduleKind::Bands : BCScheduleKind::Knots;
    if (!ParseScheduleValue(kind, text, value, error))
    {
        error = "The value of " + key + " is refused: " + error + ".";
        return false;
    }
    Cartridge c = doc.GetBallistics().GetCartridge();
    // A value that parses to no schedule clears the one the cartridge has; a table or air given
    // with it plays no part.
    if (value.schedule.GetKind() == BCScheduleKind::None)
        c.SetBCSchedule(DragModel::G1, BCSchedule());
    else
    {
        // With no table named, model G7 puts the schedule on G7, while the zone model leaves it on
        // the table the cartridge already reports.
        c.SetBCSchedule(
            value.table.value_or(model == DragModel::Zone ? c.GetBCScheduleTable() : model),
            value.schedule, value.reference.value_or(c.GetBCScheduleReference()));
    }
    doc.SetCartridge(c, false);
    return true;
}

// Writes a whole limit without decimals (100, not 100.0) and others, such as 0.5, in full. The
// limit must fit a long long, or the cast is undefined.
std::string LimitText(double v)
{
    return v == static_cast<double>(static_cast<long long>(v)) ? FormatFixed(v, 0)
                                                               : FormatRoundTrip(v);
}

template <class Record>
void ListKeys(std::string& help, const char* record, std::span<const keys::Field<Record>> fields)
{
    help += std::string("  ") + record + ":\n";
    for (const keys::Field<Record>& f : fields)
    {
        std::string line = std::string("    ") + f.szKey;
        // Values start at column 22, and a long key still gets one space: a 5-letter key makes 9
        // characters, padded to 22, and a 20-letter key makes 24, padded to 25.
        line.resize(std::max<std::size_t>(line.size() + 1, 22), ' ');
        if (!f.choices.empty())
        {
            for (std::size_t i = 0; i < f.choices.size(); ++i)
                line += (i ? "|" : "") + std::string(f.choices[i].szWord);
        }
        else
        {
            line += LimitText(f.dMin) + " to " + LimitText(f.dMax);
            // A field without a unit holds an empty string here, never null, whereas szNotGiven
            // may be null.
            if (*f.szUnit)
                line += std::string(" ") + f.szUnit;
            if (f.szNotGiven)
                line += std::string(", or ") + f.szNotGiven;
        }
        help += line + "\n";
    }
}
} // namespace

std::string DragModelProblem(const Cartridge& cartridge, DragModel model)
{
    // These two models are accepted without asking the engine.
    if (model == DragModel::Zone || model == DragModel::G1)
        return {};
    // What the engine would miss; the G7 table says where its maker's BC goes.
    Ballistics b;
    b.SetCartridge(cartridge);
    std::string missing = b.MissingDragFor(model);
    if (model == DragModel::G7 && !missing.empty())
        return "The cartridge has no G7 BC. Enter the one its maker publishes as \"G7 BC\" in "
               "Edit > Cartridge (or in its record of Select > Cartridge), or BCs for the G7 "
               "table under \"More BCs\" there, or choose the G1 table.";
    return missing;
}

bool ApplySetting(CKivraDoc& doc, std::string_view assignment, std::string& error)
{
    // Split at the first equals sign, so the value may hold others; an empty value goes on to the
    // parser.
    const std::size_t eq = assignment.find('=');
    if (eq == std::string_view::npos || eq == 0)
    {
        error = "--set takes KEY=VALUE, not \"" + std::string(assignment) + "\".";
        return false;
    }
    const std::string key = Lower(assignment.substr(0, eq));
    const std::string_view value = assignment.substr(eq + 1);
    if (key == "drag")
    {
        DragModel model = DragModel::Zone;
        if (!DragModelFromKeyword(std::string(value).c_str(), model))
        {
            std::string words;
            for (DragModel m : kDragModels)
                words += (words.empty() ? "" : ", ") + std::string(DragModelKeyword(m));
            error = "The value of drag must be one of " + words + ".";
            return false;
        }
        // Checked against the cartridge as it is at this moment, so a BC the model needs must be
        // set earlier.
        error = DragModelProblem(doc.GetBallistics().GetCartridge(), model);
        if (!error.empty())
            return false;
        doc.SetDragModel(model);
        return true;
    }
    const Ballistics& b = doc.GetBallistics();
    if (key == "bands" || key == "mach-bcs")
        return SetSchedule(doc, key, value, doc.GetDragModel(), error);
    bool ok = false;
    // The records are tried in this order and the first that has the key ends the search; ok means
    // something only when one did.
    const bool known = SetRecordKey(
                           keys::FirearmFields(), key, value, [&] { return b.GetFirearm(); },
                           [&](const Firearm& r) { doc.SetFirearm(r, false); }, ok, error) ||
                       SetRecordKey(
                           keys::CartridgeFields(), key, value, [&] { return b.GetCartridge(); },
                           [&](const Cartridge& r) { doc.SetCartridge(r, false); }, ok, error) ||
                       SetRecordKey(
                           keys::ConditionsFields(), key, value, [&] { return b.GetConditions(); },
                           [&](const Conditions& r) { doc.SetConditions(r, false); }, ok, error);
    if (!known)
    {
        error = "There is no value named " + key + " (kivra --help lists them).";
        return false;
    }
    return ok;
}

bool ApplySettings(CKivraDoc& doc, const std::vector<std::string>& settings,
                   std::optional<DragModel> drag, std::string& error)
{
    // The record values, the BC schedules (for the drag table the settings end with unless
    // they name one), then the drag model, which may need them.
    const auto isDrag = [](const std::string& s) { return Lower(s.substr(0, 5)) == "drag="; };
    // The last drag= counts. A word that names no model is not reported here but in the later
    // pass, by ApplySetting.
    DragModel model = doc.GetDragModel();
    for (const std::string& s : settings)
        if (isDrag(s))
            DragModelFromKeyword(s.substr(5).c_str(), model);
    // The separate drag argument wins: with drag=g7 among the settings and G1 as the argument, a
    // schedule that names no table goes to G1.
    model = drag.value_or(model);
    for (const std::string& s : settings)
    {
        const std::size_t eq = s.find('=');
        const std::string key = Lower(s.substr(0, eq));
        // A drag= setting counts as done here and waits for the next loop.
        const bool ok = key == "bands" || key == "mach-bcs"
                            ? SetSchedule(doc, key, s.substr(eq + 1), model, error)
                            : isDrag(s) || ApplySetting(doc, s, error);
        // Settings taken before the refused one stay in the document.
        if (!ok)
            return false;
    }
    for (const std::string& s : settings)
        if (isDrag(s) && !ApplySetting(doc, s, error))
            return false;
    if (drag)
        doc.SetDragModel(*drag);
    // Covers a model set just above without a check, and one the document already had whose BC the
    // new cartridge values may lack.
    error = DragModelProblem(doc.GetBallistics().GetCartridge(), doc.GetDragModel());
    return error.empty();
}

std::string SettingKeysHelp()
{
    std::string help;
    ListKeys(help, "Firearm", keys::FirearmFields());
    ListKeys(help, "Cartridge", keys::CartridgeFields());
    // These two keys are no rows of the field tables, so their help is written by hand, aligned to
    // the column ListKeys uses.
    help += "    bands             V:BC,... (ft/s, 1 to 5 bands, each BC holding above its V),\n"
            "                      after the table and air if need be (g2,metro,2600:0.462,\n"
            "                      2100:0.447; the document's drag table by default), or none\n"
            "    mach-bcs          M:BC,... (1 to 10 Mach numbers, rising; linear between),\n"
            "                      with the table and air as for bands, or none\n";
    ListKeys(help, "Conditions", keys::ConditionsFields());
    help += "  Document:\n    drag              ";
    // Leaving out the bar before Zone relies on Zone coming first in kDragModels.
    for (DragModel m : kDragModels)
        help += (m == DragModel::Zone ? "" : "|") + std::string(DragModelKeyword(m));
    help += "\n  wind-direction is where the wind blows toward, clockwise from the line of fire\n"
            "  seen from above: 0 a tail wind, 90 to the right (a wind from the left), 180 a\n"
            "  head wind, 270 to the left.\n";
    return help;
}
