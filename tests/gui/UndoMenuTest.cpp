// Edit > Undo and Edit > Redo in the real window: their names, their greyed state, their keys,
// and the modified mark of the window's title.

#include "AppFixture.h"

#include "gui/ChildFrame.h"
#include "gui/MainFrame.h"
#include "gui/TableBar.h"

#include <QAction>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

TEST(UndoMenu, NamesTheStepsAndTakesThemBackAndForth)
{
    AppFixture f;
    QAction* pUndo = f.Main().Action(QStringLiteral("Undo"));
    QAction* pRedo = f.Main().Action(QStringLiteral("Redo"));
    ASSERT_TRUE(pUndo && pRedo);
    EXPECT_EQ(pUndo->shortcuts(), QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_Z)});
    EXPECT_EQ(pRedo->shortcuts(),
              (QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z),
                                   QKeySequence(Qt::CTRL | Qt::Key_Y)}));
    EXPECT_FALSE(pUndo->isEnabled());
    EXPECT_FALSE(pRedo->isEnabled());
    const QString title = f.Child().windowTitle();
    EXPECT_FALSE(title.endsWith(QLatin1Char('*')));

    CTableBar& bar = *f.Child().TableBar();
    f.Type(bar.ValueField(2), "175");
    EXPECT_EQ(f.Doc().GetCurrentEntry().ColumnValueAt(2), 175);
    EXPECT_TRUE(pUndo->isEnabled());
    EXPECT_EQ(pUndo->text(), "&Undo Range, column 3");
    EXPECT_EQ(f.Child().windowTitle(), title + "*");
    EXPECT_TRUE(f.Main().windowTitle().endsWith(QStringLiteral("*]")) ||
                f.Main().windowTitle().endsWith(QLatin1Char('*')));

    // The key of the window, away from the field (which undoes its own typing).
    f.Child().GetView()->setFocus();
    QTest::keyClick(f.Child().GetView(), Qt::Key_Z, Qt::ControlModifier);
    AppFixture::Settle();
    EXPECT_EQ(f.Doc().GetCurrentEntry().ColumnValueAt(2), 150);
    EXPECT_EQ(bar.ValueField(2)->text(), "150");
    EXPECT_FALSE(f.Doc().IsModified());
    EXPECT_EQ(f.Child().windowTitle(), title);
    EXPECT_FALSE(pUndo->isEnabled());
    EXPECT_EQ(pRedo->text(), "&Redo Range, column 3");

    QTest::keyClick(f.Child().GetView(), Qt::Key_Y, Qt::ControlModifier);
    AppFixture::Settle();
    EXPECT_EQ(f.Doc().GetCurrentEntry().ColumnValueAt(2), 175);
    EXPECT_EQ(bar.ValueField(2)->text(), "175");
    EXPECT_TRUE(f.Doc().IsModified());
    f.Command("Undo");
    QTest::keyClick(f.Child().GetView(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    AppFixture::Settle();
    EXPECT_EQ(f.Doc().GetCurrentEntry().ColumnValueAt(2), 175);

    // A view change is a step of its own, and undoing it gives the table back.
    f.Command("Target");
    AppFixture::Settle();
    EXPECT_EQ(pUndo->text(), "&Undo View");
    f.Command("Undo");
    AppFixture::Settle();
    EXPECT_EQ(f.Doc().GetViewMode(), ViewMode::Table);
    EXPECT_TRUE(f.Child().TableBar()->isVisible());
    EXPECT_EQ(f.Doc().GetCurrentEntry().ColumnValueAt(2), 175);
}
