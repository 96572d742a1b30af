#pragma once
// Opening documents from the desktop in the program that is already running: a program
// started with files first offers them to a running one; the running one listens, queues what
// it is sent, opens the files one at a time from its event loop and comes to the front.
//
// The link is a local socket in the user's runtime folder (XDG_RUNTIME_DIR, else a folder of
// the user's own that only the user may enter), named after the display, so that copies on
// other displays keep their own. Each side checks that the other runs as the same user. A
// message is a count of names followed by each name's length and bytes (the file name bytes
// of the system), so that any name, a line end in it included, arrives whole.

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <deque>
#include <functional>

class CKivraApp;
class QLocalServer;
class QLocalSocket;

class CInstanceLink : public QObject
{
    Q_OBJECT
public:
    enum class HandOverResult
    {
        Taken,          // a running program queued the files; this one may end
        Refused,        // a running program has too many files waiting
        NoProgram,      // no running program of this user on this display answered
        NoAbsoluteName, // a file's absolute name cannot be made; nothing was handed over
    };
    // Offers the files (made absolute) to a running program.
    static HandOverResult HandOver(const QStringList& files);

    // Listens for files from programs started later. A live link of another copy is left
    // alone (that copy keeps receiving); a stale one is replaced.
    explicit CInstanceLink(CKivraApp& app);
    // For tests: opens each received name through open instead of the document manager.
    CInstanceLink(QObject* pParent, std::function<void(const QString&)> open);
    ~CInstanceLink() override;

    // The socket's full path, or empty when the user has no private folder for it.
    static QString ServerPath();
    bool IsListening() const;
    // Names received and not yet opened.
    std::size_t PendingCount() const { return m_pending.size(); }

    // The most names a message may carry and the most waiting to be opened; a name's most
    // bytes.
    static constexpr quint32 MAX_NAMES = 1000;
    static constexpr std::size_t MAX_PENDING = 1000;
    // A name may be far longer than the system's 4096 bytes for a path (a folder can lie
    // deeper), and a message of names has a bound of its own.
    static constexpr quint32 MAX_NAME_BYTES = 1u << 20;
    static constexpr std::size_t MAX_MESSAGE_BYTES = 16u << 20;

    // The message of names as the link sends it.
    static QByteArray Encode(const QStringList& names);
    // Reads one whole message from the front of data: 1 with the names (data then loses the
    // message), 0 when more bytes are needed, -1 when the bytes are no message.
    static int Decode(QByteArray& data, QStringList& names);

private:
    void Listen();
    void CheckServer();
    // Stops listening without removing a socket file of the same name that is no longer this
    // server's.
    void CloseServer();
    void OnConnection();
    void OnReadable(QLocalSocket* pSocket, QByteArray& buffer);
    void ScheduleOpen();
    void OpenNext();

    std::function<void(const QString&)> m_open;
    std::function<void()> m_raise;
    QLocalServer* m_pServer;
    QTimer m_checkTimer;
    std::deque<QString> m_pending;
    bool m_bOpening = false;
    bool m_bOpenQueued = false;
    // The socket file this server made, to tell whether it is still there.
    quint64 m_uInode = 0;
};
