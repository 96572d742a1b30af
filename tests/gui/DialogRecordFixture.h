#pragma once
// A data store with lists made by the test, user files in a temporary folder, and a document
// that the record dialogs can work on (or none).

#include "DialogTestSupport.h"
#include "support/FakeUi.h"

#include "document/IndependentVariableList.h"
#include "document/KivraDoc.h"
#include "engine/ListFiles.h"
#include "gui/dialogs/DialogContext.h"
#include "platform/Folders.h"
#include "records/DataStore.h"

#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

template <class T> T MakeRecord(const char* pszName, bool bUser)
{
    T r;
    r.SetName(pszName);
    r.SetUser(bUser);
    return r;
}

// A user cartridge whose BCs are given at ten Mach numbers, the most a schedule holds, with a
// powder sensitivity: the cartridge dialogs at their tallest.
inline Cartridge TenKnotCartridge()
{
    Cartridge c = MakeRecord<Cartridge>("Ten knots", true);
    BCEntry knots[BCSchedule::MAX_KNOTS];
    for (int i = 0; i < BCSchedule::MAX_KNOTS; ++i)
        knots[i] = {0.5 + 0.25 * i, 0.3 - 0.01 * i};
    BCSchedule schedule;
    schedule.Set(BCScheduleKind::Knots, knots, BCSchedule::MAX_KNOTS);
    c.SetBCSchedule(DragModel::G7, schedule);
    c.SetPowderSensitivity(0.3);
    return c;
}

struct RecordFixture
{
    RecordFixture()
        : folders(dir.path().toStdString(), dir.path().toStdString(), dir.path().toStdString()),
          store(ui, folders)
    {
        doc = std::make_unique<CKivraDoc>(variables);
        doc->OnNewDocument();
    }

    DialogContext WithDoc() { return DialogContext{ui, store, doc.get()}; }
    DialogContext NoDoc() { return DialogContext{ui, store, nullptr}; }

    std::string UserFile(const char* pszName)
    {
        std::ifstream in(store.GetDataFolder() + pszName, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // Records in a list file: three lines each.
    int RecordsInFile(const char* pszName)
    {
        const std::string text = UserFile(pszName);
        int lines = 0;
        for (char c : text)
            lines += c == '\n';
        return lines / 3;
    }

    // The document's three records as a list file writes them, every digit of every value.
    std::string DocumentState() const
    {
        const Ballistics& b = doc->GetBallistics();
        CCartridgeList cartridges;
        cartridges.Add(b.GetCartridge());
        CFirearmList firearms;
        firearms.Add(b.GetFirearm());
        CConditionsList conditions;
        conditions.Add(b.GetConditions());
        char* pBuffer = nullptr;
        std::size_t nSize = 0;
        std::FILE* file = open_memstream(&pBuffer, &nSize);
        WriteList(file, cartridges, false);
        WriteList(file, firearms, false);
        WriteList(file, conditions, false);
        std::fclose(file);
        std::string text(pBuffer, nSize);
        std::free(pBuffer);
        return text;
    }
    // The document's state and the bytes of the three user files.
    std::string Snapshot()
    {
        return DocumentState() + "|" + UserFile("user.ctg") + "|" + UserFile("user.gun") + "|" +
               UserFile("user.cnd");
    }

    QTemporaryDir dir;
    FakeUi ui;
    FixedFolders folders;
    CDataStore store;
    IndependentVariableList variables;
    std::unique_ptr<CKivraDoc> doc;
};
