#pragma once
// Opening documents from the desktop in the program that is already running: a program
// started with files first offers them to a running one; the running one listens, opens
// what it is sent and comes to the front.

#include <QObject>
#include <QStringList>

class CKivraApp;
class QLocalServer;

class CInstanceLink : public QObject
{
    Q_OBJECT
public:
    // True when a running program took the files (absolute paths); this one may then end.
    static bool HandOver(const QStringList& files);

    // Listens for files from programs started later.
    explicit CInstanceLink(CKivraApp& app);

private:
    void OnConnection();
    static QString ServerName();

    CKivraApp& m_app;
    QLocalServer* m_pServer;
};
