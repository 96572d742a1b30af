#include "gui/qt/QtFolders.h"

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
    const QByteArray env = qgetenv("KIVRA_DATA_DIR");
    if (!env.isEmpty())
        return env.toStdString();
    // share/kivra beside the program first: an installation under another prefix than the
    // configured one (a package root, a test prefix) reads its own files, not an older copy.
    const QDir programFolder(QCoreApplication::applicationDirPath());
    const QString besideProgram =
        QDir::cleanPath(programFolder.absoluteFilePath(QStringLiteral("../share/kivra")));
    if (QDir(besideProgram).exists())
        return QFile::encodeName(besideProgram).toStdString();
#ifdef KIVRA_DATA_DIR
    if (QDir(QStringLiteral(KIVRA_DATA_DIR)).exists())
        return KIVRA_DATA_DIR;
#endif
#ifdef KIVRA_SOURCE_RES
    // A program run from its build folder reads the lists of its source tree.
    if (QDir(QStringLiteral(KIVRA_SOURCE_RES)).exists(QStringLiteral("kivra.ctg")))
        return KIVRA_SOURCE_RES;
#endif
    return QFile::encodeName(besideProgram).toStdString();
}

std::string CQtFolders::CurrentDirectory() const
{
    return QFile::encodeName(QDir::currentPath()).toStdString();
}
