// The link between a program started with files and the one already running: whole names of
// any bytes, one open at a time from the event loop however many arrive, a bounded queue, a
// private socket per display, and a live socket that no later copy takes away.

#include "gui/InstanceLink.h"
#include "WaitUntil.h"
#include "gui/qt/FileNames.h"
#include "support/DeepFolder.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace
{
// A private runtime folder and a display of the test's own for each test.
class InstanceLinkTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_oldRuntime = qgetenv("XDG_RUNTIME_DIR");
        m_oldDisplay = qgetenv("DISPLAY");
        ASSERT_TRUE(m_runtime.isValid());
        ::chmod(QFile::encodeName(m_runtime.path()).constData(), 0700);
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime.path()));
        qputenv("DISPLAY", ":42");
    }
    void TearDown() override
    {
        qputenv("XDG_RUNTIME_DIR", m_oldRuntime);
        qputenv("DISPLAY", m_oldDisplay);
    }

    QTemporaryDir m_runtime;
    QByteArray m_oldRuntime;
    QByteArray m_oldDisplay;
};
} // namespace

TEST_F(InstanceLinkTest, NamesArriveWholeWhateverTheirBytes)
{
    const QStringList names = {QStringLiteral("/dir/a\nb.kvd"), QStringLiteral("/dir/Übung-é.kvd"),
                               QStringLiteral("/dir/ spaced \r.kvd")};
    QByteArray message = CInstanceLink::Encode(names) + "next";
    QStringList back;
    QByteArray partial = message.left(message.size() - 10);
    EXPECT_EQ(CInstanceLink::Decode(partial, back), 0);
    EXPECT_EQ(CInstanceLink::Decode(message, back), 1);
    EXPECT_EQ(back, names);
    EXPECT_EQ(message, "next");

    QByteArray tooMany = CInstanceLink::Encode({});
    tooMany[0] = char(0xff);
    tooMany[1] = char(0xff);
    EXPECT_EQ(CInstanceLink::Decode(tooMany, back), -1);
    QByteArray empty = CInstanceLink::Encode({QString()});
    EXPECT_EQ(CInstanceLink::Decode(empty, back), -1);
}

