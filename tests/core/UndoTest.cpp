// Undo and redo: every kind of step gives back the document as it was, results included (the
// report after an undo is the report before the edit, byte for byte), names itself, clears the
// modified mark when it goes back to the saved state, and a new step drops the ones to redo.

#include "document/KivraDoc.h"

#include "document/DocumentFile.h"
#include "document/EntryComputation.h"
#include "platform/Archive.h"
#include "views/Report.h"
#include "views/ViewDraw.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{
// The table report with what the document holds computed, and the document's file.
struct Snapshot
{
    std::string report;
    std::vector<std::uint8_t> file;
    TargetShots shots;
    bool operator==(const Snapshot& o) const
    {
        return report == o.report && file == o.file &&
               shots.m_impacts.size() == o.shots.m_impacts.size() &&
               std::equal(shots.m_impacts.begin(), shots.m_impacts.end(), o.shots.m_impacts.begin(),
                          [](const Coord2& a, const Coord2& b)
                          { return a.x == b.x && a.y == b.y; }) &&
               shots.m_dHitPercent == o.shots.m_dHitPercent;
    }
};

Snapshot Take(CKivraDoc& doc)
{
    Snapshot s;
    std::string report;
    BuildReport(doc, report, "");
    s.report = report;
    Archive ar;
    StoreDocument(doc, ar);
    s.file = ar.Bytes();
    s.shots = doc.GetShots();
    return s;
}

struct CountingView : DocumentView
{
    std::vector<int> hints;
    int iHistory = 0;
    void OnDocumentUpdate(CKivraDoc&, DocumentView*, int iHint) override { hints.push_back(iHint); }
    void OnHistoryChange(CKivraDoc&) override { ++iHistory; }
};

class UndoTest : public ::testing::Test
{
protected:
    UndoTest()
    {
        m_doc.OnNewDocument();
        m_doc.CreateTableColumns();
        Compute();
        m_doc.SetModifiedFlag(false);
    }
    // What the window's jobs store: the table and the shots.
    void Compute()
    {
        PrepareTable(m_doc);
        PrepareShots(m_doc);
    }

    IndependentVariableList m_list;
    CKivraDoc m_doc{m_list};
};
} // namespace

TEST_F(UndoTest, EveryKindOfStepIsUndoneWithItsResultsAndRedone)
{
    const struct Step
    {
        const char* name;
        bool bModifies;
        std::function<void(CKivraDoc&)> edit;
    } steps[] = {
        {"Range, column 3", true, [](CKivraDoc& d) { d.SetColumnValue(2, 175); }},
        {"Graph Points", true, [](CKivraDoc& d) { d.SetGraphPoints(20); }},
        {"Edit Cartridge", true,
         [](CKivraDoc& d)
         {
             const CKivraDoc::Step step(d, "Edit Cartridge");
             Cartridge c = d.GetBallistics().GetCartridge();
             c.SetBC(0.41);
             d.SetCartridge(c, false);
             d.SetDragModel(DragModel::G7);
         }},
        {"Select Conditions", true,
         [](CKivraDoc& d)
         {
             const CKivraDoc::Step step(d, "Select Conditions");
             Conditions c = d.GetBallistics().GetConditions();
             c.SetAltitude(1500);
             d.SetConditions(c, false);
         }},
        {"Independent Variable", false, [](CKivraDoc& d) { d.SetCurrent(1); }},
        {"Drag Model", true, [](CKivraDoc& d) { d.SetDragModel(DragModel::G1); }},
        {"View", false, [](CKivraDoc& d) { d.SetViewMode(ViewMode::Target); }},
        {"Sight Elevation", true, [](CKivraDoc& d) { d.SetSightElevation(0.003); }},
        {"Aim", true,
         [](CKivraDoc& d)
         {
             d.Set(DocSetting::AutoHold, false);
             d.MoveAim(0.001, -0.002);
         }},
        {"Reshoot", true, [](CKivraDoc& d) { d.SetSeed(4242); }},
        {"Target Shape", true, [](CKivraDoc& d) { d.SetTargetShape(TARGET_TRIANGLE); }},
        {"Perspective", true, [](CKivraDoc& d) { d.SetPerspective(PERSPECTIVE_SIGHT); }},
        {"Fire", true,
         [](CKivraDoc& d)
         {
             d.Set(DocSetting::Manual, true);
             d.FireShot();
         }},
    };
    for (const Step& s : steps)
    {
        SCOPED_TRACE(s.name);
        IndependentVariableList list;
        CKivraDoc doc(list);
        doc.OnNewDocument();
        doc.CreateTableColumns();
        PrepareTable(doc);
        PrepareShots(doc);
        doc.SetModifiedFlag(false);
        const Snapshot before = Take(doc);

        s.edit(doc);
        PrepareTable(doc);
        PrepareShots(doc);
        const Snapshot after = Take(doc);
        ASSERT_FALSE(after == before);
        EXPECT_EQ(doc.IsModified(), s.bModifies);
        ASSERT_TRUE(doc.CanUndo());
        // "Fire" follows "Manual": its own step is the last.
        EXPECT_EQ(doc.UndoName(), s.name);

        // Undone: the very results come back, nothing is computed again.
        while (doc.CanUndo())
            doc.Undo();
        EXPECT_TRUE(TableComplete(doc));
        EXPECT_TRUE(Take(doc) == before);
        EXPECT_FALSE(doc.IsModified());
        EXPECT_FALSE(doc.CanUndo());
        ASSERT_TRUE(doc.CanRedo());

        while (doc.CanRedo())
            doc.Redo();
        EXPECT_TRUE(Take(doc) == after);
        EXPECT_EQ(doc.IsModified(), s.bModifies);
    }
}

