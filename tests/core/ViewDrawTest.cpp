// The table mode's drawing, the information block and the print frame on a recording canvas:
// exact positions on the screen and on paper, failing columns and the page count.

#include "views/ViewDraw.h"
#include "document/EntryComputation.h"
#include "document/KivraDoc.h"
#include "support/FakeUi.h"
#include "support/RecordingCanvas.h"
#include "views/IncompleteMark.h"
#include "views/PrintFrame.h"
#include "views/TableView.h"

#include <gtest/gtest.h>

#include <cstring>

#include <algorithm>
#include <string>

namespace
{
struct Fixture
{
    Fixture() : doc(list), ctx(canvas, ui)
    {
        doc.OnNewDocument();
        // The table bar asks for the ten columns before the first draw.
        doc.CreateTableColumns();
        canvas.deviceSize = Size{900, 1100};
        ctx.usable = Size{900, 700};
        for (int i = 0; i < TABLE_FIELDS; ++i)
            ctx.aiColumnLeft[static_cast<std::size_t>(i)] = 200 + 60 * i;
        ctx.sContactEmail = "info@example.org";
    }
    Size Draw(ViewMode mode = ViewMode::Table)
    {
        PrepareView(ctx, doc, mode);
        return DrawView(ctx, doc, mode);
    }
    std::vector<CanvasCall> TextsAt(int left) const
    {
        std::vector<CanvasCall> out;
        for (const CanvasCall& c : canvas.Texts())
            if (c.args[0] == left)
                out.push_back(c);
        return out;
    }
    const CanvasCall* FindText(const std::string& prefix) const
    {
        for (const CanvasCall& c : canvas.calls)
            if (c.op == "DrawText" && c.text.rfind(prefix, 0) == 0)
                return &c;
        return nullptr;
    }

    IndependentVariableList list;
    CKivraDoc doc;
    RecordingCanvas canvas; // characters 8 wide, 16 high, widest 10
    FakeUi ui;
    ViewContext ctx;
};
} // namespace

TEST(TableView, ScreenColumnsStandUnderTheBarFieldsAndAFailingColumnLeavesAGap)
{
    Fixture f;
    const IndependentVariable& entry = f.doc.GetCurrentEntry();
    ASSERT_STREQ(entry.m_szName, "Range (yds)");
    f.doc.SetColumnValue(1, 0); // range 0 cannot be evaluated
    const Size total = f.Draw();

    const int n = entry.DependentCount();
    ASSERT_EQ(n, 16);
    // Row names from the left edge, one line apart.
    const auto names = f.TextsAt(3);
    ASSERT_GE(names.size(), static_cast<std::size_t>(n));
    for (int k = 0; k < n; ++k)
    {
        EXPECT_EQ(names[static_cast<std::size_t>(k)].text, entry.Dependent(k).m_szName);
        EXPECT_EQ(names[static_cast<std::size_t>(k)].args[1], 16 * k);
    }
    // Column 0 under field 0, its cells 60 wide (the field spacing).
    const auto column0 = f.TextsAt(200);
    ASSERT_EQ(column0.size(), static_cast<std::size_t>(n));
    for (int k = 0; k < n; ++k)
    {
        const CanvasCall& c = column0[static_cast<std::size_t>(k)];
        EXPECT_EQ(c.args, (std::vector<int>{200, 16 * k, 260, 16 * k + 16}));
        // The new document's desired group is off: its two rows say so (see below).
        const bool bCountsDesired = k >= n - 2;
        EXPECT_EQ(c.text, bCountsDesired ? std::string("off")
                                         : *entry.Column(0).m_cells[static_cast<std::size_t>(k)]);
        EXPECT_EQ(c.flags, DrawTextFlags::SingleLine | DrawTextFlags::VCenter |
                               DrawTextFlags::NoClip | DrawTextFlags::NoPrefix);
    }
    EXPECT_TRUE(f.TextsAt(260).empty());
    EXPECT_EQ(f.TextsAt(320).size(), static_cast<std::size_t>(n));
    // The message is the window's to show when it collects the results; the draw sets none.
    EXPECT_EQ(ResultMessage(f.doc, ViewMode::Table),
              "Column 2: Unable to calculate ballistics for this range.");
    EXPECT_TRUE(f.ui.statusHistory.empty());

    // The information block starts on the line under the lowest column.
    const auto segments = f.canvas.Segments();
    ASSERT_FALSE(segments.empty());
    EXPECT_EQ(segments[0].from, (Point{3, 16 * (n + 1)}));
    EXPECT_EQ(segments[0].to, (Point{900 - 15, 16 * (n + 1)}));
    // The scroll extent: the client width less 15 by the bottom under the contact line.
    const CanvasCall* pContact = f.FindText("For more information on 'Halvex' send email to ");
    ASSERT_NE(pContact, nullptr);
    EXPECT_EQ(pContact->text, "For more information on 'Halvex' send email to info@example.org.");
    EXPECT_EQ(total, (Size{885, pContact->args[3] + 16}));
    EXPECT_GT(f.ui.waitBegins, 0);
    EXPECT_EQ(f.ui.waitDepth, 0);
}