TEST_F(InstanceLinkTest, TheSocketIsPrivateAndNamedAfterTheDisplay)
{
    const QString path = CInstanceLink::ServerPath();
    EXPECT_EQ(path, m_runtime.path() + QStringLiteral("/kivra-_42.sock"));
    // A runtime folder that others may enter is not used.
    ::chmod(QFile::encodeName(m_runtime.path()).constData(), 0777);
    const QString fallback = CInstanceLink::ServerPath();
    EXPECT_FALSE(fallback.startsWith(m_runtime.path()));
    struct stat st
    {
    };
    ASSERT_EQ(::stat(QFile::encodeName(QFileInfo(fallback).path()).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    EXPECT_EQ(st.st_uid, ::getuid());
}

// Many programs handing over names at once, while each open runs an event loop of its own (as
// a message box about a damaged file does): every name is opened, in order, one at a time.
TEST_F(InstanceLinkTest, AFloodOfNamesIsOpenedOneAtATime)
{
    QStringList opened;
    int depth = 0;
    int deepest = 0;
    CInstanceLink link(nullptr,
                       [&](const QString& name)
                       {
                           deepest = std::max(deepest, ++depth);
                           opened << name;
                           QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
                           --depth;
                       });
    ASSERT_TRUE(link.IsListening());
    constexpr int kClients = 40;
    constexpr int kNamesEach = 20;
    std::atomic<int> taken{0};
    std::vector<std::thread> clients;
    for (int c = 0; c < kClients; ++c)
        clients.emplace_back(
            [c, &taken]
            {
                QStringList names;
                for (int n = 0; n < kNamesEach; ++n)
                    names << QStringLiteral("/f/%1-%2.kvd").arg(c).arg(n);
                taken += CInstanceLink::HandOver(names) == CInstanceLink::HandOverResult::Taken;
            });
    EXPECT_TRUE(WaitUntil([&] { return opened.size() == kClients * kNamesEach; }));
    for (std::thread& t : clients)
        t.join();
    EXPECT_EQ(taken, kClients);
    EXPECT_EQ(deepest, 1) << "an open began inside another";
    for (int c = 0; c < kClients; ++c)
    {
        const qsizetype first = opened.indexOf(QStringLiteral("/f/%1-0.kvd").arg(c));
        ASSERT_GE(first, 0);
        for (int n = 1; n < kNamesEach; ++n)
            EXPECT_EQ(opened.indexOf(QStringLiteral("/f/%1-%2.kvd").arg(c).arg(n)), first + n);
    }
}

TEST_F(InstanceLinkTest, TheQueueIsBounded)
{
    std::atomic<bool> secondDone{false};
    CInstanceLink::HandOverResult second{};
    std::thread client2;
    int opens = 0;
    CInstanceLink link(nullptr,
                       [&](const QString&)
                       {
                           if (opens++ == 0)
                           {
                               // While the first name opens, another full message arrives.
                               client2 = std::thread(
                                   [&]
                                   {
                                       QStringList names;
                                       for (quint32 i = 0; i < CInstanceLink::MAX_NAMES; ++i)
                                           names << QStringLiteral("/b/%1").arg(i);
                                       second = CInstanceLink::HandOver(names);
                                       secondDone = true;
                                   });
                               WaitUntil([&] { return secondDone.load(); });
                           }
                       });
    QStringList names;
    for (quint32 i = 0; i < CInstanceLink::MAX_NAMES; ++i)
        names << QStringLiteral("/a/%1").arg(i);
    CInstanceLink::HandOverResult first{};
    std::thread client1([&] { first = CInstanceLink::HandOver(names); });
    EXPECT_TRUE(WaitUntil([&] { return opens == int(CInstanceLink::MAX_NAMES); }));
    client1.join();
    if (client2.joinable())
        client2.join();
    EXPECT_EQ(first, CInstanceLink::HandOverResult::Taken);
    EXPECT_EQ(second, CInstanceLink::HandOverResult::Refused);
    EXPECT_EQ(link.PendingCount(), 0u);
}

TEST_F(InstanceLinkTest, ALaterCopyLeavesTheLiveSocketAndALostSocketIsMadeAgain)
{
    QStringList opened;
    CInstanceLink first(nullptr, [&](const QString& name) { opened << name; });
    ASSERT_TRUE(first.IsListening());
    {
        CInstanceLink second(nullptr, [](const QString&) {});
        EXPECT_FALSE(second.IsListening());
    }
    ASSERT_TRUE(QFile::exists(CInstanceLink::ServerPath()));
    std::thread client([] { CInstanceLink::HandOver({QStringLiteral("/x/one.kvd")}); });
    EXPECT_TRUE(WaitUntil([&] { return opened.size() == 1; }));
    client.join();

    // The socket file removed behind the server's back: it listens again shortly.
    QFile::remove(CInstanceLink::ServerPath());
    EXPECT_TRUE(WaitUntil([] { return QFile::exists(CInstanceLink::ServerPath()); }));
    std::thread again([] { CInstanceLink::HandOver({QStringLiteral("/x/two.kvd")}); });
    EXPECT_TRUE(WaitUntil([&] { return opened.size() == 2; }));
    again.join();
    EXPECT_EQ(opened.back(), QStringLiteral("/x/two.kvd"));
}

// A copy whose socket file went, and whose name another copy then took, leaves the other's
// socket in place when it stops listening and when it ends.
TEST_F(InstanceLinkTest, AServerThatLostItsNameLeavesTheNewOwnersSocket)
{
    QStringList toSecond;
    auto first = std::make_unique<CInstanceLink>(nullptr, [](const QString&) {});
    ASSERT_TRUE(first->IsListening());
    QFile::remove(CInstanceLink::ServerPath());
    CInstanceLink second(nullptr, [&](const QString& name) { toSecond << name; });
    ASSERT_TRUE(second.IsListening());
    EXPECT_TRUE(WaitUntil([&] { return !first->IsListening(); }));
    first.reset();
    ASSERT_TRUE(QFile::exists(CInstanceLink::ServerPath()));
    std::thread client([] { CInstanceLink::HandOver({QStringLiteral("/x/three.kvd")}); });
    EXPECT_TRUE(WaitUntil([&] { return toSecond.size() == 1; }));
    client.join();
}

// A second start hands over the absolute name as its bytes, however long the folder's path;
// from a folder that is gone it hands over nothing (the name would be made from nothing).
TEST_F(InstanceLinkTest, NamesAreHandedOverAbsoluteAsTheirBytesOrNotAtAll)
{
    QStringList opened;
    CInstanceLink link(nullptr, [&](const QString& name) { opened << name; });
    ASSERT_TRUE(link.IsListening());
    std::optional<DeepFolder> folder(std::in_place, 18);
    ASSERT_TRUE(folder->Ok());
    char* deep = ::getcwd(nullptr, 0);
    ASSERT_NE(deep, nullptr);
    const QByteArray expected = QByteArray(deep) + "/caf\xe9.kvd";
    std::free(deep);
    // Handed over from a thread: the link answers from this thread's event loop.
    std::atomic<bool> bTaken{false};
    std::thread client(
        [&]
        {
            bTaken = CInstanceLink::HandOver({FileNameFromBytes("caf\xe9.kvd")}) ==
                     CInstanceLink::HandOverResult::Taken;
        });
    EXPECT_TRUE(WaitUntil([&] { return opened.size() == 1; }));
    client.join();
    EXPECT_TRUE(bTaken);
    ASSERT_EQ(opened.size(), 1);
    EXPECT_GT(expected.size(), 4096);
    EXPECT_EQ(FileNameToBytes(opened[0]), expected);

    ASSERT_EQ(::mkdir("gone", 0700), 0);
    ASSERT_EQ(::chdir("gone"), 0);
    ASSERT_EQ(::rmdir("../gone"), 0);
    EXPECT_EQ(CInstanceLink::HandOver({QStringLiteral("doc.kvd")}),
              CInstanceLink::HandOverResult::NoAbsoluteName);
    folder.reset();
    QCoreApplication::processEvents();
    EXPECT_EQ(opened.size(), 1);
}
