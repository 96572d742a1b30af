#include "gui/InstanceLink.h"

#include "gui/DocManager.h"
#include "gui/KivraApp.h"
#include "gui/MainFrame.h"

#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>

#include <unistd.h>

QString CInstanceLink::ServerName()
{
    return QStringLiteral("kivra-%1").arg(static_cast<qulonglong>(getuid()));
}

bool CInstanceLink::HandOver(const QStringList& files)
{
    QLocalSocket socket;
    socket.connectToServer(ServerName());
    if (!socket.waitForConnected(500))
        return false;
    QByteArray message;
    for (const QString& file : files)
        message += QFileInfo(file).absoluteFilePath().toUtf8() + '\n';
    socket.write(message);
    if (!socket.waitForBytesWritten(1000))
        return false;
    // The running program answers once it has taken the list.
    const bool bTaken = socket.waitForReadyRead(3000) && socket.readAll().startsWith("ok");
    socket.disconnectFromServer();
    return bTaken;
}

CInstanceLink::CInstanceLink(CKivraApp& app)
    : QObject(&app), m_app(app), m_pServer(new QLocalServer(this))
{
    m_pServer->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_pServer->listen(ServerName()))
    {
        // A program that ended without closing its server leaves the name behind.
        QLocalServer::removeServer(ServerName());
        m_pServer->listen(ServerName());
    }
    connect(m_pServer, &QLocalServer::newConnection, this, &CInstanceLink::OnConnection);
}

void CInstanceLink::OnConnection()
{
    while (QLocalSocket* pSocket = m_pServer->nextPendingConnection())
    {
        connect(pSocket, &QLocalSocket::disconnected, pSocket, &QObject::deleteLater);
        connect(pSocket, &QLocalSocket::readyRead, this,
                [this, pSocket]
                {
                    const QByteArray data = pSocket->readAll();
                    pSocket->write("ok");
                    pSocket->flush();
                    for (const QByteArray& line : data.split('\n'))
                        if (!line.isEmpty())
                            m_app.Docs().OpenDocument(QString::fromUtf8(line));
                    if (CMainFrame* pFrame = m_app.MainFrame())
                    {
                        pFrame->showNormal();
                        pFrame->raise();
                        pFrame->activateWindow();
                    }
                });
    }
}
