// How the document windows sit in the main window and how the view scrolls.

#include "AppFixture.h"
#include "WaitUntil.h"

#include "gui/TableBar.h"

#include <QMdiArea>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>

TEST(WindowPlacement, FirstWindowFillsTheAreaAndNewWindowsFollowTheActiveOnesState)
{
    AppFixture f;
    EXPECT_TRUE(f.Child().isMaximized());
    f.Command("NewWindow");
    EXPECT_TRUE(f.Child().isMaximized());
    f.Child().showNormal();
    f.Command("New");
    EXPECT_FALSE(f.Child().isMaximized());
    // With every window closed the next one fills the area again.
    f.app.Docs().CloseAllDocuments();
    AppFixture::Settle();
    f.Command("New");
    EXPECT_TRUE(f.Child().isMaximized());
}

TEST(ViewScroll, ThumbShowsTheVisiblePartWhileATroughClickMovesATenth)
{
    AppFixture f;
    f.Main().resize(1000, 760);
    f.Main().show();
    AppFixture::Settle();
    CKivraView& view = *f.Child().GetView();
    // Short enough that the table and the block below it overflow the window.
    f.Child().resize(f.Child().width(), 400);
    AppFixture::Settle();
    f.Paint();
    QScrollBar* pV = view.verticalScrollBar();
    const int iTotal = view.GetTotalSize().height();
    const int iVisible = view.viewport()->height();
    ASSERT_GT(iTotal, iVisible);
    EXPECT_EQ(pV->value(), 0);
    EXPECT_EQ(pV->maximum(), iTotal - iVisible);
    EXPECT_EQ(pV->pageStep(), iTotal / 10);

    // The option the bar paints and hit-tests its thumb with.
    struct Access : QScrollBar
    {
        using QScrollBar::initStyleOption;
    };
    void (QScrollBar::*pInit)(QStyleOptionSlider*) const = &Access::initStyleOption;
    QStyleOptionSlider opt;
    (pV->*pInit)(&opt);
    const QStyle* pStyle = pV->style();
    const QRect groove =
        pStyle->subControlRect(QStyle::CC_ScrollBar, &opt, QStyle::SC_ScrollBarGroove, pV);
    const QRect thumb =
        pStyle->subControlRect(QStyle::CC_ScrollBar, &opt, QStyle::SC_ScrollBarSlider, pV);
    EXPECT_NEAR(double(thumb.height()) / groove.height(), double(iVisible) / iTotal, 0.05);
    EXPECT_EQ(thumb.top(), groove.top());

    pV->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(pV->value(), std::min(iTotal / 10, pV->maximum()));
}

// A window narrower than its bar scrolls the bar sideways, and the last value field and the
// range field come into sight; a wide window shows no scroll bar.
TEST(BarScroll, ANarrowWindowReachesEveryFieldOfItsBar)
{
    AppFixture f;
    f.Main().resize(1000, 760);
    f.Main().show();
    AppFixture::Settle();
    CChildFrame& child = f.Child();
    child.showNormal();
    CTableBar& bar = *child.TableBar();
    auto* pArea = child.findChild<QScrollArea*>();
    ASSERT_NE(pArea, nullptr);
    child.resize(bar.sizeHint().width() + 100, 500);
    AppFixture::Settle();
    EXPECT_FALSE(pArea->horizontalScrollBar()->isVisible());

    child.resize(500, 500);
    AppFixture::Settle();
    QScrollBar* pH = pArea->horizontalScrollBar();
    ASSERT_TRUE(pH->isVisible());
    EXPECT_GE(pArea->height(), bar.height() + pH->height());
    pH->setValue(pH->maximum());
    AppFixture::Settle();
    for (QWidget* pField :
         {static_cast<QWidget*>(bar.ValueField(9)), static_cast<QWidget*>(bar.RangeField())})
    {
        const QPoint right = pField->mapTo(pArea->viewport(), QPoint(pField->width(), 0));
        EXPECT_LE(right.x(), pArea->viewport()->width());
        EXPECT_GE(right.x() - pField->width(), 0);
    }
}

// Results computed on a worker reach the screen: their arrival repaints the view's drawing.
TEST(ViewCompute, ResultsThatComeInRepaintTheView)
{
    AppFixture f;
    f.Main().show();
    AppFixture::Settle();
    CKivraView& view = *f.Child().GetView();
    f.Type(f.Child().TableBar()->ValueField(2), "333");
    const IndependentVariable& entry = f.Doc().GetCurrentEntry();
    ASSERT_FALSE(entry.Column(2).IsComputed());
    // Whether the view has been painted with the column's results.
    struct PaintWatch : QObject
    {
        const IndependentVariable* pEntry = nullptr;
        bool bPaintedResults = false;
        bool eventFilter(QObject*, QEvent* pEvent) override
        {
            if (pEvent->type() == QEvent::Paint && pEntry->Column(2).IsComputed())
                bPaintedResults = true;
            return false;
        }
    } watch;
    watch.pEntry = &entry;
    view.viewport()->installEventFilter(&watch);
    view.viewport()->repaint(); // asks for the column
    EXPECT_TRUE(WaitUntil([&] { return watch.bPaintedResults; }));
    EXPECT_TRUE(entry.Column(2).IsComputed());
}
