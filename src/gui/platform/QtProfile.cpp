/*
 * Keeps settings in QSettings under "section/key". Each call makes its own QSettings object; those
 * of one process share their data, so a read sees an earlier write.
 */
#include "gui/platform/QtProfile.h"

#include <QSettings>

namespace
{
QString KeyOf(const std::string& section, const std::string& key)
{
    return QString::fromStdString(section) + QLatin1Char('/') + QString::fromStdString(key);
}

QSettings Settings()
{
    // QSettings cannot be copied, so it has to be built in the return statement itself.
    return QSettings(QStringLiteral("Telvaro"), QStringLiteral("Kivra"));
}
} // namespace

int CQtProfile::GetInt(const std::string& section, const std::string& key, int defaultValue) const
{
    const QVariant v = Settings().value(KeyOf(section, key));
    bool bOk = false;
    const int i = v.toInt(&bOk);
    // A missing key and text that is no number both give defaultValue; a stored 0 stays 0.
    return v.isValid() && bOk ? i : defaultValue;
}

void CQtProfile::WriteInt(const std::string& section, const std::string& key, int value)
{
    Settings().setValue(KeyOf(section, key), value);
}

std::string CQtProfile::GetString(const std::string& section, const std::string& key,
                                  const std::string& defaultValue) const
{
    const QVariant v = Settings().value(KeyOf(section, key));
    return v.isValid() ? v.toString().toStdString() : defaultValue;
}

void CQtProfile::WriteString(const std::string& section, const std::string& key,
                             const std::string& value)
{
    Settings().setValue(KeyOf(section, key), QString::fromStdString(value));
}
