#pragma once
// The text list files of the data store: cartridges (.ctg), firearms (.gun), conditions
// (.cnd) and drag curves (.drg, whose values line holds the form, the reference diameter in
// inches and mass in grains, the number of points and each point's Mach number and drag
// coefficient). Three lines per record: the name, the values line and the notes. Lines end with a
// line feed; on reading, carriage return and line feed pairs, lone carriage returns and blank
// lines between records (and between a name and its values) are taken as well. The values are
// written in customary units (inches, MOA, grains, ft/s, mph, degrees, inches of mercury,
// degrees F), always in the "C" locale's notation whatever the process's locale, each with
// as many decimals as it takes to read back as the very value the record holds.
// A cartridge's values line ends with words after its numbers (its BC schedule and the name
// of its drag curve, engine/DragWords.h).

#include "engine/DragCurveList.h"
#include "engine/RecordList.h"

#include <cstdio>
#include <string>
#include <vector>

// Writes one record: 1 on success, -1 on any write failure.
int WriteRecord(std::FILE* file, const Firearm& record);
int WriteRecord(std::FILE* file, const Cartridge& record);
int WriteRecord(std::FILE* file, const Conditions& record);
int WriteRecord(std::FILE* file, const DragCurve& record);

// What a reader could not take from a list file as it stands: one text per place, each
// starting with "line N: " (counted from 1) and saying why. Empty when the file was read whole.
using ListProblems = std::vector<std::string>;

// Reads the rest of the file, appending a copy of every record that can be read to the list,
// then sorts the list for its kind. A record whose values line does not hold the field count
// of one of the kind's file versions, or a field that is not one finite number (a whole number
// where the field is a count or a flag), is skipped and reading goes on with the next record;
// a name or notes too long for the record is cut. Each such place is told in problems. The
// current index is left at the index of the last record added. Returns 0.
int ReadList(std::FILE* file, CFirearmList& list, ListProblems* problems = nullptr);
int ReadList(std::FILE* file, CCartridgeList& list, ListProblems* problems = nullptr);
int ReadList(std::FILE* file, CConditionsList& list, ListProblems* problems = nullptr);
int ReadList(std::FILE* file, CDragCurveList& list, ListProblems* problems = nullptr);

// Writes, in list order, every record whose user flag equals user. Returns 0, or -1 at the
// first record that fails to write.
int WriteList(std::FILE* file, const CFirearmList& list, bool user);
int WriteList(std::FILE* file, const CCartridgeList& list, bool user);
int WriteList(std::FILE* file, const CConditionsList& list, bool user);
int WriteList(std::FILE* file, const CDragCurveList& list, bool user);

// The values line of a record as it is written, line feed included.
std::string FormatValues(const Firearm& record);
std::string FormatValues(const Cartridge& record);
std::string FormatValues(const Conditions& record);
std::string FormatValues(const DragCurve& record);
