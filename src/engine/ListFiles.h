#pragma once
// The text list files of the data store: cartridges (.ctg), firearms (.gun) and conditions
// (.cnd). Three lines per record: the name, the values line and the notes. Lines end with a
// line feed; a carriage return before it is tolerated on reading. The values are written in
// customary units (inches, MOA, grains, ft/s, mph, degrees, inches of mercury, degrees F) and
// always in the "C" locale's notation, whatever the process's locale.

#include "engine/RecordList.h"

#include <cstdio>
#include <string>

// Reads one record: 1 on success, -1 when no complete record could be read (end of file or a
// malformed record). On failure the record may already be partly changed.
int ReadRecord(std::FILE* file, Firearm& record);
int ReadRecord(std::FILE* file, Cartridge& record);
int ReadRecord(std::FILE* file, Conditions& record);

// Writes one record: 1 on success, -1 on any write failure.
int WriteRecord(std::FILE* file, const Firearm& record);
int WriteRecord(std::FILE* file, const Cartridge& record);
int WriteRecord(std::FILE* file, const Conditions& record);

// Reads records until the first failure, appending a copy of each to the list, then sorts the
// list for its kind. The current index is left at the index of the last record added. Returns 0.
int ReadList(std::FILE* file, CFirearmList& list);
int ReadList(std::FILE* file, CCartridgeList& list);
int ReadList(std::FILE* file, CConditionsList& list);

// Writes, in list order, every record whose user flag equals user. Returns 0, or -1 at the
// first record that fails to write.
int WriteList(std::FILE* file, const CFirearmList& list, bool user);
int WriteList(std::FILE* file, const CCartridgeList& list, bool user);
int WriteList(std::FILE* file, const CConditionsList& list, bool user);

// The values line of a record as it is written, line feed included.
std::string FormatValues(const Firearm& record);
std::string FormatValues(const Cartridge& record);
std::string FormatValues(const Conditions& record);
