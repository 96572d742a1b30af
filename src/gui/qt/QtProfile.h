#pragma once
// Settings kept in the toolkit's settings store under the organisation "Telvaro" and the
// application "Kivra" (on Linux ~/.config/Telvaro/Kivra.conf); a section is a settings group.
// The file is read and written only while it is a regular file of at most kMaxFileBytes (or
// absent): anything else (a pipe, which would hold the program for ever, a device, a link to
// one, a file of many megabytes) is set aside as it is, with Problem() saying so, and the
// program runs on the defaults without writing its settings.

#include "platform/Profile.h"

#include <QString>
#include <QtGlobal>

#include <memory>
#include <string>

class QSettings;

class CQtProfile : public Profile
{
public:
    // The longest text value read; a longer one reads as the default.
    static constexpr qsizetype kMaxStringLength = 4096;
    // The largest settings file read. The program's own settings take a few hundred bytes.
    static constexpr qint64 kMaxFileBytes = 1 << 20;

    // The settings of the user (DefaultPath()), or of the file at path.
    CQtProfile();
    explicit CQtProfile(const QString& path);
    ~CQtProfile() override;
    CQtProfile(const CQtProfile&) = delete;
    CQtProfile& operator=(const CQtProfile&) = delete;

    // Where the toolkit keeps the settings of the organisation and application.
    static QString DefaultPath();
    // Empty while the file is used; else the sentence that says why it is set aside.
    const std::string& Problem() const { return m_problem; }

    int GetInt(const std::string& section, const std::string& key, int defaultValue) const override;
    void WriteInt(const std::string& section, const std::string& key, int value) override;
    std::string GetString(const std::string& section, const std::string& key,
                          const std::string& defaultValue) const override;
    void WriteString(const std::string& section, const std::string& key,
                     const std::string& value) override;

private:
    // True while the file may be used; else sets it aside (once) with the problem told.
    bool Usable();
    void Write(const std::string& section, const std::string& key, const QVariant& value);

    QString m_path;
    std::unique_ptr<QSettings> m_settings;
    std::string m_problem;
};
