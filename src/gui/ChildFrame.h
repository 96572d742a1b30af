#pragma once
// A document window: the three dialog bars docked along its top (scrolled sideways in a window
// narrower than the bar), the one of the document's
// view mode shown, over the document's view. It is built with everything its bars and view
// use of the program, and follows the document's view mode when the document tells.

#include "document/KivraDoc.h"
#include "gui/FrameServices.h"

#include <QMdiSubWindow>

class CGraphViewBar;
class QScrollArea;
class CKivraView;
class CTarViewBar;
class CViewBar;
class CTableBar;

class CChildFrame : public QMdiSubWindow, public DocumentView
{
    Q_OBJECT
public:
    CChildFrame(CKivraDoc& doc, const FrameServices& services, QWidget* pParent = nullptr);
    ~CChildFrame() override;

    CKivraDoc& GetDocument() const { return m_doc; }
    CKivraView* GetView() const { return m_pView; }
    CTableBar* TableBar() const { return m_pTableBar; }
    CGraphViewBar* GraphBar() const { return m_pGraphBar; }
    CTarViewBar* TargetBar() const { return m_pTargetBar; }
    // True once the window is being destroyed: its document may be gone already.
    bool IsClosing() const { return m_bClosing; }

    // The first update: the bars' first exchange, then the document's view mode is shown.
    void InitialUpdate();
    // The bar of the document's mode commits its focused field (Enter).
    void ApplyBar();
    // F6: the focus moves between the bar and the view.
    void NextPane();
    // The bar of the document's view mode.
    CViewBar* ModeBar() const;

    void OnDocumentUpdate(CKivraDoc& doc, DocumentView* pSender, int iHint) override;
    void OnHistoryChange(CKivraDoc& doc) override;

protected:
    void closeEvent(QCloseEvent* pEvent) override;
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    // Shows the bar of the document's mode, hides the others, and has every bar mark the
    // mode and the view draw in it.
    void ShowViewMode();
    // The bar area takes the shown bar's height, and a scroll bar's when it is too narrow.
    void FitBarArea();

    CKivraDoc& m_doc;
    FrameServices m_services;
    CTableBar* m_pTableBar = nullptr;
    CTarViewBar* m_pTargetBar = nullptr;
    CGraphViewBar* m_pGraphBar = nullptr;
    CKivraView* m_pView = nullptr;
    QScrollArea* m_pBarArea = nullptr;
    bool m_bClosing = false;
};
