#include "gui/ChildFrame.h"

#include "gui/AppIcon.h"

#include "gui/DocManager.h"
#include "gui/GraphBar.h"
#include "gui/KivraApp.h"
#include "gui/KivraView.h"
#include "gui/TableBar.h"
#include "gui/TarViewBar.h"

#include <QCloseEvent>
#include <QVBoxLayout>

CChildFrame::CChildFrame(CKivraDoc& doc, QWidget* pParent) : QMdiSubWindow(pParent), m_doc(doc)
{
    setAttribute(Qt::WA_DeleteOnClose);
    auto* pClient = new QWidget(this);
    auto* pLayout = new QVBoxLayout(pClient);
    pLayout->setContentsMargins(0, 0, 0, 0);
    pLayout->setSpacing(0);
    m_pTableBar = new ViewDialog(pClient);
    m_pGraphBar = new CGraphViewBar(pClient);
    m_pTargetBar = new CTarViewBar(pClient);
    m_pView = new CKivraView(doc, pClient);
    pLayout->addWidget(m_pTableBar);
    pLayout->addWidget(m_pGraphBar);
    pLayout->addWidget(m_pTargetBar);
    pLayout->addWidget(m_pView, 1);
    m_pGraphBar->hide();
    m_pTargetBar->hide();
    setWidget(pClient);
    setWindowIcon(AppIcon());
}

CChildFrame::~CChildFrame()
{
    m_bClosing = true;
    // The view leaves the document before the framework may delete the document with its
    // last window.
    delete widget();
    if (CKivraApp* pApp = CKivraApp::Instance())
        pApp->Docs().FrameClosed(this);
}

void CChildFrame::InitialUpdate()
{
    for (CViewBar* pBar : {static_cast<CViewBar*>(m_pTableBar), static_cast<CViewBar*>(m_pGraphBar),
                           static_cast<CViewBar*>(m_pTargetBar)})
    {
        pBar->SetView(m_pView);
        pBar->ShowFields();
    }
    m_pView->SetBars(m_pTableBar, m_pTargetBar, m_pGraphBar);
    SetMode(m_doc.GetViewMode());
    m_pView->OnInitialUpdate();
}

void CChildFrame::SetMode(int iMode)
{
    m_pGraphBar->setVisible(iMode == VIEW_GRAPH);
    m_pTableBar->setVisible(iMode == VIEW_TABLE);
    m_pTargetBar->setVisible(iMode == VIEW_TARGET);
    m_iMode = iMode;
    m_pView->SetMode(iMode);
    if (widget() && widget()->layout())
        widget()->layout()->activate();
}

CViewBar* CChildFrame::ModeBar() const
{
    switch (m_iMode)
    {
    case VIEW_GRAPH:
        return m_pGraphBar;
    case VIEW_TABLE:
        return m_pTableBar;
    case VIEW_TARGET:
        return m_pTargetBar;
    default:
        break;
    }
    return nullptr;
}

void CChildFrame::ApplyBar()
{
    if (CViewBar* pBar = ModeBar())
        pBar->ApplyFocusedField();
}

void CChildFrame::closeEvent(QCloseEvent* pEvent)
{
    // The last window of a modified document asks whether to save it first.
    if (!CKivraApp::Instance()->Docs().CanCloseFrame(this))
    {
        pEvent->ignore();
        return;
    }
    QMdiSubWindow::closeEvent(pEvent);
}

void CChildFrame::NextPane()
{
    CViewBar* pBar = ModeBar();
    if (!pBar || !m_pView->hasFocus())
    {
        m_pView->setFocus(Qt::TabFocusReason);
        return;
    }
    for (QWidget* pChild : pBar->findChildren<QWidget*>())
        if (pChild->isEnabled() && pChild->isVisible() && (pChild->focusPolicy() & Qt::TabFocus))
        {
            pChild->setFocus(Qt::TabFocusReason);
            return;
        }
}
