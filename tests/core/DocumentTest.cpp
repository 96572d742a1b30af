// The document: creation of table columns, the column and graph-point caches, re-spacing of
// the graph points, the record setters with their hints and the target settings.

#include "document/DocumentFile.h"
#include "document/EntryComputation.h"
#include "document/KivraDoc.h"
#include "platform/Archive.h"
#include "platform/Clock.h"
#include "support/EditState.h"
#include "tlmath/RandGather.h"
#include "views/Report.h"
#include "views/ViewDraw.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace
{
constexpr int RANGE_ENTRY = 0;
constexpr int ZERO_ENTRY = 1;
constexpr int PB_SIZE_ENTRY = 9;

std::vector<double> ColumnValues(const IndependentVariable& entry)
{
    std::vector<double> values;
    for (int c = 0; c < entry.GetColumnCount(); ++c)
        values.push_back(entry.ColumnValueAt(c));
    return values;
}

// Creates the columns as the table bar does: from the last field to the first.
void ShowTableBar(IndependentVariable& entry)
{
    for (int i = 9; i >= 0; --i)
        entry.GetColumnValue(i);
}

struct RecordingView : DocumentView
{
    std::vector<int> hints;
    std::vector<DocumentView*> senders;
    void OnDocumentUpdate(CKivraDoc&, DocumentView* pSender, int iHint) override
    {
        hints.push_back(iHint);
        senders.push_back(pSender);
    }
};

int g_iSetterCalls = 0;
const char* CountingSetter(Ballistics& b, double x)
{
    ++g_iSetterCalls;
    return VariableTable[VAR_PB_SIZE].Set(b, x);
}

class DocumentTest : public ::testing::Test
{
protected:
    IndependentVariableList m_list;
    CKivraDoc m_doc{m_list};
};
} // namespace

TEST_F(DocumentTest, NewDocumentShowsTheTableOfTheListsCurrentEntry)
{
    EXPECT_EQ(ViewMode::Table, m_doc.GetViewMode());
    EXPECT_EQ(RANGE_ENTRY, m_doc.GetCurrent());
    EXPECT_EQ(24, m_doc.EntryCount());
    EXPECT_EQ(KIVRA_FILE_VERSION, m_doc.GetFileVersion());
    EXPECT_FALSE(m_doc.IsModified());

    // Copying the prototypes walks the list; its current index is put back.
    m_list.SetCurrent(8);
    CKivraDoc doc(m_list);
    EXPECT_EQ(8, doc.GetCurrent());
    EXPECT_EQ(8, m_list.GetCurrent());
    EXPECT_STREQ("Temperature (F)", doc.GetCurrentEntry().m_szName);
}

TEST_F(DocumentTest, ColumnsContinueFromTheirLeftNeighbour)
{
    const IndependentVariable& range = m_doc.Entry(RANGE_ENTRY);
    m_doc.CreateTableColumns();
    EXPECT_EQ((std::vector<double>{50, 100, 150, 200, 250, 300, 350, 400, 450, 500}),
              ColumnValues(range));

    // A changed column moves no other existing column...
    m_doc.SetColumnValue(3, 175);
    EXPECT_EQ((std::vector<double>{50, 100, 150, 175, 250, 300, 350, 400, 450, 500}),
              ColumnValues(range));
    // ...and a column created later continues from its left neighbour.
    EXPECT_EQ(550, range.ColumnValueAt(10));

    // Setting a column beyond the end creates the ones between from the table step.
    m_doc.SetCurrent(3);
    const IndependentVariable& bc = m_doc.Entry(3);
    m_doc.SetColumnValue(2, 0.9);
    EXPECT_EQ((std::vector<double>{0.2, 0.25, 0.9}), ColumnValues(bc));
    EXPECT_DOUBLE_EQ(0.95, bc.ColumnValueAt(3));

    // Negative indices create nothing.
    m_doc.SetCurrent(5);
    EXPECT_EQ(0, m_doc.Entry(5).ColumnValueAt(-1));
    m_doc.SetColumnValue(-3, 7);
    EXPECT_EQ(0, m_doc.Entry(5).GetColumnCount());
}

