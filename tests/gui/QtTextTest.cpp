#include "gui/QtText.h"
#include "gui/qt/QtUi.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <gtest/gtest.h>

// Paths in messages are UTF-8; record texts keep their 8-bit code page.
TEST(QtText, MessagesShowPathsInTheSystemEncoding)
{
    EXPECT_EQ(MessageToQ("Unable to read /home/u/\xc3\x9c"
                         "bung-\xc3\xa9.kvd: damaged."),
              QString::fromUtf8("Unable to read /home/u/Übung-é.kvd: damaged."));
    EXPECT_EQ(MessageToQ("Record Caf\xe9 8x57"), QString::fromUtf8("Record Café 8x57"));
    EXPECT_EQ(MessageToQ("plain"), QStringLiteral("plain"));
    // Record texts elsewhere keep one character per byte.
    EXPECT_EQ(ToQ("\xc3\xa9"), QString::fromLatin1("\xc3\xa9"));
}

// Edit > Copy's text reaches the clipboard without control characters.
TEST(QtText, ClipboardTextHoldsNoControlCharacters)
{
    CQtUi ui;
    ASSERT_TRUE(ui.SetClipboardText("Name\x1b]0;owned\x07\tRange\r\n100\n"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              QStringLiteral("Name?]0;owned?\tRange\r\n100\n"));
}

// Edit > Copy puts the table beside the report as tab-separated values, both filtered.
TEST(QtText, ClipboardHoldsTheReportAndTheTableSideBySide)
{
    CQtUi ui;
    ASSERT_TRUE(ui.SetClipboardTable("Report\x1b\n", "Range (yds)\tDrop\n100\t2.93\n"));
    const QMimeData* pData = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(pData, nullptr);
    EXPECT_EQ(pData->text(), QStringLiteral("Report?\n"));
    EXPECT_EQ(pData->data(QStringLiteral("text/tab-separated-values")),
              QByteArray("Range (yds)\tDrop\n100\t2.93\n"));
}