TEST_F(UndoTest, TheModifiedMarkFollowsTheSavedStateAndNewStepsDropTheRedo)
{
    CountingView view;
    m_doc.AddView(&view);
    m_doc.SetColumnValue(0, 60);
    m_doc.SetColumnValue(1, 110);
    EXPECT_TRUE(m_doc.IsModified());
    EXPECT_GE(view.iHistory, 2);
    m_doc.SetModifiedFlag(false); // saved after two steps
    m_doc.Undo();
    EXPECT_TRUE(m_doc.IsModified());
    EXPECT_EQ(m_doc.RedoName(), "Range, column 2");
    EXPECT_EQ(view.hints.back(), HINT_ALL);
    m_doc.Redo();
    EXPECT_FALSE(m_doc.IsModified());
    // A step that changes nothing saved leaves the mark as it is.
    m_doc.SetViewMode(ViewMode::Graph);
    EXPECT_FALSE(m_doc.IsModified());

    // After an undo a new step drops what could be redone, and the saved state is out of reach.
    m_doc.Undo();
    m_doc.Undo();
    EXPECT_TRUE(m_doc.CanRedo());
    m_doc.SetColumnValue(5, 999);
    EXPECT_FALSE(m_doc.CanRedo());
    EXPECT_EQ(m_doc.RedoName(), "");
    while (m_doc.CanUndo())
        m_doc.Undo();
    EXPECT_TRUE(m_doc.IsModified());
    m_doc.RemoveView(&view);
}

TEST_F(UndoTest, ResultsStoredByJobsAreNoSteps)
{
    m_doc.SetColumnValue(0, 75);
    m_doc.SetModifiedFlag(false);
    Compute();
    EXPECT_FALSE(m_doc.IsModified());
    EXPECT_EQ(m_doc.UndoName(), "Range, column 1");
    // A value that is the one held is no step either.
    m_doc.SetColumnValue(0, 75);
    m_doc.Undo();
    EXPECT_FALSE(m_doc.CanUndo());
}

// The depth is bounded: the oldest steps go, and the saved state with them.
TEST_F(UndoTest, TheOldestStepsGoBeyondTheLimit)
{
    for (std::size_t i = 0; i < UndoHistory::MAX_STEPS + 5; ++i)
        m_doc.SetColumnValue(0, 100.0 + static_cast<double>(i));
    int n = 0;
    while (m_doc.Undo())
        ++n;
    EXPECT_EQ(n, static_cast<int>(UndoHistory::MAX_STEPS));
    EXPECT_EQ(m_doc.GetCurrentEntry().ColumnValueAt(0), 104.0);
    EXPECT_TRUE(m_doc.IsModified());
}
