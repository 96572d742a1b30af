#include "gui/ChildFrame.h"

#include "gui/AppIcon.h"
#include "gui/GraphBar.h"
#include "gui/KivraView.h"
#include "gui/TableBar.h"
#include "gui/TarViewBar.h"

#include <QCloseEvent>
#include <QVBoxLayout>

CChildFrame::CChildFrame(CKivraDoc& doc, const FrameServices& services, QWidget* pParent)
    : QMdiSubWindow(pParent), m_doc(doc), m_services(services)
{
    setAttribute(Qt::WA_DeleteOnClose);
    auto* pClient = new QWidget(this);
    auto* pLayout = new QVBoxLayout(pClient);
    pLayout->setContentsMargins(0, 0, 0, 0);
    pLayout->setSpacing(0);
    const BarContext context{doc, services.ui,
                             [this](ViewMode mode)
                             {
                                 if (m_services.changeViewMode)
                                     m_services.changeViewMode(m_doc, mode);
                                 else
                                     m_doc.SetViewMode(mode);
                             }};
    m_pTableBar = new ViewDialog(context, pClient);
    m_pGraphBar = new CGraphViewBar(context, pClient);
    m_pTargetBar = new CTarViewBar(context, pClient);
    m_pView = new CKivraView(doc, services, pClient);
    pLayout->addWidget(m_pTableBar);
    pLayout->addWidget(m_pGraphBar);
    pLayout->addWidget(m_pTargetBar);
    pLayout->addWidget(m_pView, 1);
    m_pGraphBar->hide();
    m_pTargetBar->hide();
    setWidget(pClient);
    setWindowIcon(AppIcon());
    m_doc.AddView(this);
}

CChildFrame::~CChildFrame()
{
    m_bClosing = true;
    // The bars and the view leave the document before the framework may delete the document
    // with its last window.
    m_doc.RemoveView(this);
    delete widget();
    if (m_services.closed)
        m_services.closed(*this);
}

void CChildFrame::InitialUpdate()
{
    for (CViewBar* pBar : {static_cast<CViewBar*>(m_pTableBar), static_cast<CViewBar*>(m_pGraphBar),
                           static_cast<CViewBar*>(m_pTargetBar)})
        pBar->ShowFields();
    m_pView->SetTableBar(m_pTableBar);
    ShowViewMode();
    m_pView->OnInitialUpdate();
}

void CChildFrame::OnDocumentUpdate(CKivraDoc&, DocumentView*, int iHint)
{
    if (iHint == HINT_VIEW_MODE)
        ShowViewMode();
}

void CChildFrame::ShowViewMode()
{
    const ViewMode mode = m_doc.GetViewMode();
    m_pGraphBar->setVisible(mode == ViewMode::Graph);
    m_pTableBar->setVisible(mode == ViewMode::Table);
    m_pTargetBar->setVisible(mode == ViewMode::Target);
    for (CViewBar* pBar : {static_cast<CViewBar*>(m_pTableBar), static_cast<CViewBar*>(m_pGraphBar),
                           static_cast<CViewBar*>(m_pTargetBar)})
        pBar->ShowViewMode();
    if (widget() && widget()->layout())
        widget()->layout()->activate();
    update();
    m_pView->viewport()->update();
}

CViewBar* CChildFrame::ModeBar() const
{
    switch (m_doc.GetViewMode())
    {
    case ViewMode::Graph:
        return m_pGraphBar;
    case ViewMode::Table:
        return m_pTableBar;
    case ViewMode::Target:
        return m_pTargetBar;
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
    if (m_services.canClose && !m_services.canClose(*this))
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
