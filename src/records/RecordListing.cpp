/*
 * Loads the record lists through the data store and prints the folders, then each list with its
 * counts and names. Messages raised through the console UI go to the error stream, apart from the
 * listing.
 */
#include "records/RecordListing.h"

#include "platform/ConsoleUi.h"
#include "platform/Folders.h"
#include "records/DataStore.h"

#include <ostream>

namespace
{
template <class List> void WriteList(std::ostream& out, const char* szTitle, const List& list)
{
    // A separate pass counts the user records, because the totals are printed above the rows.
    int iUser = 0;
    for (int i = 0; i < list.GetCount(); ++i)
        iUser += list[i].IsUser() ? 1 : 0;
    out << szTitle << ": " << list.GetCount() - iUser << " factory, " << iUser << " user\n";
    for (int i = 0; i < list.GetCount(); ++i)
        out << (list[i].IsUser() ? "  user     " : "  factory  ") << list[i].GetName() << "\n";
}
} // namespace

int RunListRecordsCommand(const Folders& folders, std::ostream& out, std::ostream& err)
{
    ConsoleUi ui(err);
    CDataStore store(ui, folders);
    store.LoadLists();
    out << "Factory lists: " << folders.CurrentDirectory() << ", else "
        << folders.InstalledDataFolder() << "\n";
    out << "User lists: " << store.GetDataFolder() << "\n";
    WriteList(out, "Cartridges", store.m_cartridges);
    WriteList(out, "Firearms", store.m_firearms);
    WriteList(out, "Conditions", store.m_conditions);
    // A failed write leaves the stream in an error state, which becomes exit code 1.
    return out.good() ? 0 : 1;
}
