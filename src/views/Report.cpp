#include "views/Report.h"

#include "document/EntryComputation.h"
#include "document/KivraDoc.h"
#include "document/VariableUnits.h"
#include "platform/NumberText.h"
#include "views/AirText.h"
#include "views/EffectsText.h"
#include "views/LoadText.h"
#include "views/Uncomputable.h"

#include <cstring>
#include <ctime>

namespace
{
// Row names and the head's "name: " are padded to this width, table cells right-aligned in
// CELL_WIDTH; longer texts are never cut, they simply push the rest of the line right. A value
// that fills its field is kept apart from its neighbour by one blank (before it in the table,
// after it among the constants), so that a program reading the report sees every number.
constexpr std::size_t NAME_WIDTH = 19;
constexpr std::size_t CELL_WIDTH = 7;
constexpr int CONSTANTS_PER_ROW = 3;

// Pads on the right: a name of 5 characters gets 14 blanks at width 19. A text as long as the
// width or longer gets none, so the next one follows directly.
void AppendLeft(std::string& out, const std::string& text, std::size_t width)
{
    out += text;
    if (text.size() < width)
        out.append(width - text.size(), ' ');
}

// A table cell: right-aligned in CELL_WIDTH, one blank before a text that fills it.
void AppendCell(std::string& out, const std::string& text)
{
    out.append(text.size() < CELL_WIDTH ? CELL_WIDTH - text.size() : 1, ' ');
    out += text;
}

// A constant's name: left-aligned in NAME_WIDTH, one blank after a name that fills it
// ("1 grp of <= desired"), which its value would otherwise follow without a break.
void AppendConstantName(std::string& out, const std::string& name)
{
    out += name;
    out.append(name.size() < NAME_WIDTH ? NAME_WIDTH - name.size() : 1, ' ');
}

// A constant's value: left-aligned in CELL_WIDTH, one blank after a text that fills it.
void AppendConstantValue(std::string& out, const std::string& text)
{
    out += text;
    out.append(text.size() < CELL_WIDTH ? CELL_WIDTH - text.size() : 1, ' ');
}

} // namespace

std::string ReportCreatedLine()
{
    std::time_t now = std::time(nullptr);
    std::tm local{};
    if (now == static_cast<std::time_t>(-1) || !localtime_r(&now, &local))
        return {};
    char text[128];
    // On a return of 0 the buffer's contents are unspecified, so they must not be used.
    if (std::strftime(text, sizeof text, "Halvex Data Created: %c", &local) == 0)
        return {};
    return text;
}

void BuildReport(CKivraDoc& doc, std::string& strReport)
{
    BuildReport(doc, strReport, ReportCreatedLine());
}

void BuildReport(CKivraDoc& doc, std::string& strReport, const std::string& strCreatedLine)
{
    // Has to come first, since FormatReport prints a cell that is not computed as blanks.
    PrepareTable(doc);
    FormatReport(doc, strReport, strCreatedLine);
}

void FormatReport(const CKivraDoc& doc, std::string& strReport, const std::string& strCreatedLine)
{
    const Ballistics& b = doc.GetBallistics();
    const IndependentVariable& entry = doc.GetCurrentEntry();
    const std::optional<EntrySummary>& summary = entry.TableSummary();
    const UnitSystem units = entry.TextUnits();
    std::string& out = strReport;
    char text[VARIABLE_TEXT_SIZE];

    out += strCreatedLine;
    out += "\r\n\r\n";
    out += "Firearm: ";
    out += b.GetFirearm().GetName();
    out += "\r\nCartridge: ";
    out += b.GetCartridge().GetName();
    out += "\r\nConditions: ";
    out += b.GetConditions().GetName();
    out += "\r\n";
    if (const std::string zero = ZeroLine(b, units); !zero.empty())
        out += zero + "\r\n";
    // The zone model, the default, is not named, so that its reports stay as they were.
    if (b.GetDragModel() != DragModel::Zone)
    {
        out += "Drag model: ";
        out += b.DragModelTitle();
        out += "\r\n";
        for (const std::string& line : EffectLines(b))
        {
            out += line;
            out += "\r\n";
        }
        for (const std::string& line : AirLines(b, units))
        {
            out += line;
            out += "\r\n";
        }
    }
    for (const std::string& line : LoadLines(b, units))
    {
        out += line;
        out += "\r\n";
    }

    // Table head. A NaN fixed range from a damaged file still prints its line.
    const double dFixedRange = entry.GetFixedRange();
    if (dFixedRange != -1)
    {
        out += "Range: ";
        out += FormatFixedRange(dFixedRange, units);
        out += "\r\n";
    }
    AppendLeft(out, std::string(EntryName(entry)) + ": ", NAME_WIDTH);
    const int nColumns = entry.ShownColumnCount();
    for (int c = 0; c < nColumns; ++c)
    {
        entry.FormatColumnValue(c, text, sizeof text);
        AppendCell(out, text);
    }
    out += "\r\n----\r\n";

    // Body.
    if (dFixedRange >= 0 && summary && summary->m_bFixedRangeFailed)
    {
        out += "\r\n!!!!!!!!!!!\r\nUNABLE TO CALCULATE BALLISTICS AT THIS RANGE!!!\r\n!!!!!!!!!!!";
    }
    else
    {
        for (int k = 0; k < entry.DependentCount(); ++k)
        {
            AppendLeft(out, DependentName(entry, k), NAME_WIDTH);
            for (int c = 0; c < nColumns; ++c)
            {
                const auto& cell = entry.Column(c).m_cells[static_cast<std::size_t>(k)];
                AppendCell(out, cell ? *cell : std::string());
            }
            out += "\r\n";
        }
    }

    // Constants, three to a row, each at the state the table left in the document.
    out += "-----\r\nConstants:";
    for (int k = 0; k < entry.ConstantCount(); ++k)
    {
        if (k % CONSTANTS_PER_ROW == 0)
            out += "\r\n";
        AppendConstantName(out, ConstantName(entry, k));
        const auto i = static_cast<std::size_t>(k);
        AppendConstantValue(out, summary && i < summary->m_constants.size()
                                     ? summary->m_constants[i]
                                     : std::string());
    }

    // A blank cell or constant is explained (documents whose values all compute keep their
    // reports as they were).
    if (const std::string line = UncomputableLine(entry, ViewMode::Table); !line.empty())
    {
        out += "\r\n";
        out += line;
    }

    out += "\r\n----\r\nFirearm name: ";
    out += b.GetFirearm().GetName();
    out += "\r\nFirearm notes: ";
    out += b.GetFirearm().GetNotes();
    out += "\r\nCartridge name: ";
    out += b.GetCartridge().GetName();
    out += "\r\nCartridge notes: ";
    out += b.GetCartridge().GetNotes();
    out += "\r\nConditions name: ";
    out += b.GetConditions().GetName();
    out += "\r\nConditions notes: ";
    out += b.GetConditions().GetNotes();
}
