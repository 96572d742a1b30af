#include "records/RecordListing.h"

#include "platform/Folders.h"
#include "platform/Ui.h"
#include "records/DataStore.h"

#include <ostream>

namespace
{
// Loading the lists asks nothing; should a message come, it goes to the error stream.
class CStreamUi : public Ui
{
public:
    explicit CStreamUi(std::ostream& err) : m_err(err) {}
    void SetStatusText(int, const std::string& text) override
    {
        if (!text.empty())
            m_err << "kivra: " << text << "\n";
    }
    bool SetClipboardText(const std::string&) override { return false; }
    void BeginWaitCursor() override {}
    void EndWaitCursor() override {}

protected:
    MessageResult ShowMessage(const UiMessage& message) override
    {
        m_err << "kivra: " << message.text << "\n";
        switch (message.buttons)
        {
        case MessageButtons::Ok:
            return MessageResult::Ok;
        case MessageButtons::YesNo:
            return MessageResult::No;
        default:
            return MessageResult::Cancel;
        }
    }

private:
    std::ostream& m_err;
};

template <class List> void WriteList(std::ostream& out, const char* szTitle, const List& list)
{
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
    CStreamUi ui(err);
    CDataStore store(ui, folders);
    store.LoadLists();
    out << "Factory lists: " << folders.CurrentDirectory() << ", else "
        << folders.InstalledDataFolder() << "\n";
    out << "User lists: " << store.GetDataFolder() << "\n";
    WriteList(out, "Cartridges", store.m_cartridges);
    WriteList(out, "Firearms", store.m_firearms);
    WriteList(out, "Conditions", store.m_conditions);
    return out.good() ? 0 : 1;
}