TEST_F(DocumentTest, ComputeColumnCachesTextsAndRestoresTheRecords)
{
    // The entry's own computation, on a copy of the document's entry and engine.
    IndependentVariable range = m_doc.GetCurrentEntry();
    ShowTableBar(range);
    Ballistics b = m_doc.GetBallistics();
    const double dSightAngle = b.GetFirearm().GetSightAngle();

    EXPECT_EQ(nullptr, range.ComputeColumn(b, 5)); // 300 yd
    EXPECT_TRUE(range.Column(5).IsComputed());
    // The range that the column set stays current; the records are the document's.
    EXPECT_DOUBLE_EQ(300 * 3 * 12 * 0.0254, b.GetRange());
    EXPECT_EQ(dSightAngle, b.GetFirearm().GetSightAngle());
    // Velocity at 300 yd of the default load: 2500 × (1 − 0.5 × 900 / 3834.6)² = 1947.7 ft/s.
    const int kVelocity = 8;
    ASSERT_EQ(VAR_VELOCITY, range.DependentId(kVelocity));
    EXPECT_EQ("1948", range.GetCellText(b, 5, kVelocity));

    // Cached: a later state of b does not change the texts.
    b.CalcAtRange(100);
    char text[VARIABLE_TEXT_SIZE];
    EXPECT_EQ("1948", range.GetCellText(b, 5, kVelocity, text));
    EXPECT_STREQ("1948", text);

    // The same value keeps the cells, a new one empties the column.
    range.SetColumnValue(5, 300);
    EXPECT_TRUE(range.Column(5).IsComputed());
    range.SetColumnValue(5, 310);
    EXPECT_FALSE(range.Column(5).IsComputed());
    EXPECT_EQ(310, range.Column(5).m_dValue);
}

TEST_F(DocumentTest, ZeroColumnsRestoreTheSightButKeepTheirRange)
{
    IndependentVariable zero = m_doc.Entry(ZERO_ENTRY);
    ShowTableBar(zero);
    Ballistics b = m_doc.GetBallistics();
    const double dSightAngle = b.GetFirearm().GetSightAngle();
    EXPECT_EQ(nullptr, zero.ComputeColumn(b, 2)); // 200 yd
    EXPECT_EQ(dSightAngle, b.GetFirearm().GetSightAngle());
    EXPECT_DOUBLE_EQ(200 * 3 * 12 * 0.0254, b.GetRange());
    // The first row is the indicated sight angle that zeroes at 200 yd: less than 10 MOA.
    ASSERT_EQ(VAR_SIGHT_ANGLE, zero.DependentId(0));
    EXPECT_LT(std::stod(zero.GetCellText(b, 2, 0)), 10.0);
}

TEST_F(DocumentTest, AFailedColumnKeepsItsMessageAndShowsNoCells)
{
    IndependentVariable pbSize = m_doc.Entry(PB_SIZE_ENTRY);
    pbSize.m_pfnSet = CountingSetter;
    pbSize.SetColumnValue(0, 0);
    Ballistics b = m_doc.GetBallistics();
    g_iSetterCalls = 0;

    EXPECT_STREQ("Illegal point blank size.", pbSize.ComputeColumn(b, 0));
    EXPECT_STREQ("Illegal point blank size.", pbSize.ComputeColumn(b, 0));
    EXPECT_EQ(1, g_iSetterCalls);
    // Asking for a cell of the failed column neither reads b nor fills the cell.
    for (int k = 0; k < pbSize.DependentCount(); ++k)
        EXPECT_EQ("", pbSize.GetCellText(b, 0, k));
    EXPECT_FALSE(pbSize.Column(0).m_cells[0].has_value());

    // Until the results are forgotten (as a change of the records does)...
    pbSize.ClearResults();
    EXPECT_FALSE(pbSize.Column(0).IsComputed());
    EXPECT_EQ(0, pbSize.Column(0).m_dValue);
    EXPECT_STREQ("Illegal point blank size.", pbSize.ComputeColumn(b, 0));
    EXPECT_EQ(2, g_iSetterCalls);
    // ...or the column's value is set.
    pbSize.SetColumnValue(0, 4);
    EXPECT_EQ(nullptr, pbSize.ComputeColumn(b, 0));
    EXPECT_EQ(3, g_iSetterCalls);
}

