// The window while a heavy table or graph computes on the workers: it stays live, Esc stops
// the computation and leaves the document as it was, an edit goes to its own field and the
// stale results never show.

#include "AppFixture.h"
#include "HeavyGroups.h"
#include "WaitUntil.h"
#include "tlmath/Units.h"

#include "compute/EntryJob.h"
#include "gui/ComputeProgress.h"
#include "gui/ViewComputation.h"

#include <QTimer>

#include <chrono>
#include <functional>
#include <thread>

TEST(Computation, EscStopsTheComputationAndLeavesTheDocumentAsItWas)
{
    AppFixture f;
    f.Command("Graphic");
    MakeHeavy(f.Doc(), 2000);
    f.Doc().SetGraphPoints(100);
    f.Doc().SetModifiedFlag(false);
    CKivraView& view = *f.Child().GetView();
    view.viewport()->repaint();
    ASSERT_TRUE(view.Computation().IsRunning());
    CComputeProgress* pProgress = CComputeProgress::Of(&view);
    ASSERT_NE(pProgress, nullptr);
    EXPECT_TRUE(pProgress->isVisible());

    const IndependentVariable& entry = f.Doc().GetCurrentEntry();
    ASSERT_TRUE(WaitUntil([&] { return ComputedPoints(entry) > 0; }));
    QTest::keyClick(f.Main().focusWidget() ? f.Main().focusWidget() : &view, Qt::Key_Escape);
    EXPECT_FALSE(view.Computation().IsRunning());
    EXPECT_FALSE(pProgress->isVisible());
    const int nComputed = ComputedPoints(entry);
    EXPECT_LT(nComputed, 100);

    // The tasks that still ran deliver nothing, and a paint does not start again.
    ASSERT_TRUE(WaitUntil([&] { return !view.Computation().HasRetiredTasks(); }));
    AppFixture::Settle();
    view.viewport()->repaint();
    AppFixture::Settle();
    EXPECT_FALSE(view.Computation().IsRunning());
    EXPECT_EQ(ComputedPoints(entry), nComputed);
    EXPECT_FALSE(f.Doc().IsModified());
    EXPECT_EQ(entry.GetGraphPoints(), 100);
    // The stopped graph says how much of it is ready, in the status bar too, not "Ready".
    EXPECT_EQ(f.ui.status[0], std::to_string(nComputed) + " of 100 points; Compute again.");

    // The points that arrived are those of a complete computation.
    IndependentVariableList list;
    CKivraDoc fresh(list);
    fresh.OnNewDocument(Units::YardsToMetres(100)); // as the window's new documents start
    MakeHeavy(fresh, 2000);
    fresh.SetGraphPoints(100);
    EntryPlan plan = EntryPlan::ForGraph(fresh);
    plan.Chain();
    for (int j = 0; j < plan.Count(); ++j)
    {
        const GraphPoint& p = entry.Point(plan.Index(j));
        if (p.IsComputed())
        {
            EXPECT_EQ(p.m_values, plan.Values(j).m_values) << plan.Index(j);
            break;
        }
    }

    // A click on the mark, at the top of the drawing, computes the missing points.
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {},
                      QPoint(10, view.fontMetrics().height() / 2));
    view.viewport()->repaint();
    EXPECT_TRUE(view.Computation().IsRunning());
    EXPECT_TRUE(pProgress->isVisible());
    view.Computation().Cancel();
}

TEST(Computation, AnEditDuringAComputationGoesToItsFieldAndTheStaleResultNeverShows)
{
    AppFixture f;
    MakeHeavy(f.Doc(), 2000);
    CKivraView& view = *f.Child().GetView();
    view.viewport()->repaint();
    ASSERT_TRUE(view.Computation().IsRunning());

    // Typed while the workers compute: the keys reach the field that has the focus.
    QLineEdit* pField = f.Child().TableBar()->ValueField(3);
    pField->setFocus();
    pField->selectAll();
    QTest::keyClicks(pField, "333");
    EXPECT_EQ(pField->text(), "333");
    QTest::keyClick(pField, Qt::Key_Return);
    const IndependentVariable& entry = f.Doc().GetCurrentEntry();
    EXPECT_EQ(entry.ColumnValueAt(3), 333);

    // From now on column 3, whenever it shows, shows the cells of 333.
    EntryPlan plan = EntryPlan::ForTable(f.Doc());
    plan.Chain();
    ASSERT_EQ(plan.X(3), 333);
    const ColumnResult expected = plan.Cells(3);
    auto shown = [&]
    {
        std::vector<std::string> cells;
        for (const auto& cell : entry.Column(3).m_cells)
            cells.push_back(cell.value_or(""));
        return cells;
    };
    bool bOnlyFresh = true;
    ASSERT_TRUE(WaitUntil(
        [&]
        {
            view.viewport()->repaint();
            if (entry.Column(3).IsComputed() && shown() != expected.m_cells)
                bOnlyFresh = false;
            return TableComplete(f.Doc());
        }));
    EXPECT_TRUE(bOnlyFresh);
    EXPECT_EQ(shown(), expected.m_cells);
    EXPECT_EQ(pField->text(), "333");
}

// The window's thread collects the workers' results at its own pace: they post nothing to it,
// what finished while it was busy is stored at its next turn, and once the computation is
// complete nothing wakes it any more.
TEST(Computation, TheWindowCollectsFinishedResultsInOneTurnAndThenRests)
{
    AppFixture f;
    f.Command("Graphic");
    f.Doc().SetGraphPoints(100);
    CKivraView& view = *f.Child().GetView();
    CViewComputation& computation = view.Computation();

    // Events the workers would have posted to the computation (none may be).
    struct PostCounter : QObject
    {
        int n = 0;
        bool eventFilter(QObject*, QEvent* pEvent) override
        {
            n += pEvent->type() == QEvent::MetaCall ? 1 : 0;
            return false;
        }
    } posts;
    computation.installEventFilter(&posts);

    view.viewport()->repaint();
    ASSERT_TRUE(computation.IsRunning());
    // The window's thread is busy while the workers finish the graph.
    std::this_thread::sleep_for(std::chrono::milliseconds(20 * CViewComputation::COLLECT_MS));
    const IndependentVariable& entry = f.Doc().GetCurrentEntry();
    EXPECT_EQ(ComputedPoints(entry), 0);
    QCoreApplication::processEvents();
    EXPECT_GT(ComputedPoints(entry), 0);

    ASSERT_TRUE(WaitUntil([&] { return !computation.IsRunning(); }));
    EXPECT_TRUE(GraphComplete(f.Doc()));
    EXPECT_EQ(posts.n, 0);
    for (const QTimer* pTimer : computation.findChildren<QTimer*>())
        EXPECT_FALSE(pTimer->isActive());
}
