#include "gui/dialogs/RecordSelect.h"

#include "gui/FieldExchange.h"
#include "gui/QtText.h"
#include "gui/dialogs/DialogLayout.h"
#include "records/RecordBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

CRecordSelectBase::CRecordSelectBase(Ui& ui, int iShowFlags, bool bSortedBox, QWidget* pParent)
    : CExchangeDialog(ui, pParent), m_iShowFlags(iShowFlags), m_bSortedBox(bSortedBox)
{
}

void CRecordSelectBase::CreateSharedControls(QVBoxLayout* pMain)
{
    m_pRecordBox = new QComboBox(this);
    m_pRecordBox->setObjectName(QStringLiteral("recordBox"));
    m_pRecordBox->setEditable(false);
    // A long record name must not widen the dialog: the box takes the dialog's width.
    m_pRecordBox->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_pRecordBox->setMinimumContentsLength(30);
    m_pUser = new QCheckBox(QStringLiteral("User defined"), this);
    m_pUser->setObjectName(QStringLiteral("checkUser"));
    m_pFactory = new QCheckBox(QStringLiteral("Factory defined"), this);
    m_pFactory->setObjectName(QStringLiteral("checkFactory"));
    // Only the user's own actions count: filling and selecting in code sends no event.
    connect(m_pRecordBox, &QComboBox::activated, this, [this] { OnRecordChosen(); });
    connect(m_pUser, &QCheckBox::clicked, this, [this] { OnShowFlagClicked(0); });
    connect(m_pFactory, &QCheckBox::clicked, this, [this] { OnShowFlagClicked(1); });

    pMain->addWidget(m_pRecordBox);
    auto* pChecks = new QHBoxLayout;
    pChecks->addWidget(m_pUser);
    pChecks->addWidget(m_pFactory);
    pChecks->addStretch(1);
    pMain->addLayout(pChecks);
}

void CRecordSelectBase::RegisterEdits(std::initializer_list<QLineEdit*> edits)
{
    RegisterEdits(std::vector<QLineEdit*>(edits));
}

void CRecordSelectBase::RegisterEdits(const std::vector<QLineEdit*>& edits)
{
    m_edits.insert(m_edits.end(), edits.begin(), edits.end());
    for (QLineEdit* pEdit : edits)
        connect(pEdit, &QLineEdit::textEdited, this, [this] { MarkChanged(); });
}

void CRecordSelectBase::OnInitDialog()
{
    const int iDoc = FindDocumentRecord();
    if (iDoc >= 0)
    {
        SetListCurrent(iDoc);
        // The document's record is shown even when its kind was hidden.
        m_iShowFlags |= RecordIsUser(iDoc) ? recbox::SHOW_USER : recbox::SHOW_FACTORY;
    }
    CExchangeDialog::OnInitDialog();
    m_iOpenIndex = SelectedListIndex();
    m_bOpenedOnDocument = iDoc >= 0 && m_iOpenIndex == iDoc;
    m_bChanged = false;
}

void CRecordSelectBase::DoDataExchange(CFieldExchange& dx)
{
    if (dx.IsCheckOnly())
    {
        ExchangeFields(dx);
        return;
    }
    if (!dx.IsStore())
        ShowExtraSteps();
    ExchangeFields(dx);
    if (dx.IsStore() && dx.Ok())
        StoreExtraSteps();
}

void CRecordSelectBase::ShowExtraSteps()
{
    m_pUser->setChecked((m_iShowFlags & recbox::SHOW_USER) != 0);
    m_pFactory->setChecked((m_iShowFlags & recbox::SHOW_FACTORY) != 0);
    if (m_bRefillFlag)
    {
        m_bRefillFlag = false;
        FillRecordBox();
        if (m_pRecordBox->count() == 0)
        {
            // Nothing to show: switch to the user's records and start one.
            m_iShowFlags = recbox::SHOW_USER;
            m_pFactory->setChecked(false);
            m_pUser->setChecked(true);
            CreateNewRecord();
        }
        OnRefilled();
    }

    LoadFieldValues();

    const int iCurrent = ListCurrent();
    // A default record stands in when nothing is current, and defaults are user records.
    const bool bFactory =
        iCurrent >= 0 && iCurrent < RecordCount() ? !RecordIsUser(iCurrent) : false;
    m_pDelete->setEnabled(!bFactory);
    m_pNew->setEnabled((m_iShowFlags & recbox::SHOW_USER) != 0);
    for (QLineEdit* pEdit : m_edits)
        SetEditReadOnly(pEdit, bFactory);
    SetKindStates(bFactory);
}

void CRecordSelectBase::StoreExtraSteps()
{
    const int iIndex = SelectedListIndex();
    SetListCurrent(iIndex);
    if (iIndex < 0 || iIndex >= RecordCount())
        return;
    StoreFieldValues();
}

