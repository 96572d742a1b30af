// Damaged or hostile settings: an over-long value reads as the default, a line end in the
// contact address does not reach the printout as a line, and a saved window place off the
// screen or larger than it opens on the screen.

#include "AppFixture.h"
#include "gui/qt/QtProfile.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSettings>

TEST(Settings, TextValuesAreBoundedInLength)
{
    QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    CQtProfile profile;
    profile.WriteString("Settings", "ContactEmail", std::string(5 << 20, 'a'));
    EXPECT_EQ(profile.GetString("Settings", "ContactEmail", "default"), "default");
    const std::string longest(CQtProfile::kMaxStringLength, 'b');
    profile.WriteString("Settings", "ContactEmail", longest);
    EXPECT_EQ(profile.GetString("Settings", "ContactEmail", "default"), longest);
}

TEST(Settings, TheContactAddressIsOneLineOfThePrintout)
{
    MemoryProfile profile;
    profile.WriteString("Settings", "ContactEmail", "me@example.org\nInjected line\r\n");
    AppFixture f(&profile);
    EXPECT_EQ(f.Child().GetView()->ContactEmail(), "me@example.org Injected line  ");
}

TEST(Settings, ASavedWindowPlaceOpensOnTheScreen)
{
    QScreen* pScreen = QGuiApplication::primaryScreen();
    ASSERT_NE(pScreen, nullptr);
    const QRect available = pScreen->availableGeometry();
    struct Case
    {
        int left, top, right, bottom;
    };
    const Case cases[] = {
        {31072, 31072, 32072, 31832},
        {0, 0, 100000, 100000},
        {0, 0, 2147483647, 2147483647},
        {-2147483647, -2147483647, 2147483647, 2147483647},
    };
    for (const Case& c : cases)
    {
        MemoryProfile profile;
        profile.WriteInt("Settings", "WinLeft", c.left);
        profile.WriteInt("Settings", "WinTop", c.top);
        profile.WriteInt("Settings", "WinRight", c.right);
        profile.WriteInt("Settings", "WinBottom", c.bottom);
        AppFixture f(&profile);
        // The platform's window frame may push the window by a few pixels.
        const QRect onScreen = available.adjusted(-8, -8, 8, 8);
        EXPECT_TRUE(onScreen.contains(f.Main().geometry())) << c.left << " " << c.right;
        EXPECT_TRUE(onScreen.contains(f.app.GetWindowRect())) << c.left << " " << c.right;
    }
}
