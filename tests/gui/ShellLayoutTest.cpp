// How the document windows sit in the main window and how the view scrolls.

#include "AppFixture.h"

#include <QMdiArea>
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