// The rows that count groups against the desired group show "off" in the table while it is off,
// and their figures once it is on; the report keeps the figures.
TEST(TableView, RowsOfTheDesiredGroupSayOffWhileItIsOff)
{
    Fixture f;
    const IndependentVariable& entry = f.doc.GetCurrentEntry();
    const int n = entry.DependentCount();
    ASSERT_EQ(entry.DependentId(n - 2), VAR_HIT_PERCENT);
    ASSERT_EQ(entry.DependentId(n - 1), VAR_GROUPS_PER_HIT);
    for (const bool bOn : {false, true})
    {
        Conditions k = f.doc.GetBallistics().GetConditions();
        k.SetDesiredGroupEnabled(bOn);
        f.doc.SetConditions(k, false);
        f.doc.CreateTableColumns();
        f.canvas.calls.clear();
        f.Draw();
        const auto column0 = f.TextsAt(200);
        ASSERT_EQ(column0.size(), static_cast<std::size_t>(n));
        for (int row : {n - 2, n - 1})
        {
            const std::string figure = *entry.Column(0).m_cells[static_cast<std::size_t>(row)];
            EXPECT_NE(figure, "off");
            EXPECT_EQ(column0[static_cast<std::size_t>(row)].text, bOn ? figure : "off") << row;
        }
        EXPECT_EQ(column0[0].text, *entry.Column(0).m_cells[0]);
    }
}

// A table whose computation was stopped says so on its first line, where a click finds it, and
// its rows start a line lower; once complete the mark is gone.
TEST(TableView, StoppedTableIsMarkedAboveItsRows)
{
    Fixture f;
    f.ctx.sIncomplete = IncompleteMark(f.doc, ViewMode::Table);
    EXPECT_EQ(f.ctx.sIncomplete, "0 of 10 columns; Compute again");
    DrawView(f.ctx, f.doc, ViewMode::Table);
    const auto lines = f.TextsAt(3);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0].text, f.ctx.sIncomplete);
    EXPECT_EQ(f.ctx.incompleteMark,
              (Rect{3, 0, 3 + 8 * static_cast<int>(f.ctx.sIncomplete.size()), 16}));
    EXPECT_EQ(lines[1].text, f.doc.GetCurrentEntry().Dependent(0).m_szName);
    EXPECT_EQ(lines[1].args[1], 16);

    PrepareTable(f.doc);
    EXPECT_EQ(IncompleteMark(f.doc, ViewMode::Table), "");
    EXPECT_EQ(IncompleteMark(f.doc, ViewMode::Target), "");
}

TEST(TableView, FixedRangeThatCannotBeEvaluatedIsReported)
{
    Fixture f;
    f.doc.SetCurrent(3); // "B.C." at a fixed range
    f.doc.SetFixedRange(0);
    f.Draw();
    EXPECT_EQ(ResultMessage(f.doc, ViewMode::Table),
              "Unable to calculate ballistics for this range.");
}

