#pragma once
// Persistent settings by section and key (the program keeps them with the toolkit's settings
// store under the organisation "Telvaro" and the application "Kivra"). MemoryProfile keeps them
// for the run only, for the tests and the terminal program.

#include <map>
#include <string>
#include <utility>

class Profile
{
public:
    virtual ~Profile() = default;

    // The stored value, or defaultValue when the key is absent or does not hold a number.
    virtual int GetInt(const std::string& section, const std::string& key,
                       int defaultValue) const = 0;
    virtual void WriteInt(const std::string& section, const std::string& key, int value) = 0;

    virtual std::string GetString(const std::string& section, const std::string& key,
                                  const std::string& defaultValue) const = 0;
    virtual void WriteString(const std::string& section, const std::string& key,
                             const std::string& value) = 0;
};

class MemoryProfile : public Profile
{
public:
    int GetInt(const std::string& section, const std::string& key, int defaultValue) const override
    {
        auto it = m_ints.find({section, key});
        return it == m_ints.end() ? defaultValue : it->second;
    }
    void WriteInt(const std::string& section, const std::string& key, int value) override
    {
        m_ints[{section, key}] = value;
    }
    std::string GetString(const std::string& section, const std::string& key,
                          const std::string& defaultValue) const override
    {
        auto it = m_strings.find({section, key});
        return it == m_strings.end() ? defaultValue : it->second;
    }
    void WriteString(const std::string& section, const std::string& key,
                     const std::string& value) override
    {
        m_strings[{section, key}] = value;
    }

private:
    std::map<std::pair<std::string, std::string>, int> m_ints;
    std::map<std::pair<std::string, std::string>, std::string> m_strings;
};
