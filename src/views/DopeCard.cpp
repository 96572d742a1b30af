/*
 * Builds a range card as finished strings and then draws it, scaled to whatever rectangle it is
 * given. The ranges in the settings are in the shown units and become yards just before each row
 * is computed. Each row works on fresh copies of the ballistics, one with the load's own
 * conditions and one with the card's crosswind. Drawing does no ballistics: it measures the
 * strings and breaks them at the " | " and " (" separators that the building step put in, so the
 * two halves must agree on those.
 */
#include "views/DopeCard.h"

#include "document/KivraDoc.h"
#include "document/Variable.h"
#include "document/VariableUnits.h"
#include "platform/NumberText.h"
#include "tlmath/Units.h"

#include <algorithm>
#include <cmath>

namespace
{
// The crosswind of the card's wind holds: full value, blowing to the right (90 degrees).
constexpr double CARD_WIND_MPH = 10;
// A round figure of its own, not the 10 mph converted, which would be 4.47 m/s; wind holds on
// metric and customary cards therefore differ by more than units.
constexpr double CARD_WIND_MPS = 5;
// The farthest range of a card, as the table's range entry allows (20000 yd).
constexpr double MAX_CARD_YARDS = 20000;

bool IsMetric(UnitSystem units)
{
    return units == UnitSystem::Metric;
}

const char* UnitWord(SightUnit unit, UnitSystem units)
{
    switch (unit)
    {
    case SightUnit::Moa:
        return "MOA";
    case SightUnit::Mil:
        return "mil";
    case SightUnit::Per100:
        return IsMetric(units) ? "cm/100 m" : "in/100 yd";
    case SightUnit::None:
        break;
    }
    return "";
}

// One click or unit angle in the unit it was given in, as the card names it.
std::string AngleInUnit(double radians, SightUnit unit, UnitSystem units)
{
    double value = 0;
    switch (unit)
    {
    case SightUnit::Moa:
        value = Units::RadiansToMoa(radians);
        break;
    case SightUnit::Mil:
        value = Units::RadiansToMils(radians);
        break;
    case SightUnit::Per100:
        // The same angle reads differently in each system: a click of 0.0001 rad is 1 cm/100 m on
        // a metric card and 0.36 in/100 yd on a customary one. The word added below follows the
        // same choice.
        value = IsMetric(units) ? Units::RadiansToCmPer100Metres(radians)
                                : Units::RadiansToInchesPer100Yards(radians);
        break;
    case SightUnit::None:
        return "none";
    }
    return FormatNumber("%g", value) + " " + UnitWord(unit, units);
}

// The value of a catalogue quantity on b, as the table shows it in units.
std::string Shown(VariableId id, Ballistics& b, UnitSystem units)
{
    return FormatShown(id, VariableTable[id].Get(b), units);
}

// Takes its own copy because Shown needs a Ballistics it may modify, while MakeDopeCard holds a
// const one. The " | " between the parts is where DrawDopeCard breaks the line.
std::string LoadLine(Ballistics b, UnitSystem units)
{
    const bool bMetric = IsMetric(units);
    std::string line = b.GetCartridge().GetName();
    line += ", " + Shown(VAR_MV, b, units) + (bMetric ? " m/s" : " ft/s");
    line += ", BC " + Shown(VAR_BC, b, units);
    line += " | Zero " + Shown(VAR_ZERO, b, units) + (bMetric ? " m" : " yd");
    line += " | " + Shown(VAR_TEMPERATURE, b, units) + (bMetric ? " C, " : " F, ");
    line += Shown(VAR_BAROMETER, b, units) + (bMetric ? " hPa, " : " inHg, ");
    line += Shown(VAR_ALTITUDE, b, units) + (bMetric ? " m" : " ft");
    return line;
}

std::string SightLine(const Firearm& f, SightUnit hold, UnitSystem units)
{
    std::string line = f.GetName();
    line += " | Clicks: ";
    // Without either click a single "none" covers both; with just one, the other is named "none"
    // in its own place.
    if (!f.HasElevationClick() && !f.HasWindageClick())
        line += "none";
    else
    {
        line += "elevation " + (f.HasElevationClick()
                                    ? AngleInUnit(f.GetElevationClick(), f.GetClickUnit(), units)
                                    : std::string("none"));
        line += ", windage " + (f.HasWindageClick()
                                    ? AngleInUnit(f.GetWindageClick(), f.GetClickUnit(), units)
                                    : std::string("none"));
    }
    line += std::string(" | Holds in ") + UnitWord(hold, units);
    return line;
}

// The parts of a text between its " | " and, for a head, before and after its " (": each is
// drawn on a line of its own, so that the card's columns stay narrow.
std::vector<std::string> Split(const std::string& text, const std::string& at, bool bKeep)
{
    std::vector<std::string> parts;
    std::size_t from = 0;
    for (std::size_t i; (i = text.find(at, from)) != std::string::npos;)
    {
        parts.push_back(text.substr(from, i - from));
        // Keeping the separator skips only its leading space: "Range (yd)" split at " (" gives
        // "Range" and "(yd)". Otherwise the whole separator is dropped.
        from = bKeep ? i + 1 : i + at.size();
    }
    // The remainder is added even when empty, so the result has at least one part.
    parts.push_back(text.substr(from));
    return parts;
}

// Draws text in a cell of the card, single-line, unclipped.
void CellText(Canvas& canvas, const std::string& text, Rect cell, unsigned align)
{
    canvas.DrawText(text, cell,
                    align | DrawTextFlags::VCenter | DrawTextFlags::SingleLine |
                        DrawTextFlags::NoClip | DrawTextFlags::NoPrefix);
}
} // namespace

