// File > Print Dope Card...: the dialog takes the card's ranges in the document's units and its
// paper, refuses ranges that make no card, and the card computed on the worker pool is the one
// computed in order.

#include "gui/dialogs/DopeCardDialog.h"
#include "DialogTestSupport.h"
#include "gui/DopeCardPrint.h"
#include "support/FakeUi.h"

#include <QComboBox>

#include <gtest/gtest.h>

TEST(DopeCardDialog, TakesTheRangesAndThePaper)
{
    FakeUi ui;
    DopeCardSettings settings;
    settings.units = UnitSystem::Metric;
    DopeCardDialog dlg(settings, ui);
    dlg.Open();
    EXPECT_EQ(Text(&dlg, "editFirstRange"), "100");
    Type(&dlg, "editFirstRange", "50");
    Type(&dlg, "editRangeStep", "25");
    Type(&dlg, "editLastRange", "600");
    Find<QComboBox>(&dlg, "comboPaper")->setCurrentIndex(2);
    Click(&dlg, "buttonOK");
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(dlg.m_settings.dFirst, 50);
    EXPECT_EQ(dlg.m_settings.dStep, 25);
    EXPECT_EQ(dlg.m_settings.dLast, 600);
    EXPECT_EQ(dlg.m_settings.paper, DopeCardPaper::PageOfFour);
    EXPECT_EQ(dlg.m_settings.units, UnitSystem::Metric);
}

TEST(DopeCardDialog, RefusesALastRangeBeforeTheFirst)
{
    FakeUi ui;
    DopeCardDialog dlg(DopeCardSettings{}, ui);
    dlg.Open();
    Type(&dlg, "editFirstRange", "500");
    Type(&dlg, "editLastRange", "100");
    Click(&dlg, "buttonOK");
    EXPECT_NE(dlg.result(), QDialog::Accepted);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "The last range must not be before the first.");
}

TEST(DopeCardPrint, TheCardFromThePoolIsTheCardInOrder)
{
    Ballistics b;
    DopeCardSettings settings;
    settings.dLast = 600;
    const DopeCard pooled = ComputeDopeCard(b, settings);
    const DopeCard inOrder = MakeDopeCard(b, settings);
    EXPECT_EQ(pooled.sLoad, inOrder.sLoad);
    EXPECT_EQ(pooled.head, inOrder.head);
    EXPECT_EQ(pooled.rows, inOrder.rows);
    EXPECT_EQ(pooled.rows.size(), 11u);
}
