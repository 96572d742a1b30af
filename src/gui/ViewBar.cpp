#include "gui/ViewBar.h"

#include "document/KivraDoc.h"
#include "gui/ChildFrame.h"
#include "gui/DocManager.h"
#include "gui/KivraApp.h"
#include "gui/KivraView.h"
#include "gui/MainFrame.h"

#include "gui/QtComboList.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>

CViewBar::CViewBar(int iOwnMode, int iWidthDlu, int iHeightDlu, QWidget* pParent) : QWidget(pParent)
{
    m_bTable = iOwnMode == VIEW_TABLE;
    m_bGraph = iOwnMode == VIEW_GRAPH;
    m_bTarget = iOwnMode == VIEW_TARGET;

    // Dialog units: a quarter of the font's average character width across, an eighth of its
    // height down, so the bar keeps its proportions with any font.
    const QFontMetrics fm(font());
    const int iAlphabet = fm.horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    m_iBaseX = std::max(1, (iAlphabet / 26 + 1) / 2);
    m_iBaseY = std::max(1, fm.height());
    m_sizeHint = Dlu(0, 0, iWidthDlu, iHeightDlu).size();
    setMinimumHeight(m_sizeHint.height());
    setMaximumHeight(m_sizeHint.height());
    setAutoFillBackground(true);

    auto* pGroup = new QGroupBox(QStringLiteral("View"), this);
    pGroup->setGeometry(Dlu(4, 2, 116, 26));
    const struct
    {
        int iMode;
        const char* szText;
        int x;
        int w;
    } radios[] = {{VIEW_TABLE, "Table", 6, 32},
                  {VIEW_GRAPH, "Graphic", 40, 38},
                  {VIEW_TARGET, "Target", 80, 34}};
    for (const auto& r : radios)
    {
        auto* pRadio = new QRadioButton(QString::fromLatin1(r.szText), pGroup);
        pRadio->setGeometry(Dlu(r.x, 11, r.w, 12));
        m_apRadio[r.iMode] = pRadio;
        const int iMode = r.iMode;
        connect(pRadio, &QRadioButton::clicked, this,
                [iMode]
                {
                    if (CMainFrame* pFrame = CKivraApp::Instance()->MainFrame())
                        pFrame->SetViewMode(iMode);
                });
    }
    SetRadiosFromFlags();
}

QRect CViewBar::Dlu(int x, int y, int w, int h) const
{
    return QRect(x * m_iBaseX / 4, y * m_iBaseY / 8, w * m_iBaseX / 4, h * m_iBaseY / 8);
}

QRadioButton* CViewBar::Radio(int iMode) const
{
    return iMode >= 0 && iMode < 3 ? m_apRadio[iMode] : nullptr;
}

CKivraDoc* CViewBar::GetDocument() const
{
    return m_pView ? m_pView->GetDocument() : nullptr;
}

void CViewBar::SetRadiosFromFlags()
{
    m_apRadio[VIEW_TABLE]->setChecked(m_bTable);
    m_apRadio[VIEW_TARGET]->setChecked(m_bTarget);
    m_apRadio[VIEW_GRAPH]->setChecked(m_bGraph);
}

void CViewBar::SetViewRadios(int iMode)
{
    m_bTable = iMode == VIEW_TABLE;
    m_bGraph = iMode == VIEW_GRAPH;
    m_bTarget = iMode == VIEW_TARGET;
    if (isVisible())
        ShowFields();
    else
        SetRadiosFromFlags();
}

QLineEdit* CViewBar::AddEdit(QWidget* pParent, const QRect& rc)
{
    auto* pEdit = new QLineEdit(pParent);
    pEdit->setGeometry(rc);
    pEdit->installEventFilter(this);
    m_edits.push_back(pEdit);
    return pEdit;
}

bool CViewBar::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (pEvent->type() == QEvent::FocusOut)
    {
        auto* pFocus = static_cast<QFocusEvent*>(pEvent);
        // Opening a menu is no change of field; everything else that takes the focus away
        // (another control, another window) commits the field, as its loss of focus does.
        if (pFocus->reason() != Qt::PopupFocusReason)
            if (auto* pEdit = qobject_cast<QLineEdit*>(pWatched))
                Commit(pEdit);
    }
    return QWidget::eventFilter(pWatched, pEvent);
}