TEST_F(DocumentTest, RecordSettersInvalidateMarkModifiedAndNotify)
{
    RecordingView view, sender;
    m_doc.AddView(&view);
    m_doc.AddView(&view); // registered once
    const Ballistics& b = m_doc.GetBallistics();
    const IndependentVariable& range = m_doc.GetCurrentEntry();
    m_doc.CreateTableColumns();
    PrepareTable(m_doc);
    PrepareShots(m_doc);
    ASSERT_TRUE(range.Column(0).IsComputed());
    ASSERT_FALSE(m_doc.GetShots().m_bDirty);

    Cartridge cartridge = b.GetCartridge();
    cartridge.SetBC(0.3);
    m_doc.SetCartridge(cartridge, true);
    EXPECT_EQ(0.3, b.GetCartridge().GetBC());
    EXPECT_FALSE(range.Column(0).IsComputed());
    EXPECT_EQ(50, range.Column(0).m_dValue);
    EXPECT_TRUE(m_doc.GetShots().m_bDirty);
    EXPECT_TRUE(m_doc.IsModified());
    EXPECT_EQ(m_doc.UndoName(), "Cartridge");

    m_doc.SetFirearm(b.GetFirearm(), true);
    m_doc.SetConditions(b.GetConditions(), true);
    m_doc.SetCartridge(b.GetCartridge(), false);
    m_doc.SetColumnValue(0, 75);
    m_doc.SetGraphFrom(10);
    m_doc.SetGraphTo(20);
    m_doc.SetGraphPoints(12);
    EXPECT_EQ((std::vector<int>{HINT_CARTRIDGE, HINT_FIREARM, HINT_CONDITIONS, HINT_NONE, HINT_NONE,
                                HINT_NONE, HINT_NONE, HINT_NONE}),
              view.hints);

    // The sender of an update is not told again; removed views are not told at all.
    m_doc.AddView(&sender);
    m_doc.UpdateAllViews(&sender, HINT_NONE);
    EXPECT_EQ(9u, view.hints.size());
    EXPECT_EQ(&sender, view.senders.back());
    EXPECT_TRUE(sender.hints.empty());
    m_doc.RemoveView(&view);
    m_doc.UpdateAllViews(nullptr, HINT_NONE);
    EXPECT_EQ(9u, view.hints.size());
}

// The drag model is a document change: it forgets the columns, simulates the shots again,
// marks the document modified and tells the views; the same model again changes nothing.
TEST_F(DocumentTest, DragModelIsADocumentChange)
{
    RecordingView view;
    m_doc.AddView(&view);
    const Ballistics& b = m_doc.GetBallistics();
    const IndependentVariable& range = m_doc.GetCurrentEntry();
    m_doc.CreateTableColumns();
    PrepareTable(m_doc);
    PrepareShots(m_doc);
    EXPECT_EQ(m_doc.GetDragModel(), DragModel::Zone);

    const DocChange change = m_doc.SetDragModel(DragModel::G7);
    EXPECT_TRUE(change.bChanged);
    EXPECT_EQ(change.old, SettingValue(DragModel::Zone));
    EXPECT_EQ(change.now, SettingValue(DragModel::G7));
    EXPECT_EQ(b.GetDragModel(), DragModel::G7);
    EXPECT_FALSE(range.Column(0).IsComputed());
    EXPECT_TRUE(m_doc.GetShots().m_bDirty);
    EXPECT_TRUE(m_doc.IsModified());
    EXPECT_EQ(std::vector<int>{HINT_CARTRIDGE}, view.hints);

    EXPECT_FALSE(m_doc.SetDragModel(DragModel::G7).bChanged);
    m_doc.Set(DocSetting::DragModel, change.old);
    EXPECT_EQ(b.GetDragModel(), DragModel::Zone);
    // A value of another type, or a number that names no model, changes nothing.
    EXPECT_FALSE(m_doc.Set(DocSetting::DragModel, 2.0).bChanged);
    EXPECT_FALSE(m_doc.Set(DocSetting::DragModel, 2).bChanged);
    EXPECT_FALSE(m_doc.Set(DocSetting::DragModel, static_cast<DragModel>(1000)).bChanged &&
                 b.GetDragModel() != DragModel::Zone);
    EXPECT_EQ(b.GetDragModel(), DragModel::Zone);
    m_doc.RemoveView(&view);
}

