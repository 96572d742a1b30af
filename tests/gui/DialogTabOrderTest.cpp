// Tab moves through every dialog top to bottom and, within a row, left to right.

#include "DialogRecordFixture.h"

#include "gui/dialogs/CartridgeSelect.h"
#include "gui/dialogs/ConditionsSelect.h"
#include "gui/dialogs/EditDocRecords.h"
#include "gui/dialogs/FirearmSelect.h"
#include "gui/dialogs/FitCalculators.h"
#include "gui/dialogs/SightAngleCalc.h"
#include "gui/dialogs/SpreadCalculators.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <memory>

namespace
{
// The widgets Tab reaches, in the order it reaches them.
std::vector<QWidget*> TabChain(QWidget* pDialog)
{
    std::vector<QWidget*> chain;
    QWidget* p = pDialog->nextInFocusChain();
    // The focus chain is a ring, so the walk ends on coming back to the dialog; guard ends it
    // after 500 steps if that never happens. TabFocus is one bit of the policy: StrongFocus
    // contains it, ClickFocus doesn't. Widgets with a focus proxy are left out because they hand
    // the focus to another widget.
    for (int guard = 0; p != pDialog && guard < 500; ++guard, p = p->nextInFocusChain())
        if ((p->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && p->isVisibleTo(pDialog) &&
            pDialog->isAncestorOf(p) && !p->focusProxy())
            chain.push_back(p);
    return chain;
}

void ExpectReadingOrder(QWidget* pDialog, const char* pszName)
{
    // The layout must have its final size before positions are read below.
    pDialog->adjustSize();
    const std::vector<QWidget*> chain = TabChain(pDialog);
    // With fewer than two controls the loop would compare nothing and pass. A failed ASSERT leaves
    // only this function, so the caller goes on to the next dialog.
    ASSERT_GT(chain.size(), 2u) << pszName;
    // Rows are told apart by their top edges; controls of one row may differ by a few pixels.
    constexpr int kRowTolerance = 8;
    for (size_t i = 1; i < chain.size(); ++i)
    {
        // Controls may sit in different containers, so both corners are mapped to the dialog's
        // coordinates to be comparable.
        const QPoint a = chain[i - 1]->mapTo(pDialog, QPoint(0, 0));
        const QPoint b = chain[i]->mapTo(pDialog, QPoint(0, 0));
        const bool bSameRow = std::abs(a.y() - b.y()) <= kRowTolerance;
        // Tops of 40 and 46 differ by 6, within the tolerance, so the second control must lie
        // further right. Tops of 40 and 49 differ by 9, so they are two rows and the second must
        // be lower; 49 followed by 40 fails.
        const bool bInOrder = bSameRow ? b.x() > a.x() : b.y() > a.y();
        EXPECT_TRUE(bInOrder) << pszName << ": " << chain[i - 1]->objectName().toStdString()
                              << " then " << chain[i]->objectName().toStdString();
    }
}

TEST(DialogTabOrder, EveryDialogReadsTopToBottom)
{
    RecordFixture f;
    // One default record in each list gives the record dialogs an entry to work with.
    f.store.m_cartridges.Add(Cartridge());
    f.store.m_firearms.Add(Firearm());
    f.store.m_conditions.Add(Conditions());
    Ballistics b;
    // Declared after f and b, so the dialogs are destroyed before the objects they were given.
    std::vector<std::pair<const char*, std::unique_ptr<CExchangeDialog>>> dialogs;
    dialogs.emplace_back("CalcBCViaVelocity", new CalcBCViaVelocity(&b, f.ui));
    dialogs.emplace_back("CalcBCViaDrop", new CalcBCViaDrop(&b, f.ui));
    dialogs.emplace_back("VelocityViaChrono", new VelocityViaChrono(&b, f.ui));
    dialogs.emplace_back("VelocityViaDrop", new VelocityViaDrop(&b, f.ui));
    dialogs.emplace_back("SightAngleCalc", new SightAngleCalc(&b, f.ui));
    dialogs.emplace_back("MVSDevCalc", new MVSDevCalc(&b, f.ui));
    dialogs.emplace_back("CCalcAcc", new CCalcAcc(&b, f.ui));
    dialogs.emplace_back("CCalcAccGroups", new CCalcAccGroups(&b, f.ui));
    dialogs.emplace_back("CartridgeSelect", new CartridgeSelect(f.WithDoc()));
    dialogs.emplace_back("ConditionsSelect", new ConditionsSelect(f.WithDoc()));
    dialogs.emplace_back("FirearmSelect", new FirearmSelect(f.WithDoc()));
    dialogs.emplace_back("EditDocCartridge", new EditDocCartridge(f.WithDoc()));
    dialogs.emplace_back("EditDocConditions", new EditDocConditions(f.WithDoc()));
    dialogs.emplace_back("EditDocFirearm", new EditDocFirearm(f.WithDoc()));
    for (auto& [name, dlg] : dialogs)
    {
        dlg->Open();
        // Handles the events still pending from opening before any position is measured.
        QApplication::processEvents();
        ExpectReadingOrder(dlg.get(), name);
        dlg->hide();
    }
}
} // namespace
