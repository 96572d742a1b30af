/*
 * Answers where documents, shipped data and the working directory are, as path strings in the file
 * system's own encoding.
 */
#include "gui/platform/QtFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

std::string CQtFolders::DocumentsFolder() const
{
    QString path = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (path.isEmpty())
        path = QDir::homePath();
    return QFile::encodeName(path).toStdString();
}

std::string CQtFolders::InstalledDataFolder() const
{
    // The environment wins and is taken unchecked; the built-in folder counts only when it exists.
    // Otherwise a program in /opt/bin gets /opt/share/kivra.
    const QByteArray env = qgetenv("KIVRA_DATA_DIR");
    if (!env.isEmpty())
        return env.toStdString();
#ifdef KIVRA_DATA_DIR
    if (QDir(QStringLiteral(KIVRA_DATA_DIR)).exists())
        return KIVRA_DATA_DIR;
#endif
    const QString besideProgram =
        QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(QStringLiteral("../share/kivra"));
    return QFile::encodeName(QDir::cleanPath(besideProgram)).toStdString();
}

std::string CQtFolders::CurrentDirectory() const
{
    return QFile::encodeName(QDir::currentPath()).toStdString();
}
