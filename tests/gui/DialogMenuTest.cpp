// The Select and Edit menu commands open the record dialogs of the running program.

#include "AppFixture.h"
#include "DialogTestSupport.h"

#include "records/DataStore.h"

#include <gtest/gtest.h>

namespace
{
// A menu command with what it should bring up: the title of its dialog, and the caption of the
// message shown when that dialog cannot be created.
struct Command
{
    const char* action;
    const char* title;
    const char* failureCaption;
};

constexpr Command kCommands[] = {
    {"SelectCartridge", "Select Cartridge/Edit Cartridge List", "Select Cartridge."},
    // Only the conditions command names no caption: the application title stands.
    {"SelectConditions", "Select Conditions/Edit Conditions List", "Kivra"},
    {"SelectFirearm", "Select Firearm/Edit Firearm List", "Select Firearm."},
    {"EditCartridge", "Edit Cartridge", "Edit Cartridge."},
    {"EditConditions", "Edit Conditions", "Edit Conditions."},
    {"EditFirearm", "Edit Firearm", "Edit Firearm."},
};

TEST(DialogMenu, EachCommandOpensItsDialog)
{
    AppFixture f;
    for (const Command& c : kCommands)
    {
        QString title;
        // Answers the modal dialog in the user's place; its return value counts as the dialog's
        // result. A new script for each command makes opened count that command's dialog alone.
        ModalScript script(
            [&](CExchangeDialog& dlg)
            {
                title = dlg.windowTitle();
                Click(&dlg, "buttonCancel");
                return dlg.result();
            });
        f.Command(c.action);
        EXPECT_EQ(script.opened, 1) << c.action;
        EXPECT_EQ(title.toStdString(), c.title);
    }
    // Cancelling is no error, so none of the six commands may have left a message.
    EXPECT_TRUE(f.ui.messages.empty());
}

TEST(DialogMenu, ADialogThatCannotBeShownIsReported)
{
    AppFixture f;
    // Reports a failed creation for each dialog, whichever command asked for it.
    ModalScript script([](CExchangeDialog&) { return CExchangeDialog::kDialogFailed; });
    for (const Command& c : kCommands)
    {
        // Emptied so that the single message expected below belongs to this command.
        f.ui.messages.clear();
        f.Command(c.action);
        ASSERT_EQ(f.ui.messages.size(), 1u) << c.action;
        EXPECT_EQ(f.ui.messages[0].text, "Unable to create dialog box.");
        EXPECT_EQ(f.ui.messages[0].caption, c.failureCaption);
        EXPECT_EQ(f.ui.messages[0].icon, MessageIcon::Error);
    }
}

TEST(DialogMenu, SelectCartridgeOKGivesTheDocumentTheChosenCartridge)
{
    AppFixture f;
    Cartridge mine;
    mine.SetName("Mine");
    // Differs from the default BC of 0.462, so the value found in the document at the end must
    // come from this record.
    mine.SetBC(0.5);
    f.app.GetDataStore()->m_cartridges.Add(mine);
    ModalScript script([](CExchangeDialog& dlg) { return PressOK(dlg); });
    f.Command("SelectCartridge");
    EXPECT_STREQ(f.Doc().GetBallistics().GetCartridge().GetName(), "Mine");
    EXPECT_EQ(f.Doc().GetBallistics().GetCartridge().GetBC(), 0.5);
}

TEST(DialogMenu, WithoutADocumentOnlyTheCartridgeAndFirearmListsOpen)
{
    AppFixture f;
    f.app.Docs().CloseAllDocuments();
    AppFixture::Settle();
    ModalScript script(
        [](CExchangeDialog& dlg)
        {
            Click(&dlg, "buttonCancel");
            return dlg.result();
        });
    for (const Command& c : kCommands)
        f.Command(c.action);
    // Of the six commands, SelectCartridge and SelectFirearm open a dialog. SelectConditions gives
    // the message below instead, and the three Edit commands do nothing.
    EXPECT_EQ(script.opened, 2);
    // The Edit items are disabled without a document.
    EXPECT_EQ(f.ui.Texts(),
              (std::vector<std::string>{"Need an active document to select the conditions for!"}));
}
} // namespace
