/*
 * Puts one document in an MDI window, with a scroll area of three view bars above the view, and
 * shows only the bar that fits the document's view mode. A mode chosen in a bar goes out through
 * the services, or straight to the document when they offer no handler; an update hinting at a
 * mode change then leads to ShowViewMode, which swaps the bars and refits their area.
 * InitialUpdate has to follow construction, as the constructor neither fills the bars nor gives
 * the view its table bar.
 */
#include "gui/ChildFrame.h"

#include "gui/AppIcon.h"
#include "gui/GraphBar.h"
#include "gui/KivraView.h"
#include "gui/TableBar.h"
#include "gui/TarViewBar.h"

#include <QCloseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

CChildFrame::CChildFrame(CKivraDoc& doc, const FrameServices& services, QWidget* pParent)
    : QMdiSubWindow(pParent), m_doc(doc), m_services(services)
{
    // An accepted close deletes the frame, so the destructor does all the leaving.
    setAttribute(Qt::WA_DeleteOnClose);
    auto* pClient = new QWidget(this);
    auto* pLayout = new QVBoxLayout(pClient);
    pLayout->setContentsMargins(0, 0, 0, 0);
    pLayout->setSpacing(0);
    // The callback captures this, so the bars must not outlive the frame; the destructor deletes
    // them while its members still exist.
    const BarContext context{doc, services.ui,
                             [this](ViewMode mode)
                             {
                                 if (m_services.changeViewMode)
                                     m_services.changeViewMode(m_doc, mode);
                                 else
                                     m_doc.SetViewMode(mode);
                             }};
    // A window narrower than its bar scrolls the bar sideways; the table's columns, which stand
    // under the bar's fields, follow it.
    m_pBarArea = new QScrollArea(pClient);
    m_pBarArea->setFrameShape(QFrame::NoFrame);
    m_pBarArea->setWidgetResizable(true);
    m_pBarArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pBarArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_pBarArea->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto* pBars = new QWidget;
    auto* pBarLayout = new QVBoxLayout(pBars);
    pBarLayout->setContentsMargins(0, 0, 0, 0);
    pBarLayout->setSpacing(0);
    m_pTableBar = new CTableBar(context, pBars);
    m_pGraphBar = new CGraphViewBar(context, pBars);
    m_pTargetBar = new CTarViewBar(context, pBars);
    pBarLayout->addWidget(m_pTableBar);
    pBarLayout->addWidget(m_pGraphBar);
    pBarLayout->addWidget(m_pTargetBar);
    m_pBarArea->setWidget(pBars);
    m_pBarArea->installEventFilter(this);
    m_pView = new CKivraView(doc, services, pClient);
    connect(m_pBarArea->horizontalScrollBar(), &QScrollBar::valueChanged, m_pView->viewport(),
            qOverload<>(&QWidget::update));
    pLayout->addWidget(m_pBarArea);
    pLayout->addWidget(m_pView, 1);
    m_pGraphBar->hide();
    m_pTargetBar->hide();
    setWidget(pClient);
    setWindowIcon(AppIcon());
    // Comes last because an update from the document uses the bars and the view, which must exist
    // by then.
    m_doc.AddView(this);
}

CChildFrame::~CChildFrame()
{
    // Set before anything is torn down, so that OnHistoryChange no longer reports a window that is
    // going away.
    m_bClosing = true;
    // The bars and the view leave the document before the framework may delete the document
    // with its last window.
    m_doc.RemoveView(this);
    // Left to the base class, this would happen only after m_services and the other members were
    // gone.
    delete widget();
    // The bar and view pointers dangle by now, so the callee must not call anything on the frame
    // that uses them.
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
    // An undo or redo may give back another mode.
    if (iHint == HINT_VIEW_MODE || iHint == HINT_ALL)
        ShowViewMode();
}

void CChildFrame::OnHistoryChange(CKivraDoc&)
{
    if (m_services.historyChanged && !m_bClosing)
        m_services.historyChanged(*this);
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
    // Showing and hiding only schedules a new layout; it is done at once because FitBarArea reads
    // the size hint that results.
    if (m_pBarArea->widget()->layout())
        m_pBarArea->widget()->layout()->activate();
    FitBarArea();
    if (widget() && widget()->layout())
        widget()->layout()->activate();
    update();
    m_pView->viewport()->update();
}

// With a bar 600 wide and 30 high and a scroll bar 15 high, an area 500 wide becomes 45 high, and
// one 600 wide stays at 30. Setting the height causes another resize and so another call, which
// ends there because the height already matches.
void CChildFrame::FitBarArea()
{
    // As tall as the shown bar, and its scroll bar when the window is narrower than the bar.
    QWidget* pBars = m_pBarArea->widget();
    const CViewBar* pBar = ModeBar();
    const int iWidth = pBar ? pBar->sizeHint().width() : 0;
    // The minimum width makes the resizable area scroll the bar instead of squeezing it.
    if (pBars->minimumWidth() != iWidth)
        pBars->setMinimumWidth(iWidth);
    int iHeight = pBars->minimumSizeHint().height();
    if (m_pBarArea->width() < iWidth)
        iHeight += m_pBarArea->horizontalScrollBar()->sizeHint().height();
    if (m_pBarArea->height() != iHeight)
        m_pBarArea->setFixedHeight(iHeight);
}

bool CChildFrame::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (pWatched == m_pBarArea && pEvent->type() == QEvent::Resize)
        FitBarArea();
    return QMdiSubWindow::eventFilter(pWatched, pEvent);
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
    // Reached only by a value outside the three modes; callers must check for null.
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

// Switches between the view and the bar: focus anywhere but in the view goes to the view first.
void CChildFrame::NextPane()
{
    CViewBar* pBar = ModeBar();
    if (!pBar || !m_pView->hasFocus())
    {
        m_pView->setFocus(Qt::TabFocusReason);
        return;
    }
    // Takes the first suitable child in object tree order, not tab order; if none qualifies, focus
    // stays in the view.
    for (QWidget* pChild : pBar->findChildren<QWidget*>())
        if (pChild->isEnabled() && pChild->isVisible() && (pChild->focusPolicy() & Qt::TabFocus))
        {
            pChild->setFocus(Qt::TabFocusReason);
            return;
        }
}
