#include "gui/qt/QtProfile.h"

#include <QSettings>

namespace
{
QString KeyOf(const std::string& section, const std::string& key)
{
    return QString::fromStdString(section) + QLatin1Char('/') + QString::fromStdString(key);
}

QSettings Settings()
{
    return QSettings(QStringLiteral("Telvaro"), QStringLiteral("Kivra"));
}
} // namespace

int CQtProfile::GetInt(const std::string& section, const std::string& key, int defaultValue) const
{
    const QVariant v = Settings().value(KeyOf(section, key));
    bool bOk = false;
    const int i = v.toInt(&bOk);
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
    Settings().setValue(KeyOf(section, key), QString::fromStdString(value));
}
