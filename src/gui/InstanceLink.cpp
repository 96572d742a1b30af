#include "gui/InstanceLink.h"

#include "gui/DocManager.h"
#include "gui/KivraApp.h"
#include "gui/MainFrame.h"
#include "gui/qt/FileNames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace
{
// How often the server checks that its socket is still there and listening.
constexpr int kCheckMs = 2000;
// A connection that has not sent a whole message by then is dropped.
constexpr int kConnectionMs = 5000;

// A folder only this user may enter: owned by the user, no rights for anyone else, no link.
bool IsPrivateFolder(const QByteArray& path)
{
    struct stat st
    {
    };
    return !path.isEmpty() && ::lstat(path.constData(), &st) == 0 && S_ISDIR(st.st_mode) &&
           st.st_uid == ::getuid() && (st.st_mode & 077) == 0;
}

QByteArray PrivateFolder()
{
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (IsPrivateFolder(runtime))
        return runtime;
    const QByteArray own = QFile::encodeName(QDir::tempPath()) + "/kivra-" +
                           QByteArray::number(static_cast<qulonglong>(::getuid()));
    if (::mkdir(own.constData(), 0700) != 0 && errno != EEXIST)
        return {};
    return IsPrivateFolder(own) ? own : QByteArray();
}

// The display the program shows its windows on, as a part of a file name.
QByteArray DisplayPart()
{
    QByteArray display = qgetenv("WAYLAND_DISPLAY");
    if (display.isEmpty())
        display = qgetenv("DISPLAY");
    if (display.isEmpty())
        display = "none";
    for (char& c : display)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '_'))
            c = '_';
    return display.left(64);
}

// True when the process at the other end of the connected socket runs as this user.
bool PeerIsThisUser(qintptr descriptor)
{
    ucred cred{};
    socklen_t length = sizeof cred;
    return descriptor >= 0 &&
           ::getsockopt(static_cast<int>(descriptor), SOL_SOCKET, SO_PEERCRED, &cred, &length) ==
               0 &&
           cred.uid == ::getuid();
}

quint64 InodeOf(const QString& path)
{
    struct stat st
    {
    };
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISSOCK(st.st_mode)
               ? static_cast<quint64>(st.st_ino)
               : 0;
}

void PutU32(QByteArray& out, quint32 value)
{
    for (int i = 0; i < 4; ++i)
        out += static_cast<char>((value >> (8 * i)) & 0xff);
}

quint32 GetU32(const QByteArray& in, qsizetype at)
{
    quint32 value = 0;
    for (int i = 0; i < 4; ++i)
        value |= static_cast<quint32>(static_cast<unsigned char>(in[at + i])) << (8 * i);
    return value;
}

// The servers given up while listening. Each stays open, unused, until the program ends:
// destroying one would remove the socket file by its name, which may be another copy's by
// then. They are held here, never destroyed, so that they remain owned to the end.
std::vector<QLocalServer*>& AbandonedServers()
{
    static auto* pServers = new std::vector<QLocalServer*>;
    return *pServers;
}
} // namespace

QString CInstanceLink::ServerPath()
{
    const QByteArray folder = PrivateFolder();
    if (folder.isEmpty())
        return {};
    return QFile::decodeName(folder + "/kivra-" + DisplayPart() + ".sock");
}

QByteArray CInstanceLink::Encode(const QStringList& names)
{
    QByteArray message;
    PutU32(message, static_cast<quint32>(names.size()));
    for (const QString& name : names)
    {
        const QByteArray bytes = FileNameToBytes(name);
        PutU32(message, static_cast<quint32>(bytes.size()));
        message += bytes;
    }
    return message;
}

int CInstanceLink::Decode(QByteArray& data, QStringList& names)
{
    if (data.size() < 4)
        return 0;
    const quint32 count = GetU32(data, 0);
    if (count > MAX_NAMES)
        return -1;
    QStringList found;
    qsizetype at = 4;
    for (quint32 i = 0; i < count; ++i)
    {
        if (data.size() < at + 4)
            return 0;
        const quint32 length = GetU32(data, at);
        if (length == 0 || length > MAX_NAME_BYTES)
            return -1;
        at += 4;
        if (data.size() < at + static_cast<qsizetype>(length))
            return 0;
        found << FileNameFromBytes(data.mid(at, length));
        at += length;
    }
    data.remove(0, at);
    names = found;
    return 1;
}

CInstanceLink::HandOverResult CInstanceLink::HandOver(const QStringList& files)
{
    const QString path = ServerPath();
    if (path.isEmpty())
        return HandOverResult::NoProgram;
    QLocalSocket socket;
    socket.connectToServer(path);
    if (!socket.waitForConnected(500))
        return HandOverResult::NoProgram;
    if (!PeerIsThisUser(socket.socketDescriptor()))
    {
        std::fprintf(stderr, "kivra: %s is held by another user; it is not used\n",
                     qPrintable(path));
        return HandOverResult::NoProgram;
    }
    // The running program has another working folder: a name that cannot be made absolute
    // is not handed over at all (made from nothing it would name another file).
    QStringList absolute;
    for (const QString& file : files)
    {
        const QString name = AbsoluteFileName(file);
        if (name.isEmpty() || FileNameToBytes(name).size() > static_cast<qsizetype>(MAX_NAME_BYTES))
            return HandOverResult::NoAbsoluteName;
        absolute << name;
    }
    socket.write(Encode(absolute));
    if (!socket.waitForBytesWritten(1000))
        return HandOverResult::NoProgram;
    // The running program answers once it has queued the names.
    QByteArray answer;
    while (answer.size() < 2 && socket.waitForReadyRead(3000))
        answer += socket.readAll();
    socket.disconnectFromServer();
    if (answer.startsWith("ok"))
        return HandOverResult::Taken;
    if (answer.startsWith("no"))
        return HandOverResult::Refused;
    return HandOverResult::NoProgram;
}