TEST(InfoBlock, ConstantsFillRowsWithSeparatorsLeftOfAllButTheFirstCell)
{
    Fixture f;
    const IndependentVariable& entry = f.doc.GetCurrentEntry();
    // Room for exactly three cells: the name width is the longest name plus 5, the value
    // width the field spacing of 60.
    std::size_t longest = 0;
    for (int k = 0; k < entry.ConstantCount(); ++k)
        longest = std::max(longest, std::string(entry.Constant(k).m_szName).size());
    const int iCell = static_cast<int>(longest) * 8 + 5 + 60;
    f.ctx.usable.cx = 3 + 15 + 3 * iCell + iCell / 2;
    f.Draw();

    const int iConstants = entry.ConstantCount();
    const int iRows = (iConstants + 2) / 3;
    std::vector<CanvasSegment> separators;
    for (const CanvasSegment& s : f.canvas.Segments())
        if (s.from.x == s.to.x)
            separators.push_back(s);
    ASSERT_EQ(separators.size(), static_cast<std::size_t>(iConstants - iRows));
    // Each separator a quarter character (10 / 4 = 2) left of its cell, drawn bottom to top.
    for (std::size_t i = 0; i < separators.size(); ++i)
    {
        const int iColumn = static_cast<int>(i % 2) + 1;
        EXPECT_EQ(separators[i].from.x, 3 + iColumn * iCell - 2);
        EXPECT_EQ(separators[i].from.y, separators[i].to.y + 16);
    }
    // The value of the first constant stands one name width to the right of its name.
    const CanvasCall* pName = f.FindText(entry.Constant(0).m_szName);
    ASSERT_NE(pName, nullptr);
    char sz[VARIABLE_TEXT_SIZE];
    Ballistics b = f.doc.GetBallistics();
    entry.Constant(0).Format(b, sz);
    const auto values = f.TextsAt(3 + static_cast<int>(longest) * 8 + 5);
    ASSERT_FALSE(values.empty());
    EXPECT_EQ(values[0].text, sz);
    EXPECT_EQ(values[0].args[1], pName->args[1]);
}

TEST(InfoBlock, SightTypeLineShowsThePowerOnlyAboveOne)
{
    for (double dPower : {1.0, 4.0})
    {
        Fixture f;
        Firearm firearm = f.doc.GetBallistics().GetFirearm();
        firearm.SetPower(dPower);
        f.doc.SetFirearm(firearm, false);
        f.Draw();
        const CanvasCall* pLine = f.FindText("Sight type: ");
        ASSERT_NE(pLine, nullptr);
        const char* szType = SightTypeName(firearm.GetSightType());
        const std::string type = szType ? szType : "";
        EXPECT_EQ(pLine->text,
                  dPower > 1 ? "Sight type: 4.00 Power " + type : "Sight type: " + type);
    }
}

