#pragma once
// The document file (.kvd): one binary, little-endian stream of fixed-size fields. The first
// word is the version times two; this program writes version 4 (version 5 for a document with
// a drag-table model) and reads versions 0 to 5. Then the view mode and the target block
// (version 2 on), the current entry, one block per independent-variable entry (list index 23
// down to 0, only those the version knows) with its fixed range, graph range (version 3 on)
// and table column values, the records of the engine object, and last (version 5) the drag
// model's number: 0 zone model, 1 G1 table, 2 G7 table.

#include "platform/Archive.h"

#include <string>

class CKivraDoc;
class Ui;

enum class DocumentLoad
{
    Loaded,
    NewerVersion, // written by a later program: nothing beyond the header was read
};

// The error of a file whose header is no document's at all.
class NotADocumentError : public ArchiveError
{
public:
    using ArchiveError::ArchiveError;
};

// Writes doc as version 4, or 5 with a drag-table model, and sets its file version to it. Throws
// ArchiveError only when the archive is not storing.
void StoreDocument(CKivraDoc& doc, Archive& ar);

// Reads the file into doc, whose state it replaces once the whole file is read (without undo
// steps): on an ArchiveError (a short or damaged file) doc is left as it was. A file is damaged
// when its data does not end exactly where the last field of its version ends, or when it holds a
// number that is not finite; finite values outside the editors' limits are taken as they are. A
// header of no plausible version throws NotADocumentError. Counts from the file are never
// trusted to size memory: a column count the rest of the file cannot hold is an archive error;
// graph points outside 2..100 and shot counts outside 1..10000 are brought into range.
DocumentLoad LoadDocument(CKivraDoc& doc, Archive& ar);

// LoadDocument with the message of a newer file, "Unable to read this version of file.";
// false then, and the open is to fail. Throws ArchiveError for a short or damaged file.
bool ReadDocument(CKivraDoc& doc, Archive& ar, Ui& ui);
// StoreDocument under the name the document framework uses.
void WriteDocument(CKivraDoc& doc, Archive& ar);

// Reads path into the fresh document doc, which is then unmodified, with the messages of a
// failed open: "Unable to read this version of file." for a newer file, and the path with the
// reason for a file that cannot be opened, is no document or is damaged. False when the open
// failed; the caller then discards doc, so that nothing of a damaged file reaches a document
// the user has open.
bool LoadDocumentFile(CKivraDoc& doc, const std::string& path, Ui& ui);

// Writes doc to path atomically: a failed save, reported through ui, leaves the old file as it
// was. True when the file was written.
bool SaveDocumentFile(CKivraDoc& doc, const std::string& path, Ui& ui);

// Limits of the counts read from a file.
inline constexpr int MIN_FILE_SHOT_COUNT = 1;
inline constexpr int MAX_FILE_SHOT_COUNT = 10000;
