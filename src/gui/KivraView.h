#pragma once
// The view of a document window: a scrolling area that draws the document in its mode
// (table, graphs or target) through the Qt canvas, prints and previews it and copies the
// table's report to the clipboard.

#include "document/KivraDoc.h"
#include "gui/FrameServices.h"
#include "views/DopeCard.h"
#include "views/ViewDraw.h"

#include <QAbstractScrollArea>
#include <QPoint>
#include <QRect>

#include <optional>

class CViewComputation;
class QPainter;
class QPrinter;
class CTableBar;

class CKivraView : public QAbstractScrollArea, public DocumentView
{
    Q_OBJECT
public:
    // Shows the view again in the screen's colours (View > Colours); printing keeps paper's.
    void ShowColours();
    CKivraView(CKivraDoc& doc, const FrameServices& services, QWidget* pParent);
    ~CKivraView() override;

    CKivraDoc* GetDocument() const { return &m_doc; }
    ViewMode GetMode() const { return m_doc.GetViewMode(); }
    // The table bar whose value fields the table's columns stand under.
    void SetTableBar(CTableBar* pTable) { m_pTableBar = pTable; }

    void OnDocumentUpdate(CKivraDoc& doc, DocumentView* pSender, int iHint) override;
    void OnInitialUpdate();

    // Total scroll size after the last draw.
    QSize GetTotalSize() const { return m_totalSize; }

    // Draws one page on a printer or preview (iPage from 1), or the screen picture onto an
    // image of the view's size.
    void PrintPage(QPainter& painter, QPrinter& printer, int iPage);
    int PageCount() const;
    // Prints the pages the printer asks for (all by default), through the same draw; false
    // when the printer could not be opened.
    bool PrintDocument(QPrinter& printer);
    // File > Print (with the print dialog unless bDirect), Print Preview, and Edit > Copy.
    void OnFilePrint(bool bDirect);
    void OnFilePrintPreview();
    void OnEditCopy();
    // Computes again what a stopped computation left missing (a click on its mark, or F5).
    void OnComputeAgain();
    // File > Print Dope Card...: the card's ranges and paper asked for, then its preview, from
    // which it is printed.
    void OnFilePrintDopeCard();
    // File > Export...: the graph's points in graph mode, else the table, as comma-separated
    // values into the file at path, replaced only once written whole; false (and a message)
    // when it cannot be written or the computation was cancelled.
    bool ExportCsv(const std::string& path);
    // Waits (with the progress shown) until what the current mode shows is computed; false
    // when the computation was cancelled.
    bool WaitForResults();
    CViewComputation& Computation() const { return *m_pCompute; }
    // How far the table bar is scrolled sideways in a window narrower than it: the table
    // scrolls with it as a whole, its row names with its columns. 0 in the other modes.
    int BarScroll() const;

    // The address on the information block's contact line (a setting).
    std::string ContactEmail() const;

protected:
    void paintEvent(QPaintEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;
    void scrollContentsBy(int dx, int dy) override;
    void mouseReleaseEvent(QMouseEvent* pEvent) override;

private:
    ScreenColours ScreenColoursNow() const;
    // One draw, for the screen or a printed page.
    // pShown: the part of the drawing a paint of the window can show (none when printing).
    void Draw(QPainter& painter, bool bPrinting, QSize device, int iPage,
              const QRect* pShown = nullptr);
    void UpdateScrollSizes();
    // The status bar says what the mark of a stopped computation says while it shows.
    void ShowIncompleteMessage(const std::string& mark);

    CKivraDoc& m_doc;
    FrameServices m_services;
    CViewComputation* m_pCompute;
    QSize m_totalSize{600, 200};
    // The column message this view put in the status bar, cleared when the columns compute.
    // The mark of a stopped computation this view put in the status bar, and where it stands
    // in the drawing (empty when none shows).
    std::string m_sIncompleteMessage;
    QRect m_incompleteMark;
    int m_iCurrentPage = 0;
    CTableBar* m_pTableBar = nullptr;
    // The dope card's last ranges and paper, while the view lives.
    std::optional<DopeCardSettings> m_dopeCard;
};
