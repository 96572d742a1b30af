// Where the focus goes while a series of measurements is entered: the field that changes from
// one line to the next, with its old value selected so that the next one is typed over it.

#include "DialogTestSupport.h"
#include "support/FakeUi.h"

#include "engine/Ballistics.h"
#include "gui/dialogs/SpreadCalculators.h"

#include <QListWidget>
#include <gtest/gtest.h>

#include <memory>

namespace
{
TEST(AuditDialogFocus, AddAndDeleteGoBackToTheFieldThatChanges)
{
    struct Case
    {
        const char* name;
        std::function<CListCalculator*(Ballistics*, Ui&)> make;
        const char* typed; // the entry that changes from line to line
        const char* list;
    };
    const Case cases[] = {
        {"CCalcAcc", [](Ballistics* b, Ui& ui) { return new CCalcAcc(b, ui); }, "editX",
         "listShots"},
        {"CCalcAccGroups", [](Ballistics* b, Ui& ui) { return new CCalcAccGroups(b, ui); },
         "editSize", "listGroups"},
    };
    for (const Case& c : cases)
    {
        FakeUi ui;
        Ballistics b;
        std::unique_ptr<CListCalculator> dlg(c.make(&b, ui));
        dlg->Open();
        if (c.name == std::string("CCalcAcc"))
            Type(dlg.get(), "editVelocity", "2500");
        Type(dlg.get(), c.typed, "1.25");
        Click(dlg.get(), "buttonAdd");
        QLineEdit* pTyped = Find(dlg.get(), c.typed);
        EXPECT_EQ(dlg->focusWidget(), pTyped) << c.name;
        EXPECT_EQ(pTyped->selectedText(), "1.25") << c.name;

        pTyped->deselect();
        auto* pList = Find<QListWidget>(dlg.get(), c.list);
        pList->setCurrentRow(0);
        Click(dlg.get(), "buttonDelete");
        EXPECT_EQ(pList->count(), 0) << c.name;
        EXPECT_EQ(dlg->focusWidget(), pTyped) << c.name;
        EXPECT_EQ(pTyped->selectedText(), "1.25") << c.name;
        EXPECT_TRUE(ui.messages.empty()) << c.name;
    }
}
} // namespace