const char* CheckDopeCardSettings(const DopeCardSettings& s)
{
    // The limit is in the units of the settings: 20000 yd, or 18288 m on a metric card.
    const double dMax = IsMetric(s.units) ? Units::YardsToMetres(MAX_CARD_YARDS) : MAX_CARD_YARDS;
    // Each test is a negated condition, so a NaN fails it as well.
    if (!(s.dStep > 0 && s.dStep <= dMax))
        return "The range step must be above 0.";
    if (!(s.dFirst >= 0 && s.dFirst <= dMax))
        return "The first range must be between 0 and the farthest range.";
    if (!(s.dLast >= s.dFirst && s.dLast <= dMax))
        return "The last range must not be before the first.";
    return nullptr;
}

DopeCardSettings DefaultDopeCardSettings(const CKivraDoc& doc, UnitSystem units)
{
    DopeCardSettings s;
    s.units = units;
    // The range entry is the list's first; the farthest of the table bar's columns, converted.
    double farthest = 0;
    const IndependentVariable& range = doc.Entry(0);
    for (int c = 0; c < TABLE_FIELDS; ++c)
        farthest = std::max(farthest, range.ColumnValueAt(c));
    // Rounded down so that the card does not pass the table's farthest range: 500 yd becomes 457.2
    // m and then 457. It is also kept from falling below the first range.
    s.dLast = std::max(s.dFirst, std::floor(ToShown(VAR_RANGE, farthest, units)));
    const double dMax = IsMetric(units) ? Units::YardsToMetres(MAX_CARD_YARDS) : MAX_CARD_YARDS;
    s.dLast = std::min(s.dLast, std::floor(dMax));
    return s;
}

SightUnit DopeCardHoldUnit(const Firearm& firearm, UnitSystem units)
{
    // The reticle's unit wins over the click's. Per100 and None are both passed over, leaving the
    // choice to the next unit or to the system's default.
    for (SightUnit unit : {firearm.GetReticleUnit(), firearm.GetClickUnit()})
    {
        if (unit == SightUnit::Moa || unit == SightUnit::Mil)
            return unit;
    }
    return IsMetric(units) ? SightUnit::Mil : SightUnit::Moa;
}

