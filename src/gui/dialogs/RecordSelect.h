#pragma once
// The shared design of the three record list dialogs: a deep copy of one of the data store's
// lists, a drop-down record box narrowed by the "User defined" and "Factory defined" check
// boxes, the values of the chosen record in edits (read-only for factory records), New and
// Delete for user records, and OK, which hands the edited list back to the data store.
//
// The dialog opens on the list's record that bears the document's record's name (letter case
// aside), when there is one; OK then hands the chosen record to the document only when the user
// chose another record or changed something. A refused OK and Cancel hand nothing over.

#include "engine/RecordList.h"
#include "engine/RecordsText.h"
#include "gui/dialogs/ExchangeDialog.h"

#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QVBoxLayout;
class QPushButton;

class CRecordSelectBase : public CExchangeDialog
{
    Q_OBJECT
public:
    int GetShowFlags() const { return m_iShowFlags; }

protected:
    CRecordSelectBase(Ui& ui, int iShowFlags, bool bSortedBox, QWidget* pParent);

    // --- the working list, told by each kind ------------------------------------------------
    virtual int RecordCount() const = 0;
    virtual std::string RecordName(int i) const = 0;
    virtual bool RecordIsUser(int i) const = 0;
    virtual int ListCurrent() const = 0;
    virtual void SetListCurrent(int i) = 0;
    virtual int ChooseVisibleCurrent(int iStart, bool bShowFactory, bool bShowUser) = 0;
    // Appends a default record with that name and makes it current; its index or -1.
    virtual int AppendNewRecord(const std::string& sName) = 0;
    virtual void DeleteRecord(int i) = 0;

    // --- the fields, told by each kind ------------------------------------------------------
    virtual void ExchangeFields(CFieldExchange& dx) = 0;
    // Field values from the current record, or from a default record when there is none.
    virtual void LoadFieldValues() = 0;
    // Field values into the current record, which exists.
    virtual void StoreFieldValues() = 0;
    // Enabled and read-only states beyond the shared ones; bFactory: a factory record.
    virtual void SetKindStates(bool bFactory) = 0;
    // After the record box has been filled again.
    virtual void OnRefilled() {}
    // Hands the working list and the show flags to the data store, and the chosen record to
    // the document when bToDocument.
    virtual void CommitList(bool bToDocument) = 0;
    // The index of the list's record named as the document's record, or -1.
    virtual int FindDocumentRecord() const = 0;

    void DoDataExchange(CFieldExchange& dx) override;
    void OnInitDialog() override;
    void OnOK() override;

    // Something of the records changed: OK gives the chosen record to the document.
    void MarkChanged() { m_bChanged = true; }

    // Creates the record box and the two check boxes, connects them and puts them at the top
    // of the dialog's main layout.
    void CreateSharedControls(QVBoxLayout* pMain);
    // Every edit of the dialog, made read-only for factory records.
    void RegisterEdits(std::initializer_list<QLineEdit*> edits);
    void RegisterEdits(const std::vector<QLineEdit*>& edits);

    // The list index carried by the selected entry, or -1.
    int SelectedListIndex() const;
    // Adds an entry (sorted in, or at the end of an unsorted box); returns its position.
    int AddBoxEntry(const std::string& sName, int iListIndex);
    void SelectBoxEntryOf(int iListIndex);

    void OnRecordChosen();
    void OnShowFlagClicked(int iBit);
    void OnNew();
    void OnDelete();

    QComboBox* m_pRecordBox = nullptr;
    QCheckBox* m_pUser = nullptr;
    QCheckBox* m_pFactory = nullptr;
    QPushButton* m_pNew = nullptr;
    QPushButton* m_pDelete = nullptr;

    int m_iShowFlags;
    bool m_bRefillFlag = true;

private:
    void ShowExtraSteps();
    void StoreExtraSteps();
    void FillRecordBox();
    // New record steps without the store before and the show after.
    void CreateNewRecord();

    bool m_bSortedBox;
    std::vector<QLineEdit*> m_edits;
    // The record chosen when the dialog opened, and whether the user changed any record.
    int m_iOpenIndex = -1;
    bool m_bOpenedOnDocument = false;
    bool m_bChanged = false;
};

// The list operations of one record kind.
template <class T> class CRecordSelect : public CRecordSelectBase
{
public:
    const CRecordList<T>& GetList() const { return m_list; }

protected:
    // pDocRecord: the document's record of this kind, or null without a document.
    CRecordSelect(Ui& ui, const CRecordList<T>& list, const T* pDocRecord, int iShowFlags,
                  bool bSortedBox, QWidget* pParent)
        : CRecordSelectBase(ui, iShowFlags, bSortedBox, pParent), m_list(list),
          m_pDocRecord(pDocRecord)
    {
    }

    int FindDocumentRecord() const override
    {
        if (!m_pDocRecord)
            return -1;
        const auto named = [&](int i)
        { return RecordText::CompareNoCase(m_list[i].GetName(), m_pDocRecord->GetName()) == 0; };
        if (m_list.IsValidIndex(m_list.GetCurrent()) && named(m_list.GetCurrent()))
            return m_list.GetCurrent();
        for (int i = 0; i < m_list.GetCount(); ++i)
            if (named(i))
                return i;
        return -1;
    }

    int RecordCount() const override { return m_list.GetCount(); }
    std::string RecordName(int i) const override { return m_list[i].GetName(); }
    bool RecordIsUser(int i) const override { return m_list[i].IsUser(); }
    int ListCurrent() const override { return m_list.GetCurrent(); }
    void SetListCurrent(int i) override { m_list.SetCurrent(i); }
    int ChooseVisibleCurrent(int iStart, bool bShowFactory, bool bShowUser) override
    {
        return m_list.ChooseVisibleCurrent(iStart, bShowFactory, bShowUser);
    }
    int AppendNewRecord(const std::string& sName) override
    {
        T record;
        record.SetName(sName.c_str());
        return m_list.Add(record);
    }
    void DeleteRecord(int i) override { m_list.Delete(i); }

    // The current record, or null.
    T* Current()
    {
        return m_list.IsValidIndex(m_list.GetCurrent()) ? &m_list[m_list.GetCurrent()] : nullptr;
    }
    // The current record, or a default record when there is none.
    T CurrentOrDefault() const
    {
        const T* p = m_list.GetCurrentItem();
        return p ? *p : T();
    }

    CRecordList<T> m_list;
    const T* m_pDocRecord;
};
