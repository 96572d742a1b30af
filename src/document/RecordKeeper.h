#pragma once
// Keeps the records while a setter works on an engine and hands them back through the
// engine's own setters, so the zone constants are rebuilt and the sighting caches forgotten
// afterwards. The current range is deliberately not restored: a range or zero setter leaves
// the engine evaluated at the range it set, which is where the dependents are read.

#include "engine/Ballistics.h"

class RecordKeeper
{
public:
    explicit RecordKeeper(Ballistics& b)
        : m_b(b), m_conditions(b.GetConditions()), m_firearm(b.GetFirearm()),
          m_cartridge(b.GetCartridge())
    {
    }
    ~RecordKeeper()
    {
        m_b.SetConditions(m_conditions);
        m_b.SetFirearm(m_firearm);
        m_b.SetCartridge(m_cartridge);
    }
    RecordKeeper(const RecordKeeper&) = delete;
    RecordKeeper& operator=(const RecordKeeper&) = delete;

private:
    Ballistics& m_b;
    Conditions m_conditions;
    Firearm m_firearm;
    Cartridge m_cartridge;
};
