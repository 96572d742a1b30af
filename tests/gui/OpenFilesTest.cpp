// The window program opens regular files only: a pipe (which would wait for a writer for
// ever), a folder or a device is refused with its name, whichever way it was asked for.

#include "AppFixture.h"

#include <QDir>
#include <sys/stat.h>

TEST(OpenFiles, OnlyRegularFilesAreOpened)
{
    AppFixture f;
    const QString fifo = f.dir.filePath(QStringLiteral("pipe.kvd"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString folder = f.dir.filePath(QStringLiteral("folder.kvd"));
    ASSERT_TRUE(QDir().mkpath(folder));
    for (const QString& path : {fifo, folder, QStringLiteral("/dev/zero")})
    {
        f.ui.messages.clear();
        EXPECT_EQ(f.app.Docs().OpenDocument(path), nullptr) << path.toStdString();
        ASSERT_EQ(f.ui.messages.size(), 1u);
        EXPECT_EQ(f.ui.messages[0].text,
                  "Unable to open " + path.toStdString() + ": it is not a regular file.");
    }
    EXPECT_EQ(f.app.Docs().DocumentCount(), 1);
}
