// Names of files are bytes: any name goes through the toolkit's strings and comes back as the
// same bytes, names of valid UTF-8 read as the toolkit reads them, and an absolute name is
// made from a working folder of any length, or not at all.

#include "gui/qt/FileNames.h"
#include "support/DeepFolder.h"

#include <gtest/gtest.h>

#include <optional>

#include <sys/stat.h>
#include <unistd.h>

TEST(FileNames, AnyBytesComeBackAsTheyWere)
{
    const QByteArray names[] = {
        "/plain/doc.kvd",
        "/Übung/café.kvd",           // valid UTF-8
        "/tmp/caf\xe9.kvd",          // Latin-1
        "/tmp/\xc3.kvd",             // a lead byte alone
        "/tmp/\x80\xbf.kvd",         // continuation bytes alone
        "/tmp/\xc0\xaf.kvd",         // an overlong '/'
        "/tmp/\xed\xa0\x80.kvd",     // an encoded surrogate
        "/tmp/\xf4\x90\x80\x80.kvd", // beyond U+10FFFF
        "/tmp/\xf0\x9f\x8e\xaf.kvd", // a character beyond the 16-bit plane
        "/tmp/\xff\xfe",
    };
    for (const QByteArray& bytes : names)
    {
        SCOPED_TRACE(bytes.toHex().toStdString());
        const QString name = FileNameFromBytes(bytes);
        EXPECT_EQ(FileNameToBytes(name), bytes);
        if (QString::fromUtf8(bytes).toUtf8() == bytes)
        {
            EXPECT_EQ(name, QString::fromUtf8(bytes)) << "valid UTF-8 reads as the toolkit does";
        }
    }
}

TEST(FileNames, AbsoluteNamesComeFromAWorkingFolderOfAnyLength)
{
    std::optional<DeepFolder> folder(std::in_place, 20);
    ASSERT_TRUE(folder->Ok());
    const QByteArray root = QByteArray::fromStdString(folder->Root());
    const QByteArray part = QByteArray::fromStdString(DeepFolder::Part());

    // Twenty folders of 250 bytes: a path beyond the system call's 4096 bytes.
    const QByteArray deep = AbsoluteFileName(QByteArray("caf\xe9.kvd"));
    EXPECT_GT(deep.size(), 5000);
    EXPECT_TRUE(deep.startsWith(root + "/" + part + "/" + part));
    EXPECT_TRUE(deep.endsWith("/" + part + "/caf\xe9.kvd"));
    EXPECT_EQ(AbsoluteFileName(QByteArray("a/./b/../../doc.kvd")),
              deep.left(deep.lastIndexOf('/') + 1) + "doc.kvd");
    EXPECT_EQ(AbsoluteFileName(QByteArray("/x//y/./z")), QByteArray("/x/y/z"));

    // A working folder that is gone gives no absolute name at all.
    ASSERT_EQ(::mkdir("gone", 0700), 0);
    ASSERT_EQ(::chdir("gone"), 0);
    ASSERT_EQ(::rmdir("../gone"), 0);
    EXPECT_TRUE(AbsoluteFileName(QByteArray("doc.kvd")).isEmpty());
    EXPECT_TRUE(AbsoluteFileName(QStringLiteral("doc.kvd")).isEmpty());
    folder.reset();
}