// On paper the columns start a blank after the longest row name and take eight characters
// each, so no value runs into its neighbour.
TEST(PrintFrame, PrintedTableHasHeaderFooterAndColumnsOfEightCharacters)
{
    Fixture f;
    f.canvas.printing = true;
    f.ctx.usable = Size{800, 1000};
    f.ctx.iPrintPage = 1;
    f.Draw();
    const Ballistics& b = f.doc.GetBallistics();

    const CanvasCall* pFooter = f.FindText("Page ");
    ASSERT_NE(pFooter, nullptr);
    EXPECT_EQ(pFooter->text, "Page 1 of 1");
    EXPECT_EQ(pFooter->args, (std::vector<int>{3, 1000 - 16, 800, 1000}));
    EXPECT_TRUE(pFooter->flags & DrawTextFlags::Center);

    const CanvasCall* pPrinted = f.FindText("Printed: ");
    ASSERT_NE(pPrinted, nullptr);
    EXPECT_EQ(pPrinted->args, (std::vector<int>{3, 0, 800, 16}));
    EXPECT_TRUE(pPrinted->flags & DrawTextFlags::Right);
    int iTop = 16;
    for (const char* szName :
         {b.GetFirearm().GetName(), b.GetCartridge().GetName(), b.GetConditions().GetName()})
    {
        const auto texts = f.canvas.Texts();
        const auto it = std::find_if(texts.begin(), texts.end(),
                                     [&](const CanvasCall& c)
                                     { return c.text == szName && c.args[1] == iTop; });
        ASSERT_NE(it, texts.end()) << szName;
        EXPECT_TRUE(it->flags & DrawTextFlags::Center);
        iTop += 16;
    }
    // No "Range:" line without a fixed range; the head line of values after the names.
    EXPECT_EQ(f.FindText("Range: "), nullptr);
    const CanvasCall* pHead = f.FindText("Range (yds)");
    ASSERT_NE(pHead, nullptr);
    EXPECT_EQ(pHead->args[1], 64);
    const IndependentVariable& entry = f.doc.GetCurrentEntry();
    std::size_t nLongest = std::strlen(entry.m_szName);
    for (int k = 0; k < entry.DependentCount(); ++k)
        nLongest = std::max(nLongest, std::strlen(entry.Dependent(k).m_szName));
    EXPECT_EQ(nLongest, 19u); // "1 grp of <= desired"
    // Names 8 px a character, a blank of the widest character (10 px), columns of 80 px.
    const int iNames = 19 * 8 + 10;
    const auto heads = f.TextsAt(3 + iNames);
    ASSERT_FALSE(heads.empty());
    EXPECT_EQ(heads[0].text, "50");
    EXPECT_EQ(f.TextsAt(3 + iNames + 9 * 80).at(0).text, "500");
    const auto cells = f.TextsAt(iNames + 80);
    ASSERT_EQ(cells.size(), static_cast<std::size_t>(entry.DependentCount()));
    EXPECT_EQ(cells[0].args, (std::vector<int>{iNames + 80, 80, iNames + 160, 96}));
    EXPECT_EQ(PrintedTableCharacters(f.doc), 19 + 1 + 8 * entry.ShownColumnCount());
    // Every constant's value stands a blank after the longest constant name.
    const auto texts = f.canvas.Texts();
    int iChecked = 0;
    for (std::size_t i = 0; i + 1 < texts.size(); ++i)
        for (int k = 0; k < entry.ConstantCount(); ++k)
            if (texts[i].text == entry.Constant(k).m_szName)
            {
                EXPECT_GE(texts[i + 1].args[0],
                          texts[i].args[0] + static_cast<int>(texts[i].text.size()) * 8 + 10)
                    << texts[i].text;
                ++iChecked;
            }
    EXPECT_EQ(iChecked, entry.ConstantCount());
}

TEST(PrintFrame, PageCounts)
{
    struct Case
    {
        int iEntry;
        ViewMode mode;
        int iPages;
    };
    // Dependents: entry 22 has 2, 5 has 5, 20 has 6, 15 has 8, 0 has 16, 1 has 19.
    const Case cases[] = {{0, ViewMode::Table, 1},  {0, ViewMode::Target, 1},
                          {22, ViewMode::Graph, 1}, {5, ViewMode::Graph, 2},
                          {20, ViewMode::Graph, 3}, {15, ViewMode::Graph, 3},
                          {0, ViewMode::Graph, 5},  {1, ViewMode::Graph, 6}};
    for (const Case& c : cases)
    {
        Fixture f;
        f.doc.SetCurrent(c.iEntry);
        EXPECT_EQ(PageCount(f.doc, c.mode), c.iPages) << c.iEntry << " " << ViewModeCode(c.mode);
    }
}

// The information block names a drag-table model on the line under the conditions' notes;
// the zone model's block has no such line.
TEST(InfoBlock, NamesADragTableModel)
{
    Fixture zone;
    zone.Draw();
    EXPECT_EQ(zone.FindText("Drag model"), nullptr);

    Fixture f;
    f.doc.SetDragModel(DragModel::G7);
    f.Draw();
    const CanvasCall* pNotes = f.FindText("Conditions notes: ");
    const CanvasCall* pModel = f.FindText("Drag model: ");
    ASSERT_NE(pNotes, nullptr);
    ASSERT_NE(pModel, nullptr);
    EXPECT_EQ(pModel->text, "Drag model: G7 table");
    EXPECT_EQ(pModel->args[1], pNotes->args[1] + 16);
}
