// The printed target's page on a recording canvas: the header and footer, the lines about the
// target, the picture centred between them and the information block, every shot whole on it.

#include "views/TargetPage.h"

#include "document/IndependentVariableList.h"
#include "document/KivraDoc.h"
#include "document/TargetShooting.h"
#include "support/EditState.h"
#include "support/FakeUi.h"
#include "support/RecordingCanvas.h"
#include "views/ViewDraw.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace
{
constexpr int kWidth = 2000;
constexpr int kHeight = 3000;

struct PageFixture
{
    PageFixture() : doc(list), ctx(dc, ui)
    {
        doc.OnNewDocument();
        // A 1 in square at 300 yd: most shots miss, some far off the target.
        EditState(doc,
                  [](DocumentState& s)
                  {
                      s.target.m_iShape = TARGET_RECTANGLE;
                      s.target.m_dTargetWidth = 0.0254;
                      s.target.m_dTargetHeight = 0.0254;
                      s.target.m_dTargetRange = 274.32;
                      MarkShotsDirty(s.target, s.shots);
                  });
        dc.printing = true;
        dc.deviceSize = Size{kWidth, kHeight};
        ctx.usable = dc.deviceSize;
        ctx.iPrintPage = 1;
        ctx.sContactEmail = "info@example.org";
    }
    void Print()
    {
        dc.Clear();
        PrepareView(ctx, doc, ViewMode::Target);
        DrawView(ctx, doc, ViewMode::Target);
    }
    std::optional<CanvasCall> Text(const std::string& prefix) const
    {
        for (const CanvasCall& c : dc.Texts())
            if (c.text.rfind(prefix, 0) == 0)
                return c;
        return std::nullopt;
    }

    IndependentVariableList list;
    CKivraDoc doc;
    RecordingCanvas dc; // characters 8 wide, 16 high
    FakeUi ui;
    ViewContext ctx;
};
} // namespace

TEST(TargetPage, CentredTargetWithEveryShotWholeBetweenTheLinesAndTheBlock)
{
    PageFixture f;
    f.Print();
    ASSERT_LT(f.doc.GetShots().m_dHitPercent, 50);

    // The picture's area: below the last line about the target, above the block's rule.
    const auto clips = f.dc.Calls("IntersectClipRect");
    ASSERT_EQ(clips.size(), 1u);
    const std::vector<int>& area = clips[0].args;
    const std::optional<CanvasCall> pDrift = f.Text("Wind drift: ");
    ASSERT_NE(pDrift, std::nullopt);
    EXPECT_GE(area[1], pDrift->args[3]);
    const std::optional<CanvasCall> pConstants = f.Text("Constants:");
    ASSERT_NE(pConstants, std::nullopt);
    EXPECT_LE(area[3], pConstants->args[1]);
    EXPECT_EQ(area[0], 0);
    EXPECT_EQ(area[2], kWidth);

    // The target in the middle of the page's width and of the picture's height.
    const auto fills = f.dc.Calls("FillRect");
    ASSERT_FALSE(fills.empty());
    const std::vector<int>& box = fills[0].args;
    EXPECT_NEAR((box[0] + box[2]) / 2.0, kWidth / 2.0, 1.5);
    EXPECT_NEAR((box[1] + box[3]) / 2.0, (area[1] + area[3]) / 2.0, 1.5);

    // The aim mark, then every shot whole inside the picture, within its margins.
    const auto ellipses = f.dc.Calls("Ellipse");
    ASSERT_EQ(ellipses.size(), 101u);
    int outside = 0;
    for (std::size_t i = 1; i < ellipses.size(); ++i)
    {
        const std::vector<int>& e = ellipses[i].args;
        EXPECT_GE(e[0], area[0]) << i;
        EXPECT_GE(e[1], area[1]) << i;
        EXPECT_LE(e[2], area[2]) << i;
        EXPECT_LE(e[3], area[3]) << i;
        outside += e[2] <= box[0] || e[0] >= box[2] || e[3] <= box[1] || e[1] >= box[3];
    }
    EXPECT_GT(outside, 10); // the misses are drawn where they fall
    // Over no shot: the corner texts of the screen are lines of the page.
    EXPECT_EQ(f.Text(" Hits: "), std::nullopt);
}

TEST(TargetPage, HeaderLinesAndTheTablesInformationBlock)
{
    PageFixture f;
    f.Print();
    const Ballistics& b = f.doc.GetBallistics();
    ASSERT_NE(f.Text("Printed: "), std::nullopt);
    const std::optional<CanvasCall> pFooter = f.Text("Page ");
    ASSERT_NE(pFooter, std::nullopt);
    EXPECT_EQ(pFooter->text, "Page 1 of 1");
    for (const std::string& line :
         {std::string("Firearm name: ") + b.GetFirearm().GetName(),
          std::string("Cartridge name: ") + b.GetCartridge().GetName(),
          std::string("Conditions name: ") + b.GetConditions().GetName(),
          std::string("For more information on 'Halvex' send email to info@example.org.")})
        EXPECT_NE(f.Text(line), std::nullopt) << line;

    char hits[64];
    std::snprintf(hits, sizeof hits, "Hits: %.2f%% of 100 shots", f.doc.GetShots().m_dHitPercent);
    EXPECT_EQ(TargetLines(f.doc),
              (std::vector<std::string>{"Target range: 300 yds", "Target size: 1 x 1 in", hits,
                                        "Wind drift: right --> "}));
    for (const std::string& line : TargetLines(f.doc))
        EXPECT_NE(f.Text(line), std::nullopt) << line;

    // The constants are the table's, computed before the page is drawn: no pending mark.
    const IndependentVariable& entry = f.doc.GetCurrentEntry();
    ASSERT_TRUE(entry.TableSummary().has_value());
    ASSERT_GT(entry.ConstantCount(), 0);
    EXPECT_NE(f.Text(entry.Constant(0).m_szName), std::nullopt);
    EXPECT_EQ(f.Text("\u2026"), std::nullopt);
    // The block fills the foot of the page, a line above the footer.
    const std::optional<CanvasCall> pContact = f.Text("For more information");
    EXPECT_LE(pContact->args[3], pFooter->args[1]);
    EXPECT_GE(pContact->args[3], pFooter->args[1] - 3 * 16);

    f.doc.SetShownUnits(UnitSystem::Metric);
    EXPECT_EQ(TargetLines(f.doc)[0], "Target range: 274 m");
    EXPECT_EQ(TargetLines(f.doc)[1], "Target size: 25.4 x 25.4 mm");
}

// A page too short for the block leaves the picture no room and still draws and returns.
TEST(TargetPage, APageTooShortForTheBlock)
{
    PageFixture f;
    f.dc.deviceSize = Size{300, 200};
    f.ctx.usable = f.dc.deviceSize;
    f.Print();
    EXPECT_NE(f.Text("Constants:"), std::nullopt);
}