DopeCard MakeDopeCard(const Ballistics& b, const DopeCardSettings& s)
{
    const UnitSystem units = s.units;
    const bool bMetric = IsMetric(units);
    const Firearm& firearm = b.GetFirearm();
    const SightUnit hold = DopeCardHoldUnit(firearm, units);
    const std::string holdWord = UnitWord(hold, units);

    DopeCard card;
    card.sLoad = LoadLine(b, units);
    card.sSight = SightLine(firearm, hold, units);
    card.head = {bMetric ? "Range (m)" : "Range (yd)",
                 "Elev. (clicks)",
                 "Elev. (" + holdWord + ")",
                 std::string(bMetric ? "Wind 5 m/s (" : "Wind 10 mph (") + holdWord + ")",
                 "Time (s)",
                 bMetric ? "Vel. (m/s)" : "Vel. (ft/s)"};
    // Refused settings still give the load, sight and head lines, with no rows.
    if (CheckDopeCardSettings(s))
        return card;

    // The crosswind of the holds, on a copy of its own.
    Ballistics windy = b;
    // Only the windy copy gets the card's wind; b keeps its own, which the elevation, time and
    // velocity columns use. The speed is handed over in m/s, so 10 mph goes in as 4.4704.
    Conditions wind = windy.GetConditions();
    wind.SetWind(bMetric ? CARD_WIND_MPS : Units::MphToMps(CARD_WIND_MPH),
                 Units::DegreesToRadians(90));
    windy.SetConditions(wind);

    for (int i = 0; i < DOPE_CARD_MAX_ROWS; ++i)
    {
        // Multiplied out rather than summed, so rounding errors do not pile up from row to row.
        const double range = s.dFirst + i * s.dStep;
        // The small margin keeps a last row that rounding pushes just over: 3 * 0.1 is
        // 0.30000000000000004, yet still counts as 0.3.
        if (range > s.dLast * (1 + 1e-12))
            break;
        const double yards = FromShown(VAR_RANGE, range, units);
        std::vector<std::string> row{FormatNumber("%.0f", range)};
        Ballistics at = b;
        Ballistics atWind = windy;
        // A nonzero result from either Set means the range could not be set. The row then keeps
        // its range and shows dashes elsewhere, and the later ranges are still tried.
        if (VariableTable[VAR_RANGE].Set(at, yards) || VariableTable[VAR_RANGE].Set(atWind, yards))
        {
            row.resize(card.head.size(), "-");
            card.rows.push_back(row);
            continue;
        }
        // The cells must be pushed in the order of card.head, since drawing matches them by index
        // alone.
        row.push_back(
            firearm.HasElevationClick()
                ? FormatQuantity("%.0f", "UD", VariableTable[VAR_ELEVATION_CLICKS].Get(at))
                : "-");
        row.push_back(FormatQuantity("%.1f", "UD", HoldInUnit(at.HeightAngle(), hold)));
        // Only the size of the wind hold is shown; its sign is dropped.
        row.push_back(FormatNumber("%.1f", std::fabs(HoldInUnit(atWind.WindageAngle(), hold))));
        row.push_back(FormatNumber("%.2f", at.GetTime()));
        row.push_back(Shown(VAR_VELOCITY, at, units));
        card.rows.push_back(row);
    }
    return card;
}