TEST_F(DocumentTest, SelectIndependentFollowsTheComboWithoutModifying)
{
    struct OneItem : ComboList
    {
        bool AddItem(const char*, int) override { return true; }
        void SelectText(const char*) override {}
        int GetSelectedData() const override { return 14; }
    } combo;
    const IndependentVariable& entry = m_doc.SelectIndependent(combo);
    EXPECT_STREQ("Incline Angle (deg)", entry.m_szName);
    EXPECT_EQ(14, m_doc.GetCurrent());
    EXPECT_EQ(14, m_list.GetCurrent());
    EXPECT_FALSE(m_doc.IsModified());
}

TEST_F(DocumentTest, FixedRangeChangeEmptiesTheEntry)
{
    IndependentVariable bc = m_doc.Entry(3);
    ShowTableBar(bc);
    Ballistics b = m_doc.GetBallistics();
    b.CalcAtRange(bc.GetFixedRange() * 3 * 12 * 0.0254);
    bc.ComputeColumn(b, 1);
    bc.ComputeGraphPoint(b, 1);
    bc.SetFixedRange(100); // unchanged
    EXPECT_TRUE(bc.Column(1).IsComputed());
    EXPECT_TRUE(bc.Point(1).IsComputed());
    bc.SetFixedRange(200);
    EXPECT_FALSE(bc.Column(1).IsComputed());
    EXPECT_FALSE(bc.Point(1).IsComputed());
    EXPECT_EQ(0.25, bc.Column(1).m_dValue);
}

// --- graph points ---------------------------------------------------------------------------

TEST_F(DocumentTest, GraphPointsAreSpacedFromTheDefaults)
{
    const IndependentVariable& range = m_doc.Entry(RANGE_ENTRY);
    ASSERT_EQ(10, range.GetGraphPoints());
    EXPECT_EQ(50, range.GetGraphX(0));
    EXPECT_EQ(100, range.GetGraphX(1));
    EXPECT_EQ(500, range.GetGraphX(9));
}

TEST_F(DocumentTest, RespacingKeepsTheRangeOpenAndMayRunDownward)
{
    IndependentVariable entry = m_doc.Entry(RANGE_ENTRY);
    entry.SetGraphFrom(5);
    entry.SetGraphTo(5);
    EXPECT_EQ(5, entry.GetGraphFrom());
    EXPECT_EQ(5 + 1e-6, entry.GetGraphTo());
    EXPECT_NEAR(1e-6 / 9, entry.GetGraphX(1) - entry.GetGraphX(0), 1e-12);

    entry.SetGraphTo(500);
    entry.SetGraphFrom(600);
    EXPECT_EQ(600, entry.GetGraphFrom());
    EXPECT_EQ(500, entry.GetGraphTo());
    EXPECT_EQ(600, entry.GetGraphX(0));
    EXPECT_EQ(500, entry.GetGraphX(9));
    EXPECT_GT(entry.GetGraphX(4), entry.GetGraphX(5));

    // A file or caller asking for fewer than 2 points gets 2; the bar's maximum is 100.
    entry.SetGraphPoints(1);
    EXPECT_EQ(2, entry.GetGraphPoints());
    EXPECT_EQ(500, entry.GetGraphX(1));
    entry.SetGraphPoints(1000000);
    EXPECT_EQ(MAX_GRAPH_POINTS, entry.GetGraphPoints());
}

TEST_F(DocumentTest, GraphPointsCacheTheirValuesAndErrors)
{
    IndependentVariable range = m_doc.Entry(RANGE_ENTRY);
    Ballistics b = m_doc.GetBallistics();
    EXPECT_EQ(nullptr, range.ComputeGraphPoint(b, 3)); // 200 yd
    const double dDrop = range.GetGraphValue(b, 3, 0);
    EXPECT_NE(NOT_COMPUTED, dDrop);
    EXPECT_GT(dDrop, 0);

    // The same number of points keeps the computed values.
    range.SetGraphPoints(10);
    EXPECT_EQ(dDrop, range.GetGraphValue(b, 3, 0));
    range.SetGraphPoints(11);
    EXPECT_FALSE(range.Point(3).IsComputed());

    range.SetGraphFrom(0); // point 0 at 0 yd cannot be computed
    EXPECT_STREQ("Unable to calculate ballistics for this range.", range.ComputeGraphPoint(b, 0));
    EXPECT_EQ(NOT_COMPUTED, range.GetGraphValue(b, 0, 0));
    EXPECT_EQ(NOT_COMPUTED, range.GetGraphX(-1));
    EXPECT_EQ(NOT_COMPUTED, range.GetGraphValue(b, 99, 0));

    range.ClearResults();
    EXPECT_FALSE(range.Point(0).IsComputed());
    EXPECT_EQ(0, range.GetGraphX(0));
}