void CViewBar::Commit(QLineEdit* pField)
{
    // A message box of the store takes the focus from the field; that loss is no new commit.
    if (m_bCommitting || !GetDocument() || !pField->isEnabled())
        return;
    m_bCommitting = true;
    CommitField(pField);
    m_bCommitting = false;
}

void CViewBar::ApplyFocusedField()
{
    QWidget* pFocus = QApplication::focusWidget();
    for (QLineEdit* pEdit : m_edits)
        if (pEdit == pFocus)
        {
            Commit(pEdit);
            return;
        }
}

CFieldExchange CViewBar::MakeExchange(bool bStore) const
{
    return CFieldExchange(bStore, [](const std::string& s)
                          { CKivraApp::Instance()->GetUi().Message(s, {}, MessageIcon::Warning); });
}

void CViewBar::RepaintView() const
{
    if (!m_pView)
        return;
    m_pView->viewport()->update();
    // The document's other windows follow: their views redraw and their bars reload.
    CKivraDoc* pDoc = GetDocument();
    for (CChildFrame* pFrame : CKivraApp::Instance()->Docs().Frames(pDoc))
        if (pFrame->GetView() != m_pView)
        {
            pFrame->GetView()->viewport()->update();
            if (CViewBar* pBar = pFrame->ModeBar())
                pBar->ShowFields();
        }
}

void CViewBar::MarkModified() const
{
    if (CKivraDoc* pDoc = GetDocument())
        pDoc->SetModifiedFlag(true);
}

CIndependentBar::CIndependentBar(int iOwnMode, int iWidthDlu, int iHeightDlu, QWidget* pParent)
    : CViewBar(iOwnMode, iWidthDlu, iHeightDlu, pParent)
{
    auto* pLabel = new QLabel(QStringLiteral("Independent variable:"), this);
    pLabel->setGeometry(Dlu(128, 9, 76, 10));
    m_pCombo = new QComboBox(this);
    m_pCombo->setGeometry(Dlu(204, 7, 124, 14));
    m_pCombo->setMaxVisibleItems(24);
    connect(m_pCombo, &QComboBox::activated, this, [this] { OnSelectIndependent(); });

    auto* pRangeLabel = new QLabel(QStringLiteral("Range (yards):"), this);
    pRangeLabel->setGeometry(Dlu(338, 9, 52, 10));
    m_pRange = AddEdit(this, Dlu(390, 7, 40, 13));
}

IndependentVariable* CIndependentBar::ShowIndependent()
{
    CKivraDoc* pDoc = GetDocument();
    if (!pDoc || pDoc->EntryCount() == 0)
        return nullptr;
    IndependentVariableList& list = CKivraApp::Instance()->GetList();
    {
        const QSignalBlocker block(m_pCombo);
        CQtComboList combo(m_pCombo);
        if (m_bFirstExchange)
        {
            m_bFirstExchange = false;
            const int k = list.Find(pDoc->GetCurrentEntry().m_szName);
            if (k >= 0)
                list.SetCurrent(k);
            m_pCombo->clear();
            list.FillIndependentCombo(combo);
        }
        else
            combo.SelectText(list.Name(list.GetCurrent()));
    }
    SetRadiosFromFlags();

    IndependentVariable& entry = pDoc->GetCurrentEntry();
    m_dRange = entry.GetFixedRange();
    if (m_dRange < 0)
    {
        m_pRange->setEnabled(false);
        m_dRange = 0;
    }
    else
        m_pRange->setEnabled(true);
    return &entry;
}

void CIndependentBar::CommitRange(IndependentVariable& entry)
{
    if (m_dRange != entry.GetFixedRange())
    {
        entry.SetFixedRange(m_dRange);
        RepaintView();
        MarkModified();
    }
}

void CIndependentBar::OnSelectIndependent()
{
    CKivraDoc* pDoc = GetDocument();
    if (!pDoc)
        return;
    CQtComboList combo(m_pCombo);
    pDoc->SelectIndependent(combo);
    ShowFields();
    RepaintView();
    CKivraApp::Instance()->GetUi().SetStatusText(0, "");
}