int CRecordSelectBase::SelectedListIndex() const
{
    const int iEntry = m_pRecordBox->currentIndex();
    if (iEntry < 0)
        return -1;
    bool bOk = false;
    const int iIndex = m_pRecordBox->itemData(iEntry).toInt(&bOk);
    return bOk ? iIndex : -1;
}

int CRecordSelectBase::AddBoxEntry(const std::string& sName, int iListIndex)
{
    int iPos = m_pRecordBox->count();
    if (m_bSortedBox)
    {
        std::vector<std::string> names;
        for (int i = 0; i < m_pRecordBox->count(); ++i)
            names.push_back(FromQ(m_pRecordBox->itemText(i)));
        iPos = static_cast<int>(recbox::SortedInsertPosition(names, sName));
    }
    m_pRecordBox->insertItem(iPos, ToQ(sName), iListIndex);
    return iPos;
}

void CRecordSelectBase::SelectBoxEntryOf(int iListIndex)
{
    m_pRecordBox->setCurrentIndex(m_pRecordBox->findData(iListIndex));
}

void CRecordSelectBase::FillRecordBox()
{
    m_pRecordBox->clear();
    const int iRemembered = ListCurrent();
    std::vector<recbox::Entry> entries;
    entries.reserve(static_cast<size_t>(RecordCount()));
    for (int i = 0; i < RecordCount(); ++i)
        if (recbox::IsShown(RecordIsUser(i), m_iShowFlags))
            entries.push_back(recbox::Entry{RecordName(i), i});
    if (m_bSortedBox)
        recbox::SortByName(entries);
    for (const recbox::Entry& e : entries)
        m_pRecordBox->addItem(ToQ(e.sName), e.iIndex);

    const int iCurrent =
        ChooseVisibleCurrent(iRemembered, (m_iShowFlags & recbox::SHOW_FACTORY) != 0,
                             (m_iShowFlags & recbox::SHOW_USER) != 0);
    // The box selects its first entry by itself; the selection must name the current record,
    // which is not always the first of its name.
    if (!entries.empty() && iCurrent != -1)
        SelectBoxEntryOf(iCurrent);
    else
        m_pRecordBox->setCurrentIndex(-1);
}

void CRecordSelectBase::CreateNewRecord()
{
    std::vector<std::string> shown;
    for (int i = 0; i < m_pRecordBox->count(); ++i)
        shown.push_back(FromQ(m_pRecordBox->itemText(i)));
    const std::string sName = recbox::NewRecordName(shown);
    const int iIndex = AppendNewRecord(sName);
    if (iIndex < 0)
        return;
    m_pRecordBox->setCurrentIndex(AddBoxEntry(sName, iIndex));
}

void CRecordSelectBase::OnRecordChosen()
{
    SetListCurrent(SelectedListIndex());
    UpdateData(false);
}

void CRecordSelectBase::OnShowFlagClicked(int iBit)
{
    QCheckBox* pClicked = iBit == 0 ? m_pUser : m_pFactory;
    QCheckBox* pOther = iBit == 0 ? m_pFactory : m_pUser;
    const int iMask = 1 << iBit;
    if (pClicked->isChecked())
        m_iShowFlags |= iMask;
    else
        m_iShowFlags &= ~iMask;
    // One of the two kinds always stays shown.
    if ((m_iShowFlags & (recbox::SHOW_USER | recbox::SHOW_FACTORY)) == 0)
    {
        m_iShowFlags |= iBit == 0 ? recbox::SHOW_FACTORY : recbox::SHOW_USER;
        pOther->setChecked(true);
    }
    m_bRefillFlag = true;
    UpdateData(false);
}

void CRecordSelectBase::OnNew()
{
    MarkChanged();
    // A field that does not validate keeps its message but does not stop the new record.
    UpdateData(true);
    CreateNewRecord();
    UpdateData(false);
}

void CRecordSelectBase::OnDelete()
{
    const int iEntry = m_pRecordBox->currentIndex();
    const int iCurrent = ListCurrent();
    if (iEntry < 0 || iCurrent < 0)
        return;
    MarkChanged();
    m_pRecordBox->removeItem(iEntry);
    DeleteRecord(iCurrent);
    m_bRefillFlag = true;
    UpdateData(false);
}

void CRecordSelectBase::OnOK()
{
    // A refused field leaves the lists, their files and the document as they were.
    if (!UpdateData(true))
        return;
    // Opened on the document's own record and left as it was, the document keeps its record:
    // the list's record of that name may hold other values.
    const bool bUnchanged =
        m_bOpenedOnDocument && !m_bChanged && SelectedListIndex() == m_iOpenIndex;
    CommitList(!bUnchanged);
    EndOK();
}
