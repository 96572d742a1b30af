#pragma once
// Reading and writing document files for the document framework, with the framework's
// messages for files that cannot be opened, read or written.

#include <string>

class CKivraDoc;
class Ui;

// Reads path into a document fresh from the prototypes; false after reporting the failure.
bool ReadDocumentFile(CKivraDoc& doc, const std::string& path, Ui& ui);
// Writes the document to path atomically; false after reporting the failure.
bool WriteDocumentFile(CKivraDoc& doc, const std::string& path, Ui& ui);
