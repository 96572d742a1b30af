#pragma once
// Helpers of the tests that store records: a new document, its bytes as a file holds them, a
// record's lines as a list file holds them, a list read from such text, and --set cases.

#include "document/CommandSettings.h"
#include "document/DocumentFile.h"
#include "document/KivraDoc.h"
#include "engine/ListFiles.h"
#include "platform/Archive.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <vector>

// A new document with its own list of entries.
struct NewDoc
{
    IndependentVariableList list;
    CKivraDoc doc{list};
    NewDoc() { doc.OnNewDocument(); }
};

inline std::vector<std::uint8_t> StoredBytes(CKivraDoc& doc)
{
    Archive ar;
    StoreDocument(doc, ar);
    return ar.Bytes();
}

// The lines WriteRecord writes for the record.
template <class Record> std::string WrittenRecord(const Record& r)
{
    std::FILE* file = std::tmpfile();
    WriteRecord(file, r);
    std::rewind(file);
    std::string text;
    for (int c; (c = std::getc(file)) != EOF;)
        text += static_cast<char>(c);
    std::fclose(file);
    return text;
}

// The list ReadList reads from text, with what it could not read.
template <class List> List ReadListText(const std::string& text, ListProblems* problems = nullptr)
{
    std::FILE* f = fmemopen(const_cast<char*>(text.data()), text.size(), "r");
    List list;
    ReadList(f, list, problems);
    std::fclose(f);
    return list;
}

// A --set value and whether it is taken.
struct SettingCase
{
    const char* text;
    bool ok;
};

// Each setting applied to a new document of its own is taken or refused as the case says, and a
// refused one's message names its key.
inline void ExpectSettings(std::initializer_list<SettingCase> cases)
{
    for (const SettingCase& c : cases)
    {
        NewDoc d;
        std::string error;
        EXPECT_EQ(ApplySetting(d.doc, c.text, error), c.ok) << c.text << ": " << error;
        const std::string key = std::string(c.text).substr(0, std::string(c.text).find('='));
        if (!c.ok)
        {
            EXPECT_NE(error.find(key), std::string::npos) << error;
        }
    }
}
