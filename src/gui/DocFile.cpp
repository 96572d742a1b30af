#include "gui/DocFile.h"

#include "document/KivraDoc.h"
#include "platform/Archive.h"
#include "platform/Ui.h"

#include <exception>

#if __has_include("document/DocumentFile.h")
#include "document/DocumentFile.h"
#define KIVRA_HAS_DOCUMENT_FILE 1
#endif

bool ReadDocumentFile(CKivraDoc& doc, const std::string& path, Ui& ui)
{
#ifdef KIVRA_HAS_DOCUMENT_FILE
    Archive ar;
    try
    {
        ar = Archive::FromFile(path);
    }
    catch (const std::exception&)
    {
        ui.Message("Failed to open document.", {}, MessageIcon::Warning);
        return false;
    }
    try
    {
        if (!ReadDocument(doc, ar, ui))
            return false;
    }
    catch (const std::exception&)
    {
        ui.Message("Unexpected file format.", {}, MessageIcon::Warning);
        return false;
    }
    return true;
#else
    (void)doc;
    (void)path;
    ui.Message("Failed to open document.", {}, MessageIcon::Warning);
    return false;
#endif
}

bool WriteDocumentFile(CKivraDoc& doc, const std::string& path, Ui& ui)
{
#ifdef KIVRA_HAS_DOCUMENT_FILE
    try
    {
        Archive ar;
        WriteDocument(doc, ar);
        ar.SaveToFile(path);
    }
    catch (const std::exception&)
    {
        ui.Message("Failed to save document.", {}, MessageIcon::Warning);
        return false;
    }
    return true;
#else
    (void)doc;
    (void)path;
    ui.Message("Failed to save document.", {}, MessageIcon::Warning);
    return false;
#endif
}