// --- target settings ------------------------------------------------------------------------

TEST(TargetSettings, ShotCountSizesTheImpacts)
{
    TargetSettings target;
    TargetShots shots;
    shots.m_bDirty = false;
    EXPECT_TRUE(ResizeShots(target, shots, 100));
    EXPECT_FALSE(shots.m_bDirty); // the same count changes nothing
    EXPECT_EQ(100u, shots.m_impacts.size());

    EXPECT_FALSE(ResizeShots(target, shots, 0));
    EXPECT_TRUE(shots.m_impacts.empty());
    EXPECT_EQ(0, shots.m_iShotsShown);
    EXPECT_TRUE(shots.m_bDirty);

    target.m_bManual = true;
    EXPECT_TRUE(ResizeShots(target, shots, 20));
    EXPECT_EQ(20u, shots.m_impacts.size());
    EXPECT_EQ(0, shots.m_iShotsShown);

    // Counts no field accepts, as a damaged file may hold them.
    EXPECT_FALSE(ResizeShots(target, shots, -5));
    EXPECT_EQ(0, target.m_iShotCount);
    EXPECT_FALSE(ResizeShots(target, shots, 2000000000));
    EXPECT_EQ(0, target.m_iShotCount);
    EXPECT_TRUE(shots.m_impacts.empty());
}

TEST_F(DocumentTest, ReshootTakesFourBytesOfThePool)
{
    SteadyClock clock;
    CRandGather pool(10000, clock);
    pool.Fill();
    CKivraDoc doc(m_list, &pool);
    std::vector<std::uint32_t> seeds;
    for (int i = 0; i < 4; ++i)
    {
        doc.Reshoot();
        seeds.push_back(doc.GetTarget().m_ulSeed);
    }
    // Four bytes of jitter: four draws that are all equal would be a broken pool.
    EXPECT_FALSE(seeds[0] == seeds[1] && seeds[1] == seeds[2] && seeds[2] == seeds[3]);

    // Without a pool the seed stays, and the shots are fired again all the same.
    EditState(m_doc, [](DocumentState& s) { s.shots.m_bDirty = false; });
    EXPECT_TRUE(m_doc.Reshoot().bChanged);
    EXPECT_EQ(0u, m_doc.GetTarget().m_ulSeed);
    EXPECT_TRUE(m_doc.GetShots().m_bDirty);
    EXPECT_EQ(100, m_doc.GetShots().m_iShotsShown);
}

TEST_F(DocumentTest, AbsurdColumnValuesFailOrComputeButNeverHang)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double values[] = {
        std::numeric_limits<double>::quiet_NaN(), inf, -inf, 1e300, -1e300, 0, 1e-300};
    Ballistics b = m_doc.GetBallistics();
    for (int k = 0; k < m_doc.EntryCount(); ++k)
    {
        IndependentVariable entry = m_doc.Entry(k);
        int c = 0;
        for (double v : values)
            entry.SetColumnValue(c++, v);
        for (c = 0; c < entry.GetColumnCount(); ++c)
        {
            const char* szError = entry.ComputeColumn(b, c);
            // A computed column has a text for every row.
            if (!szError)
            {
                EXPECT_TRUE(entry.Column(c).IsComputed()) << entry.m_szName << " " << c;
            }
        }
        std::string report;
        m_doc.SetCurrent(k);
        for (int j = 0; j < c; ++j)
            m_doc.SetColumnValue(j, entry.ColumnValueAt(j));
        PrepareTable(m_doc);
        BuildReport(m_doc, report, "");
        EXPECT_FALSE(report.empty());
    }
}

