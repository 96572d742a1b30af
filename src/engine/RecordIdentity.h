#pragma once
// What every record carries besides its values: the name it is listed under, the notes, whether
// the user made it, and the archive version of its document block. The texts are fixed buffers
// so that copying a record never allocates.

#include "engine/RecordsText.h"

#include <cstdint>

class RecordIdentity
{
public:
    const char* GetName() const { return m_szName; }
    void SetName(const char* name); // null -> "Default"; trimmed
    const char* GetNotes() const { return m_szNotes; }
    void SetNotes(const char* notes); // null -> ""; trimmed
    bool IsUser() const { return m_bUser; }
    void SetUser(bool user) { m_bUser = user; }
    // Archive version of the document block (all ones when never set: the newest).
    std::uint32_t GetVersion() const { return m_uVersion; }
    void SetVersion(std::uint32_t version) { m_uVersion = version; }

protected:
    // A new record: named "Default", no notes, the user's own, of the newest version.
    void SetIdentityDefaults();

    char m_szName[RecordText::NAME_SIZE] = {};
    char m_szNotes[RecordText::NOTES_SIZE] = {};
    bool m_bUser = false;
    std::uint32_t m_uVersion = 0;
};
