// Damaged or hostile settings: an over-long value reads as the default, a line end in the
// contact address does not reach the printout as a line, and a saved window place off the
// screen or larger than it opens on the screen.

#include "AppFixture.h"
#include "gui/qt/QtProfile.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>

#include <sys/stat.h>

TEST(Settings, TextValuesAreBoundedInLength)
{
    QTemporaryDir settings;
    CQtProfile profile(settings.filePath(QStringLiteral("Kivra.conf")));
    profile.WriteString("Settings", "ContactEmail", std::string(5 << 20, 'a'));
    EXPECT_EQ(profile.GetString("Settings", "ContactEmail", "default"), "default");
    const std::string longest(CQtProfile::kMaxStringLength, 'b');
    profile.WriteString("Settings", "ContactEmail", longest);
    EXPECT_EQ(profile.GetString("Settings", "ContactEmail", "default"), longest);
}

// A settings file that is no regular file, or one too large to be settings, is neither read
// nor written: the defaults are used, the profile says why, and the file stays what it was.
// A pipe would hold the program for ever if it were opened.
TEST(Settings, OddSettingsFilesAreSetAsideAsTheyAre)
{
    QTemporaryDir folder;
    const QString dir = folder.path();
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir + "/pipe.conf").constData(), 0600), 0);
    QFile::link(QStringLiteral("/dev/null"), dir + "/device.conf");
    {
        QFile large(dir + "/large.conf");
        ASSERT_TRUE(large.open(QIODevice::WriteOnly));
        const QByteArray line = "[Settings]\nWinLeft=7\n" + QByteArray(1000, '#') + "\n";
        while (large.size() <= CQtProfile::kMaxFileBytes)
            large.write(line);
    }
    const qint64 largeSize = QFileInfo(dir + "/large.conf").size();
    for (const char* name : {"pipe.conf", "device.conf", "large.conf"})
    {
        SCOPED_TRACE(name);
        const QString path = dir + "/" + name;
        CQtProfile profile(path);
        EXPECT_NE(profile.Problem().find(QFile::encodeName(path).toStdString()), std::string::npos)
            << profile.Problem();
        EXPECT_EQ(profile.GetInt("Settings", "WinLeft", -1), -1);
        profile.WriteInt("Settings", "WinLeft", 5);
        profile.WriteString("Settings", "ContactEmail", "me@example.org");
    }
    struct stat st
    {
    };
    ASSERT_EQ(::lstat(QFile::encodeName(dir + "/pipe.conf").constData(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    ASSERT_EQ(::lstat(QFile::encodeName(dir + "/device.conf").constData(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    ASSERT_EQ(::stat("/dev/null", &st), 0);
    EXPECT_TRUE(S_ISCHR(st.st_mode));
    EXPECT_EQ(QFileInfo(dir + "/large.conf").size(), largeSize);

    // A regular file of settings is read and written.
    CQtProfile plain(dir + "/plain.conf");
    EXPECT_TRUE(plain.Problem().empty());
    plain.WriteInt("Settings", "WinLeft", 5);
    EXPECT_EQ(CQtProfile(dir + "/plain.conf").GetInt("Settings", "WinLeft", -1), 5);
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