// A count that no table bar asks for (a damaged file) costs memory and reading time, so it is
// cut at MAX_TABLE_COLUMNS; the file is still read to its end.
TEST_F(DocumentTest, ColumnsStopAtTheirLimitAndTheFileIsReadPastThem)
{
    const IndependentVariable& range = m_doc.Entry(RANGE_ENTRY);
    m_doc.SetColumnValue(MAX_TABLE_COLUMNS, 7);
    EXPECT_EQ(0, range.ColumnValueAt(MAX_TABLE_COLUMNS + 5));
    EXPECT_EQ(0, range.GetColumnCount());
    EXPECT_EQ(50.0 * MAX_TABLE_COLUMNS, range.ColumnValueAt(MAX_TABLE_COLUMNS - 1));
    m_doc.CreateTableColumns();
    m_doc.SetColumnValue(MAX_TABLE_COLUMNS - 1, range.ColumnValueAt(MAX_TABLE_COLUMNS - 1));
    EXPECT_EQ(MAX_TABLE_COLUMNS, range.GetColumnCount());

    // A file whose first entry block ("Group Simulations", all blocks empty) holds 5000
    // columns with the values 5000 down to 1, last column first.
    CKivraDoc source(m_list);
    Firearm marker = source.GetBallistics().GetFirearm();
    marker.SetName("Marker");
    source.SetFirearm(marker, false);
    Archive out;
    StoreDocument(source, out);
    std::vector<std::uint8_t> bytes = out.Bytes();
    const std::size_t iCount = 136 + 28; // after fixedRange, graphFrom, graphTo, graphPoints
    const std::uint32_t m = 5000;
    std::memcpy(&bytes[iCount], &m, 4);
    std::vector<std::uint8_t> values(m * 8);
    for (std::uint32_t k = 0; k < m; ++k)
    {
        const double v = m - k;
        std::memcpy(&values[k * 8], &v, 8);
    }
    bytes.insert(bytes.begin() + iCount + 4, values.begin(), values.end());

    IndependentVariableList list;
    CKivraDoc doc(list);
    Archive in(bytes);
    ASSERT_EQ(DocumentLoad::Loaded, LoadDocument(doc, in));
    const IndependentVariable& sims = doc.Entry(23);
    ASSERT_EQ(MAX_TABLE_COLUMNS, sims.GetColumnCount());
    EXPECT_EQ(1, sims.ColumnValueAt(0));
    EXPECT_EQ(MAX_TABLE_COLUMNS, sims.ColumnValueAt(MAX_TABLE_COLUMNS - 1));
    EXPECT_STREQ("Marker", doc.GetBallistics().GetFirearm().GetName());
}