CInstanceLink::CInstanceLink(CKivraApp& app)
    : CInstanceLink(&app, [&app](const QString& file) { app.Docs().OpenDocument(file); })
{
    m_raise = [&app]
    {
        if (CMainFrame* pFrame = app.MainFrame())
        {
            pFrame->showNormal();
            pFrame->raise();
            pFrame->activateWindow();
        }
    };
}

CInstanceLink::CInstanceLink(QObject* pParent, std::function<void(const QString&)> open)
    : QObject(pParent), m_open(std::move(open)), m_pServer(new QLocalServer(this))
{
    // No socket options: the folder is private already, and the access options would bind
    // elsewhere and rename the socket over any socket of the same name, live or not.
    connect(m_pServer, &QLocalServer::newConnection, this, &CInstanceLink::OnConnection);
    Listen();
    m_checkTimer.setInterval(kCheckMs);
    connect(&m_checkTimer, &QTimer::timeout, this, &CInstanceLink::CheckServer);
    m_checkTimer.start();
}

CInstanceLink::~CInstanceLink()
{
    CloseServer();
}

bool CInstanceLink::IsListening() const
{
    return m_pServer->isListening();
}

void CInstanceLink::CloseServer()
{
    if (!m_pServer->isListening())
        return;
    const QString path = m_pServer->fullServerName();
    const quint64 inode = InodeOf(path);
    if (inode != 0 && inode != m_uInode)
    {
        // Closing a server removes the socket file of its name: another copy's socket is put
        // aside meanwhile.
        const QByteArray name = QFile::encodeName(path);
        const QByteArray aside = name + ".keep";
        if (::rename(name.constData(), aside.constData()) != 0)
        {
            // Left open and unused until the program ends rather than take the other's.
            m_pServer->disconnect(this);
            m_pServer->setParent(nullptr);
            AbandonedServers().push_back(m_pServer);
            m_pServer = new QLocalServer(this);
            connect(m_pServer, &QLocalServer::newConnection, this, &CInstanceLink::OnConnection);
            return;
        }
        m_pServer->close();
        ::rename(aside.constData(), name.constData());
    }
    else
        m_pServer->close();
    m_uInode = 0;
}

void CInstanceLink::Listen()
{
    const QString path = ServerPath();
    if (path.isEmpty())
        return;
    if (!m_pServer->listen(path))
    {
        // A copy that is running keeps its link; a name left by a copy that ended is taken.
        QLocalSocket probe;
        probe.connectToServer(path);
        if (probe.waitForConnected(300))
            return;
        QLocalServer::removeServer(path);
        if (!m_pServer->listen(path))
            return;
    }
    m_uInode = InodeOf(path);
}

void CInstanceLink::CheckServer()
{
    const quint64 inode = InodeOf(ServerPath());
    if (m_pServer->isListening())
    {
        if (inode == m_uInode)
            return;
        // The socket file went, or is another copy's now: this server is reached no more.
        CloseServer();
    }
    if (inode == 0)
        Listen();
}

void CInstanceLink::OnConnection()
{
    while (QLocalSocket* pSocket = m_pServer->nextPendingConnection())
    {
        connect(pSocket, &QLocalSocket::disconnected, pSocket, &QObject::deleteLater);
        if (!PeerIsThisUser(pSocket->socketDescriptor()))
        {
            pSocket->abort();
            pSocket->deleteLater();
            continue;
        }
        QTimer::singleShot(kConnectionMs, pSocket, [pSocket] { pSocket->abort(); });
        auto buffer = std::make_shared<QByteArray>();
        connect(pSocket, &QLocalSocket::readyRead, this,
                [this, pSocket, buffer] { OnReadable(pSocket, *buffer); });
    }
}

void CInstanceLink::OnReadable(QLocalSocket* pSocket, QByteArray& buffer)
{
    buffer += pSocket->readAll();
    QStringList names;
    const int result = Decode(buffer, names);
    if (result == 0 && buffer.size() <= static_cast<qsizetype>(MAX_MESSAGE_BYTES))
        return;
    if (result != 1)
    {
        pSocket->abort();
        return;
    }
    if (m_pending.size() + static_cast<std::size_t>(names.size()) > MAX_PENDING)
    {
        pSocket->write("no");
        pSocket->flush();
        pSocket->disconnectFromServer();
        return;
    }
    for (const QString& name : names)
        m_pending.push_back(name);
    pSocket->write("ok");
    pSocket->flush();
    pSocket->disconnectFromServer();
    ScheduleOpen();
}

void CInstanceLink::ScheduleOpen()
{
    if (m_bOpenQueued || m_pending.empty())
        return;
    m_bOpenQueued = true;
    QTimer::singleShot(0, this, &CInstanceLink::OpenNext);
}

void CInstanceLink::OpenNext()
{
    m_bOpenQueued = false;
    // Opening may show a message box, whose event loop may come back here: one at a time.
    if (m_bOpening || m_pending.empty())
        return;
    m_bOpening = true;
    const QString name = m_pending.front();
    m_pending.pop_front();
    if (m_open)
        m_open(name);
    if (m_raise)
        m_raise();
    m_bOpening = false;
    ScheduleOpen();
}
