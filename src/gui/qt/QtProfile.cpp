#include "gui/qt/QtProfile.h"

#include <QFile>
#include <QSettings>
#include <QStandardPaths>

#include <cerrno>

#include <sys/stat.h>

namespace
{
QString KeyOf(const std::string& section, const std::string& key)
{
    return QString::fromStdString(section) + QLatin1Char('/') + QString::fromStdString(key);
}

// Empty when the file at path may be read and written as settings: absent, or (through its
// links) a regular file of at most maxBytes. Looked at without opening it, which a pipe
// would answer by waiting for a writer.
std::string SettingsFileProblem(const QString& path, qint64 maxBytes)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat st
    {
    };
    if (::stat(name.constData(), &st) != 0)
    {
        // Absent: the settings start from the defaults and a new file is made.
        if (errno == ENOENT)
            return {};
        return "The settings file " + name.toStdString() + " cannot be looked at.";
    }
    if (!S_ISREG(st.st_mode))
        return "The settings file " + name.toStdString() + " is not a regular file.";
    if (st.st_size > maxBytes)
        return "The settings file " + name.toStdString() + " is larger than " +
               std::to_string(maxBytes >> 20) + " MB.";
    return {};
}
} // namespace

CQtProfile::CQtProfile() : CQtProfile(DefaultPath()) {}

CQtProfile::CQtProfile(const QString& path) : m_path(path)
{
    if (Usable())
        m_settings = std::make_unique<QSettings>(m_path, QSettings::IniFormat);
}

CQtProfile::~CQtProfile() = default;

QString CQtProfile::DefaultPath()
{
    // The place QSettings gives the native format in the user scope on Linux.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Telvaro/Kivra.conf");
}

bool CQtProfile::Usable()
{
    if (!m_problem.empty())
        return false;
    m_problem = SettingsFileProblem(m_path, kMaxFileBytes);
    if (m_problem.empty())
        return true;
    m_problem += " It is left as it is: the program uses its default settings and does not "
                 "save them.";
    // Nothing is pending: every write was synced at once.
    m_settings.reset();
    return false;
}

int CQtProfile::GetInt(const std::string& section, const std::string& key, int defaultValue) const
{
    if (!m_settings)
        return defaultValue;
    const QVariant v = m_settings->value(KeyOf(section, key));
    bool bOk = false;
    const int i = v.toInt(&bOk);
    return v.isValid() && bOk ? i : defaultValue;
}

void CQtProfile::Write(const std::string& section, const std::string& key, const QVariant& value)
{
    // Looked at again before every write: the file that is replaced must still be a regular
    // one (or none). Each write is synced at once, so that nothing is left to write later.
    if (!m_settings || !Usable())
        return;
    m_settings->setValue(KeyOf(section, key), value);
    m_settings->sync();
}

void CQtProfile::WriteInt(const std::string& section, const std::string& key, int value)
{
    Write(section, key, value);
}

std::string CQtProfile::GetString(const std::string& section, const std::string& key,
                                  const std::string& defaultValue) const
{
    if (!m_settings)
        return defaultValue;
    const QVariant v = m_settings->value(KeyOf(section, key));
    if (!v.isValid())
        return defaultValue;
    // No setting of the program is longer; a longer one is damage, and drawing or laying it
    // out would only tie the program up.
    const QString text = v.toString();
    return text.size() <= kMaxStringLength ? text.toStdString() : defaultValue;
}

void CQtProfile::WriteString(const std::string& section, const std::string& key,
                             const std::string& value)
{
    // A longer text would read as the default anyway; written, it could make the file too
    // large to be read at all.
    const QString text = QString::fromStdString(value);
    if (text.size() <= kMaxStringLength)
        Write(section, key, text);
}