// Each operation does what its row of the table of settings says: a modification or not, the
// shots fired again or only counted again, the sighting and the tables forgotten or kept, and
// the views told with the setting's hint. Its change record takes it back; the same value
// again changes nothing.
TEST_F(DocumentTest, OperationsDoWhatTheirSettingAsksAndKnowWhatTheyChanged)
{
    struct Case
    {
        DocSetting setting;
        SettingValue value;
        bool bModifies;
        bool bFiresAgain;
        bool bCountsAgain;
        bool bForgetsTables;
        int iHint;
    };
    const Case cases[] = {
        {DocSetting::ViewMode, ViewMode::Target, false, false, false, false, HINT_VIEW_MODE},
        {DocSetting::CurrentEntry, 5, false, false, false, false, HINT_NONE},
        {DocSetting::ColumnValue, 123.0, true, false, false, false, HINT_NONE},
        {DocSetting::GraphFrom, 10.0, true, false, false, false, HINT_NONE},
        {DocSetting::GraphTo, 900.0, true, false, false, false, HINT_NONE},
        {DocSetting::GraphPoints, 25, true, false, false, false, HINT_NONE},
        {DocSetting::SightElevation, 0.002, true, true, true, true, HINT_FIREARM},
        {DocSetting::SightPower, 4.0, true, false, false, false, HINT_FIREARM},
        {DocSetting::TargetRange, 200.0, true, true, true, false, HINT_TARGET},
        {DocSetting::WindageSetting, 0.001, true, true, true, false, HINT_TARGET},
        {DocSetting::AutoHold, false, true, true, true, false, HINT_TARGET},
        {DocSetting::ShotCount, 50, true, true, true, false, HINT_TARGET},
        {DocSetting::TargetHeight, 0.3, true, false, true, false, HINT_TARGET},
        {DocSetting::TargetWidth, 0.2, true, false, true, false, HINT_TARGET},
        {DocSetting::Manual, true, true, false, true, false, HINT_TARGET},
        {DocSetting::Seed, std::uint32_t{77}, true, true, true, false, HINT_TARGET},
        {DocSetting::TracerEnabled, true, true, false, false, false, HINT_TARGET},
        {DocSetting::StopAtTarget, false, true, false, false, false, HINT_TARGET},
        {DocSetting::AutoIncrement, false, true, false, false, false, HINT_TARGET},
        {DocSetting::TracerIncrement, 2.0, true, false, false, false, HINT_TARGET},
        {DocSetting::TracerStart, 20.0, true, false, false, false, HINT_TARGET},
        {DocSetting::TracerStop, 500.0, true, false, false, false, HINT_TARGET},
        {DocSetting::HitRule, int{HIT_FULL_DIAMETER}, true, false, true, false, HINT_TARGET},
        {DocSetting::TracerStyle, int{TRACER_CROSS}, true, false, false, false, HINT_TARGET},
        // The perspective, the shape and the seed are saved as well.
        {DocSetting::Perspective, int{PERSPECTIVE_SIGHT}, true, false, false, false, HINT_TARGET},
        {DocSetting::TargetShape, int{TARGET_TRIANGLE}, true, false, true, false, HINT_TARGET},
        // The aim is saved: a click modifies the document and tells every window.
        {DocSetting::AimWindage, 0.001, true, true, true, false, HINT_TARGET},
        {DocSetting::AimElevation, -0.002, true, true, true, false, HINT_TARGET},
        {DocSetting::DragModel, DragModel::G1, true, true, true, true, HINT_CARTRIDGE},
    };
    for (const Case& c : cases)
    {
        const int what = static_cast<int>(c.setting);
        CKivraDoc doc(m_list);
        doc.OnNewDocument();
        RecordingView view;
        doc.AddView(&view);
        const Ballistics& b = doc.GetBallistics();
        const IndependentVariable& entry = doc.GetCurrentEntry();
        doc.CreateTableColumns();
        PrepareTable(doc);
        PrepareShots(doc);
        EditState(doc, [](DocumentState& s) { s.ballistics.FarZero(); });
        ASSERT_TRUE(entry.Column(0).IsComputed()) << what;
        ASSERT_GT(b.GetCachedFarZero(), 0.0) << what;
        ASSERT_FALSE(ShotsPending(doc.GetTarget(), doc.GetShots())) << what;
        const std::uint32_t seed = doc.GetTarget().m_ulSeed;
        const SettingValue old = doc.Get(c.setting, 3);

        const DocChange change = doc.Set(c.setting, c.value, 3);
        EXPECT_TRUE(change.bChanged) << what;
        EXPECT_EQ(change.old, old) << what;
        EXPECT_EQ(change.now, c.value) << what;
        EXPECT_EQ(doc.Get(c.setting, 3), c.value) << what;
        EXPECT_EQ(doc.IsModified(), c.bModifies) << what;
        EXPECT_EQ(doc.GetShots().m_bDirty, c.bFiresAgain) << what;
        EXPECT_EQ(doc.GetShots().m_bRecount, c.bCountsAgain) << what;
        if (c.setting != DocSetting::Seed)
        {
            EXPECT_EQ(doc.GetTarget().m_ulSeed, seed) << what;
        }
        EXPECT_EQ(b.GetCachedFarZero() == 0.0, c.bForgetsTables) << what;
        EXPECT_EQ(!doc.Entry(0).Column(0).IsComputed(), c.bForgetsTables) << what;
        EXPECT_EQ(view.hints, std::vector<int>{c.iHint}) << what;
        EXPECT_TRUE(doc.CanUndo()) << what;
        EXPECT_FALSE(doc.UndoName().empty()) << what;

        // The same value again: nothing happens and nobody is told.
        doc.SetModifiedFlag(false);
        EXPECT_FALSE(doc.Set(c.setting, c.value, 3).bChanged) << what;
        EXPECT_FALSE(doc.IsModified()) << what;
        EXPECT_EQ(view.hints, std::vector<int>{c.iHint}) << what;

        // The old value applied again takes the change back.
        EXPECT_TRUE(doc.Set(change.setting, change.old, change.iColumn).bChanged) << what;
        EXPECT_EQ(doc.Get(c.setting, 3), old) << what;
        doc.RemoveView(&view);
    }
}

