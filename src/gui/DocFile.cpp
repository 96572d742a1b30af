/*
 * Forwards both calls unchanged to the document library's load and save functions, returning their
 * results.
 */
#include "gui/DocFile.h"

#include "document/DocumentFile.h"

bool ReadDocumentFile(CKivraDoc& doc, const std::string& path, Ui& ui)
{
    return LoadDocumentFile(doc, path, ui);
}

bool WriteDocumentFile(CKivraDoc& doc, const std::string& path, Ui& ui)
{
    return SaveDocumentFile(doc, path, ui);
}