void DrawDopeCard(Canvas& canvas, const DopeCard& card, const Rect& area)
{
    const int margin = std::max(1, area.Width() / 30);
    const Rect inner{area.left + margin, area.top + margin, area.right - margin,
                     area.bottom - margin};
    if (inner.Width() <= 0 || inner.Height() <= 0)
        return;

    // The font: as large as the lines allow, both across and down.
    constexpr int TRIAL = 100;
    // Everything is measured once at this trial size and scaled afterwards. The caller's font is
    // kept for the end.
    const Font old = canvas.SelectFont(Font{"DejaVu Sans", TRIAL});
    std::vector<std::string> titles = Split(card.sLoad, " | ", false);
    for (const std::string& part : Split(card.sSight, " | ", false))
        titles.push_back(part);
    const std::size_t nColumns = card.head.size();
    std::vector<std::vector<std::string>> heads;
    for (const std::string& head : card.head)
        heads.push_back(Split(head, " (", true));
    std::size_t nHeadLines = 1;
    for (const auto& head : heads)
        nHeadLines = std::max(nHeadLines, head.size());
    // A column is as wide as its widest head part or cell, at the trial size.
    std::vector<int> widths(nColumns, 0);
    for (std::size_t c = 0; c < nColumns; ++c)
    {
        for (const std::string& part : heads[c])
            widths[c] = std::max(widths[c], canvas.GetTextExtent(part).cx);
        for (const auto& row : card.rows)
            if (c < row.size())
                widths[c] = std::max(widths[c], canvas.GetTextExtent(row[c]).cx);
    }
    const int gap = canvas.GetTextExtent("00").cx;
    int tableWidth = 0;
    for (int w : widths)
        tableWidth += w + gap;
    // At least 1, as it is a divisor below.
    int textWidth = std::max(tableWidth, 1);
    for (const std::string& title : titles)
        textWidth = std::max(textWidth, canvas.GetTextExtent(title).cx);
    // The titles, a gap of half a line, the head and the rows.
    const double nLines = static_cast<double>(titles.size() + nHeadLines + card.rows.size()) + 0.5;
    const double across = static_cast<double>(inner.Width()) / textWidth;
    const double down = static_cast<double>(inner.Height()) / (nLines * 1.3 * TRIAL);
    const int height = std::max(1, static_cast<int>(TRIAL * std::min(across, down)));
    canvas.SelectFont(Font{"DejaVu Sans", height});
    const int line = std::max(1, static_cast<int>(height * 1.3));
    const double scale = static_cast<double>(height) / TRIAL;

    // The hollow brush leaves the frame unfilled, and the transparent mode lets the row shading
    // show behind the text.
    const Brush oldBrush = canvas.SelectBrush(HollowBrush());
    const BkMode oldMode = canvas.SetBkMode(BkMode::Transparent);
    canvas.Rectangle(area.left, area.top, area.right, area.bottom);
    Rect text{inner.left, inner.top, inner.right, inner.top + line};
    for (const std::string& title : titles)
    {
        CellText(canvas, title, text, DrawTextFlags::Left);
        text.Offset(0, line);
    }
    // This is the half line counted in nLines.
    text.Offset(0, line / 2);

    // The table: the columns spread over the card's width, right-aligned.
    const int spare = std::max(0, inner.Width() - static_cast<int>(tableWidth * scale));
    std::vector<Rect> cells;
    int x = inner.left;
    for (std::size_t c = 0; c < nColumns; ++c)
    {
        // Each column gets an equal share of the spare width. At scale 0.31, a column of 300 with
        // a gap of 120 takes 130, and a spare of 1380 over six columns adds 230, making 360.
        const int w = static_cast<int>((widths[c] + gap) * scale) +
                      spare / static_cast<int>(std::max<std::size_t>(1, nColumns));
        // The right edge stops half a gap short, which parts the right-aligned text from the next
        // column.
        cells.push_back(Rect{x, text.top, x + w - static_cast<int>(gap * scale / 2), text.bottom});
        x += w;
    }
    // Draws a row and then moves all the cells down a line, so cells[0].top is the top of the next
    // row. The rule and the shading below rely on that.
    auto drawRow = [&](const std::vector<std::string>& row)
    {
        for (std::size_t c = 0; c < nColumns && c < row.size(); ++c)
            CellText(canvas, row[c], cells[c], DrawTextFlags::Right);
        for (Rect& cell : cells)
            cell.Offset(0, line);
    };
    for (std::size_t i = 0; i < nHeadLines; ++i)
    {
        std::vector<std::string> headLine;
        // A head with fewer parts gets a blank here, so that the later heads stay over their own
        // columns.
        for (const auto& head : heads)
            headLine.push_back(i < head.size() ? head[i] : std::string());
        drawRow(headLine);
    }
    canvas.MoveTo(inner.left, cells[0].top);
    canvas.LineTo(inner.right, cells[0].top);
    for (std::size_t r = 0; r < card.rows.size(); ++r)
    {
        // Every other row shaded, so that the eye keeps its line across.
        if (r % 2 == 1)
            canvas.FillRect(Rect{inner.left, cells[0].top, inner.right, cells[0].bottom},
                            SolidBrush(Rgb(230, 230, 230)));
        // Must follow the shading, which would otherwise cover the text and, with the cells
        // already moved on, land one row too low.
        drawRow(card.rows[r]);
    }
    // The canvas goes back as it came, so the four cards of a page each start from the same state.
    canvas.SetBkMode(oldMode);
    canvas.SelectBrush(oldBrush);
    canvas.SelectFont(old);
}

void DrawDopeCardPage(Canvas& canvas, const DopeCard& card, DopeCardPaper paper)
{
    const Size page = canvas.GetDeviceSize();
    if (paper != DopeCardPaper::PageOfFour)
    {
        DrawDopeCard(canvas, card, Rect{0, 0, page.cx, page.cy});
        return;
    }
    const int w = page.cx / 2;
    const int h = page.cy / 2;
    for (int i = 0; i < 4; ++i)
    {
        // The index runs across and then down: 0 and 1 are the top pair, 2 and 3 the bottom pair.
        // Halves are whole pixels, so an odd page size leaves one pixel unused at the far edge.
        const int x = (i % 2) * w;
        const int y = (i / 2) * h;
        DrawDopeCard(canvas, card, Rect{x, y, x + w, y + h});
    }
}
