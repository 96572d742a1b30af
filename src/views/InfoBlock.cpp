/*
 * Writes the closing block of a view from the running text rectangle downwards. The constants come
 * first, in a grid whose cell width is measured from the longest name; then come notes on missing
 * values, the record names and notes, and the lines on zero, drag model and load. Each step leaves
 * ctx.rcText where the next one starts, so the order of the calls is the order on the page.
 */
#include "views/InfoBlock.h"

#include "document/KivraDoc.h"
#include "document/VariableUnits.h"
#include "platform/NumberText.h"
#include "views/AirText.h"
#include "views/EffectsText.h"
#include "views/LoadText.h"
#include "views/Uncomputable.h"

#include <algorithm>
#include <string>

namespace
{
std::string SightTypeLine(const Firearm& firearm)
{
    // The power is named only above 1, so a sight of power 4 gives "Sight type: 4.00 Power " and
    // then the type. The null test matters because appending a null pointer to a std::string is
    // undefined.
    std::string line = "Sight type: ";
    if (firearm.GetPower() > 1.0)
        line += FormatNumber("%.2f Power ", firearm.GetPower());
    if (const char* szType = SightTypeName(firearm.GetSightType()))
        line += szType;
    return line;
}
} // namespace

void DrawInfoBlock(ViewContext& ctx, const CKivraDoc& doc, int iPageCount, ViewMode mode)
{
    // On screen the page numbers are not looked at, so the block is drawn on every call that has
    // an entry.
    if (ctx.bPrinting && ctx.iPrintPage != iPageCount)
        return;
    if (doc.EntryCount() == 0)
        return;
    const IndependentVariable& entry = doc.GetCurrentEntry();
    const Ballistics& b = doc.GetBallistics();
    // Table and graphs keep separate summaries; an empty one makes every constant below show as
    // pending.
    const std::optional<EntrySummary>& summary =
        mode == ViewMode::Table ? entry.TableSummary() : entry.GraphSummary();
    const int lh = ctx.iLineHeight;

    int iNameWidth = 0;
    // The widest name sets the column for all cells, so that the values line up from row to row.
    for (int k = 0; k < entry.ConstantCount(); ++k)
        iNameWidth = std::max(iNameWidth, ctx.dc.GetTextExtent(ConstantName(entry, k)).cx);
    // At least a blank between a name and its value; on paper five pixels are no blank.
    iNameWidth += ctx.bPrinting ? ctx.iCharWidth : 5;
    const int iValueWidth = ctx.bPrinting ? 8 * ctx.iCharWidth : ctx.FieldSpacing();
    const int iCellWidth = iNameWidth + iValueWidth;
    const int iRight = ctx.usable.cx - 15;
    // The division drops a partial cell: 600 usable pixels with cells of 140 give 4 in a row and
    // leave 40 empty.
    const int iUsable = iRight - ctx.rcText.left;
    // A bar whose fields overlap would give no width; every row then holds one cell.
    const int iPerRow = iCellWidth > 0 ? iUsable / iCellWidth : 0;

    ctx.dc.MoveTo(ctx.rcText.left, ctx.rcText.top);
    ctx.dc.LineTo(iRight, ctx.rcText.top);
    ctx.rcText.Offset(0, lh / 2);
    ctx.Text("Constants:", ctx.rcText);

    Rect cell;
    int iInRow = 0;
    for (int k = 0; k < entry.ConstantCount(); ++k)
    {
        if (iInRow == 0)
        {
            ctx.NextLine();
            // The cell is a copy that moves right along the row while ctx.rcText stays at the left
            // margin, ready for the next row.
            cell = ctx.rcText;
        }
        else
        {
            // Cells after the first get a dividing line a quarter character to the left of their
            // name.
            const int x = cell.left - ctx.iCharWidth / 4;
            ctx.dc.MoveTo(x, cell.bottom);
            ctx.dc.LineTo(x, cell.top);
        }
        ctx.Text(ConstantName(entry, k), cell);
        Rect value = cell;
        value.Offset(iNameWidth, 0);
        const auto i = static_cast<std::size_t>(k);
        // The size test keeps the index inside the list when the summary holds fewer texts than
        // the entry has constants.
        if (summary && i < summary->m_constants.size())
            ctx.Text(summary->m_constants[i], value);
        else
            ctx.Pending(value);
        cell.Offset(iCellWidth, 0);
        // Back at 0, the next constant opens a new row: with 4 in a row, the fifth starts one.
        if (++iInRow >= std::max(iPerRow, 1))
            iInRow = 0;
    }
    // The text rectangle still stands on the last row of cells, so this moves past it as well.
    ctx.NextLine(2);

    // Why a value is blank, and which of the document's values no editor would take.
    std::vector<std::string> notes = ctx.valueNotes;
    // The notes are a copy, so adding this line does not change the context's own list for later
    // draws.
    if (std::string line = UncomputableLine(entry, mode); !line.empty())
        notes.push_back(std::move(line));
    for (const std::string& note : notes)
    {
        ctx.Text(note, ctx.rcText);
        ctx.NextLine();
    }
    if (!notes.empty())
        ctx.NextLine();

    const Firearm& firearm = b.GetFirearm();
    const Cartridge& cartridge = b.GetCartridge();
    const Conditions& conditions = b.GetConditions();
    const std::string lines[] = {
        std::string("Firearm name: ") + firearm.GetName(),
        SightTypeLine(firearm),
        std::string("Firearm notes: ") + firearm.GetNotes(),
        std::string("Cartridge name: ") + cartridge.GetName(),
        std::string("Cartridge notes: ") + cartridge.GetNotes(),
        std::string("Conditions name: ") + conditions.GetName(),
        std::string("Conditions notes: ") + conditions.GetNotes(),
    };
    for (const std::string& line : lines)
    {
        ctx.Text(line, ctx.rcText);
        ctx.NextLine();
    }
    if (const std::string zero = ZeroLine(b, entry.TextUnits()); !zero.empty())
    {
        ctx.Text(zero, ctx.rcText);
        ctx.NextLine();
    }
    // The zone model, the default, is not named, so that its blocks stay as they were.
    if (b.GetDragModel() != DragModel::Zone)
    {
        ctx.Text("Drag model: " + b.DragModelTitle(), ctx.rcText);
        ctx.NextLine();
        for (const std::string& line : EffectLines(b))
        {
            ctx.Text(line, ctx.rcText);
            ctx.NextLine();
        }
        for (const std::string& line : AirLines(b, entry.TextUnits()))
        {
            ctx.Text(line, ctx.rcText);
            ctx.NextLine();
        }
    }
    // The load lines follow the document's shown units, while the zero and air lines above follow
    // the entry's text units.
    for (const std::string& line : LoadLines(b, doc.ShownUnits()))
    {
        ctx.Text(line, ctx.rcText);
        ctx.NextLine();
    }
    ctx.NextLine(2);
    ctx.Text("For more information on 'Halvex' send email to " + ctx.sContactEmail + ".",
             ctx.rcText);
    ctx.NextLine();
}
