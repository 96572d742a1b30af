/*
 * Passes each text to RecordText::Assign with its buffer's own size and fallback text, which is
 * how SetIdentityDefaults can simply hand over null.
 */
#include "engine/RecordIdentity.h"

void RecordIdentity::SetIdentityDefaults()
{
    SetName(nullptr);
    SetNotes(nullptr);
    m_bUser = true;
    m_uVersion = 0xFFFFFFFFu;
}

void RecordIdentity::SetName(const char* name)
{
    RecordText::Assign(m_szName, sizeof m_szName, name, RecordText::DEFAULT_NAME);
}

void RecordIdentity::SetNotes(const char* notes)
{
    RecordText::Assign(m_szNotes, sizeof m_szNotes, notes, RecordText::DEFAULT_NOTES);
}
