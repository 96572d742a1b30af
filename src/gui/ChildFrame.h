#pragma once
// A document window: the three dialog bars docked along its top, one shown per mode, over
// the document's view.

#include <QMdiSubWindow>

class CGraphViewBar;
class CKivraDoc;
class CKivraView;
class CTarViewBar;
class CViewBar;
class ViewDialog;

class CChildFrame : public QMdiSubWindow
{
    Q_OBJECT
public:
    CChildFrame(CKivraDoc& doc, QWidget* pParent = nullptr);
    ~CChildFrame() override;

    CKivraDoc& GetDocument() const { return m_doc; }
    CKivraView* GetView() const { return m_pView; }
    ViewDialog* TableBar() const { return m_pTableBar; }
    CGraphViewBar* GraphBar() const { return m_pGraphBar; }
    CTarViewBar* TargetBar() const { return m_pTargetBar; }
    int GetMode() const { return m_iMode; }
    // True once the window is being destroyed: its document may be gone already.
    bool IsClosing() const { return m_bClosing; }

    // The first update: bars get the view and their first exchange, then the document's
    // view mode is applied.
    void InitialUpdate();
    // Shows the bar of the mode, hides the others and passes the mode to the view.
    void SetMode(int iMode);
    // The bar of the frame's mode commits its focused field (Enter).
    void ApplyBar();
    // F6: the focus moves between the bar and the view.
    void NextPane();
    // The bar of the frame's mode.
    CViewBar* ModeBar() const;

protected:
    void closeEvent(QCloseEvent* pEvent) override;

private:
    CKivraDoc& m_doc;
    ViewDialog* m_pTableBar = nullptr;
    CTarViewBar* m_pTargetBar = nullptr;
    CGraphViewBar* m_pGraphBar = nullptr;
    CKivraView* m_pView = nullptr;
    int m_iMode = 1;
    bool m_bClosing = false;
};
