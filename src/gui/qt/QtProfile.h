#pragma once
// Settings kept in the toolkit's settings store under the organisation "Telvaro" and the
// application "Kivra" (on Linux ~/.config/Telvaro/Kivra.conf); a section is a settings group.

#include "platform/Profile.h"

#include <QtGlobal>

class CQtProfile : public Profile
{
public:
    // The longest text value read; a longer one reads as the default.
    static constexpr qsizetype kMaxStringLength = 4096;

    int GetInt(const std::string& section, const std::string& key, int defaultValue) const override;
    void WriteInt(const std::string& section, const std::string& key, int value) override;
    std::string GetString(const std::string& section, const std::string& key,
                          const std::string& defaultValue) const override;
    void WriteString(const std::string& section, const std::string& key,
                     const std::string& value) override;
};