// No enum, count or seed travels as a double: a value of another type than the setting's is
// refused and changes nothing.
TEST_F(DocumentTest, ValuesOfAnotherTypeAreRefused)
{
    m_doc.OnNewDocument();
    m_doc.SetModifiedFlag(false);
    const struct
    {
        DocSetting setting;
        SettingValue value;
    } refused[] = {{DocSetting::ViewMode, 2.0},     {DocSetting::ShotCount, 50.0},
                   {DocSetting::Seed, -1},          {DocSetting::Seed, 1.0},
                   {DocSetting::AutoHold, 0},       {DocSetting::GraphPoints, 1e300},
                   {DocSetting::TargetRange, 200},  {DocSetting::DragModel, 1u},
                   {DocSetting::CurrentEntry, 3.0}, {DocSetting::HitRule, true}};
    for (const auto& r : refused)
    {
        const SettingValue before = m_doc.Get(r.setting);
        EXPECT_FALSE(m_doc.Set(r.setting, r.value).bChanged) << static_cast<int>(r.setting);
        EXPECT_EQ(m_doc.Get(r.setting), before) << static_cast<int>(r.setting);
    }
    EXPECT_FALSE(m_doc.IsModified());
    EXPECT_FALSE(m_doc.CanUndo());
}

TEST_F(DocumentTest, HoldManualFireAndReshootDoWhatTheTargetBarShows)
{
    SteadyClock clock;
    CRandGather pool(10000, clock);
    pool.Fill();
    CKivraDoc doc(m_list, &pool);
    const TargetSettings& t = doc.GetTarget();
    const TargetShots& shots = doc.GetShots();
    RecordingView view;
    doc.AddView(&view);

    // Holding by hand starts from the centre; manual mode shows no shot until one is fired.
    doc.MoveAim(0.01, 0.01);
    doc.Set(DocSetting::AutoHold, false);
    EXPECT_EQ(t.m_dAimWindage, 0.0);
    EXPECT_EQ(t.m_dAimElevation, 0.0);
    doc.SetShotCount(2);
    EXPECT_EQ(shots.m_impacts.size(), 2u);
    doc.Set(DocSetting::Manual, true);
    EXPECT_EQ(shots.m_iShotsShown, 0);
    doc.SetModifiedFlag(false);
    for (int expected : {1, 2, 2})
    {
        doc.FireShot();
        EXPECT_EQ(shots.m_iShotsShown, expected);
    }
    EXPECT_EQ(doc.UndoName(), "Fire");
    doc.Set(DocSetting::Manual, false);
    EXPECT_EQ(shots.m_iShotsShown, 2);
    doc.FireShot();
    EXPECT_EQ(shots.m_iShotsShown, 2);

    // "Reshoot" draws a new seed from the pool, which the document saves: it is modified (firing,
    // whose shots shown are not saved, left it as it was).
    doc.SetModifiedFlag(false);
    PrepareShots(doc);
    const std::uint32_t seed = t.m_ulSeed;
    const DocChange reshoot = doc.Reshoot();
    EXPECT_EQ(reshoot.setting, DocSetting::Seed);
    EXPECT_EQ(reshoot.old, SettingValue(seed));
    EXPECT_EQ(reshoot.now, SettingValue(t.m_ulSeed));
    EXPECT_TRUE(shots.m_bDirty);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(view.hints.back(), HINT_TARGET);
    EXPECT_EQ(doc.UndoName(), "Reshoot");
    doc.Undo();
    EXPECT_EQ(t.m_ulSeed, seed);
    EXPECT_FALSE(doc.IsModified());

    // Whatever number a change record carries, counts stay within their limits.
    doc.Set(DocSetting::ShotsShown, 1000000);
    EXPECT_EQ(shots.m_iShotsShown, 2);
    doc.SetGraphPoints(1000000);
    EXPECT_EQ(doc.GetCurrentEntry().GetGraphPoints(), 100);
    doc.SetGraphPoints(-5);
    EXPECT_EQ(doc.GetCurrentEntry().GetGraphPoints(), 2);
    doc.RemoveView(&view);
}
