#pragma once
// The extension block of a version-6 document: after the layout of version 5, a list of
// tagged fields, each a 16-bit tag, a 32-bit length and that many bytes, the whole list
// preceded by its length in bytes (32 bits). A reader skips a tag it does not know and refuses
// a block whose lengths do not add up (ArchiveError). A document that holds no value of any
// field is written without the block, as version 4 or 5.
//
// The fields are the record values whose rows in engine/RecordKeys.h carry a tag (one F64 of
// the held value each) and the document's own fields of the table in DocumentExtensions.cpp,
// which also keeps the tag ranges.

class Archive;
class Ballistics;
struct DocumentState;

// Whether the document with the engine b holds a value that only the extension block can
// carry.
bool UsesExtensions(const DocumentState& doc, const Ballistics& b);
// Writes the block (the used fields of the document with the engine b).
void StoreExtensions(const DocumentState& doc, const Ballistics& b, Archive& ar);
// Reads the block into the records and fields of a document's state (a file's load reads into
// a copy of the document's state, which then replaces it).
void LoadExtensions(DocumentState& doc, Archive& ar);
