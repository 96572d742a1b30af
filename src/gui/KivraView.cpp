#include "gui/KivraView.h"

#include <algorithm>

#include "gui/DopeCardPrint.h"
#include "gui/TableBar.h"
#include "gui/ViewComputation.h"
#include "gui/dialogs/DopeCardDialog.h"
#include "gui/qt/QtCanvas.h"
#include "platform/Archive.h"
#include "platform/Profile.h"
#include "platform/Ui.h"
#include "records/ValueLimits.h"
#include "views/IncompleteMark.h"
#include "views/PrintFrame.h"
#include "views/Report.h"
#include "views/TableExport.h"
#include "views/TableView.h"
#include "views/TargetView.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QStyleOptionSlider>

namespace
{
// The page step of the view's scroll bars is the distance of a click in the bar's trough, a
// tenth of the drawing; Qt would also size the thumb from it. The thumb shows the visible
// part of the drawing instead, so that a drawing barely taller than the window gets a thumb
// that fills almost the whole trough.
class CViewScrollBar : public QScrollBar
{
public:
    CViewScrollBar(Qt::Orientation orientation, QAbstractScrollArea& area)
        : QScrollBar(orientation, &area), m_area(area)
    {
    }

protected:
    void initStyleOption(QStyleOptionSlider* pOption) const override
    {
        QScrollBar::initStyleOption(pOption);
        const QSize visible = m_area.viewport()->size();
        pOption->pageStep =
            std::max(1, orientation() == Qt::Vertical ? visible.height() : visible.width());
    }

private:
    QAbstractScrollArea& m_area;
};
} // namespace

CKivraView::CKivraView(CKivraDoc& doc, const FrameServices& services, QWidget* pParent)
    : QAbstractScrollArea(pParent), m_doc(doc), m_services(services),
      m_pCompute(new CViewComputation(doc, this))
{
    setVerticalScrollBar(new CViewScrollBar(Qt::Vertical, *this));
    setHorizontalScrollBar(new CViewScrollBar(Qt::Horizontal, *this));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setFrameShape(QFrame::NoFrame);
    viewport()->setAutoFillBackground(true);
    ShowColours();
    setFocusPolicy(Qt::StrongFocus);
    setWhatsThis(QStringLiteral(
        "The document's view: the table of the dependent variables over the independent "
        "variable's values, the graphs, or the target, with the constants and the records "
        "below."));
    m_pCompute->SetMessageSink([this](const std::string& text)
                               { m_services.ui.SetStatusText(0, text); });
    m_doc.AddView(this);
    // F5 computes again what a stopped computation left missing, as a click on its mark does.
    auto* pAgain = new QShortcut(QKeySequence(Qt::Key_F5), this);
    pAgain->setContext(Qt::WidgetWithChildrenShortcut);
    connect(pAgain, &QShortcut::activated, this, &CKivraView::OnComputeAgain);
}

CKivraView::~CKivraView()
{
    // A message of the results goes with the window they belong to.
    m_pCompute->WithdrawMessage();
    m_doc.RemoveView(this);
}

std::string CKivraView::ContactEmail() const
{
    // One line of the printout: a line end (or any control character) in the setting is a
    // blank there.
    std::string text =
        m_services.profile.GetString("Settings", "ContactEmail", "support@telvaro.example");
    std::replace_if(
        text.begin(), text.end(),
        [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; }, ' ');
    return text;
}

void CKivraView::OnInitialUpdate()
{
    UpdateScrollSizes();
}

void CKivraView::OnDocumentUpdate(CKivraDoc&, DocumentView*, int)
{
    m_pCompute->Restart();
    viewport()->update();
    UpdateScrollSizes();
}

void CKivraView::UpdateScrollSizes()
{
    const int iPageX = m_totalSize.width() / 10;
    const int iPageY = GetMode() == ViewMode::Graph ? 400 : m_totalSize.height() / 10;
    QScrollBar* pV = verticalScrollBar();
    pV->setPageStep(std::max(1, iPageY));
    pV->setSingleStep(std::max(1, iPageY / 10));
    pV->setRange(0, std::max(0, m_totalSize.height() - viewport()->height()));
    QScrollBar* pH = horizontalScrollBar();
    pH->setPageStep(std::max(1, iPageX));
    pH->setSingleStep(std::max(1, iPageX / 10));
    pH->setRange(0, std::max(0, m_totalSize.width() - viewport()->width()));
}

int CKivraView::BarScroll() const
{
    if (!m_pTableBar || GetMode() != ViewMode::Table || !m_pTableBar->isVisible())
        return 0;
    const int dx = viewport()->mapTo(window(), QPoint(0, 0)).x() -
                   m_pTableBar->mapTo(window(), QPoint(0, 0)).x();
    return std::max(0, dx);
}

int CKivraView::PageCount() const
{
    return ::PageCount(m_doc, GetMode());
}

void CKivraView::Draw(QPainter& painter, bool bPrinting, QSize device, int iPage,
                      const QRect* pShown)
{
    CQtCanvas canvas(painter, bPrinting, Size{device.width(), device.height()});
    if (pShown)
        canvas.SetShownArea(*pShown);
    if (!bPrinting)
        canvas.SetScreenColours(ScreenColoursNow());
    ViewContext ctx(canvas, m_services.ui);
    ctx.usable = Size{device.width(), device.height()};
    ctx.iPrintPage = iPage;
    ctx.sContactEmail = ContactEmail();
    if (std::string line = ValuesOutsideLimitsLine(m_doc.GetBallistics()); !line.empty())
        ctx.valueNotes.push_back(std::move(line));
    ctx.bZoneCurve = !m_services.zoneCurve || m_services.zoneCurve();
    if (m_pTableBar)
    {
        // The bar's fields in this view's coordinates, so each column stands under its field.
        for (int i = 0; i < TABLE_FIELDS; ++i)
        {
            const QPoint p = m_pTableBar->mapTo(window(), QPoint(m_pTableBar->GetColumnLeft(i), 0));
            ctx.aiColumnLeft[static_cast<std::size_t>(i)] =
                viewport()->mapFrom(window(), p).x() + (bPrinting ? 0 : BarScroll());
        }
    }
    // The screen draws what is ready and asks for the rest; paper waits for everything first.
    const ViewMode iMode = GetMode();
    if (!bPrinting)
        m_pCompute->Request(iMode);
    if (!bPrinting && m_pCompute->IsStopped())
        ctx.sIncomplete = IncompleteMark(m_doc, iMode);
    const Size total = DrawView(ctx, m_doc, iMode);
    if (bPrinting)
        return;
    // A table scrolled with its bar is drawn wider than the window, which does not scroll it.
    m_totalSize = QSize(std::min(total.cx, viewport()->width()), total.cy);
    const Rect& mark = ctx.incompleteMark;
    m_incompleteMark = ctx.sIncomplete.empty()
                           ? QRect()
                           : QRect(QPoint(mark.left, mark.top), QPoint(mark.right, mark.bottom));
    ShowIncompleteMessage(ctx.sIncomplete);
}

void CKivraView::ShowIncompleteMessage(const std::string& mark)
{
    if (mark == m_sIncompleteMessage)
        return;
    if (!mark.empty())
        m_services.ui.SetStatusText(0, WithFullStop(mark));
    else
        m_services.ui.SetStatusText(0, "");
    m_sIncompleteMessage = mark;
}

ScreenColours CKivraView::ScreenColoursNow() const
{
    return m_services.screenColours ? m_services.screenColours() : ScreenColours{};
}

void CKivraView::ShowColours()
{
    const ScreenColours colours = ScreenColoursNow();
    QPalette pal = viewport()->palette();
    for (const QPalette::ColorRole role : {QPalette::Window, QPalette::Base})
        pal.setColor(role, colours.base);
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text})
        pal.setColor(role, colours.text);
    viewport()->setPalette(pal);
    viewport()->update();
}

void CKivraView::paintEvent(QPaintEvent* pEvent)
{
    QPainter painter(viewport());
    painter.setFont(font());
    const int iBarScroll = BarScroll();
    const QPoint scroll(horizontalScrollBar()->value() + iBarScroll, verticalScrollBar()->value());
    painter.translate(-scroll);
    // The drawing is as tall as all its graphs; the viewport shows a few of them.
    const QRect shown = pEvent->rect().translated(scroll);
    Draw(painter, false, viewport()->size() + QSize(iBarScroll, 0), 0, &shown);
    painter.end();
    UpdateScrollSizes();
}

void CKivraView::resizeEvent(QResizeEvent* pEvent)
{
    QAbstractScrollArea::resizeEvent(pEvent);
    UpdateScrollSizes();
}

void CKivraView::scrollContentsBy(int, int)
{
    viewport()->update();
}

void CKivraView::mouseReleaseEvent(QMouseEvent* pEvent)
{
    QAbstractScrollArea::mouseReleaseEvent(pEvent);
    if (pEvent->button() != Qt::LeftButton)
        return;
    if (pEvent->buttons() & (Qt::RightButton | Qt::MiddleButton))
        return;
    if (pEvent->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier))
        return;
    const QPoint pos = pEvent->position().toPoint();
    const Point click{horizontalScrollBar()->value() + BarScroll() + pos.x(),
                      verticalScrollBar()->value() + pos.y()};
    if (m_incompleteMark.contains(QPoint(click.x, click.y)))
    {
        OnComputeAgain();
        return;
    }
    if (GetMode() != ViewMode::Target)
        return;
    const Size usable{viewport()->width(), viewport()->height()};
    const std::optional<AimAngles> aim = AimAfterSightClick(m_doc, usable, click);
    if (!aim)
        return;
    // An undo step, and a modification; every view of the document, this one too, is told and
    // the shots job fires the shots from the new aim.
    m_doc.MoveAim(aim->dWindage, aim->dElevation);
}

void CKivraView::PrintPage(QPainter& painter, QPrinter& printer, int iPage)
{
    m_iCurrentPage = iPage;
    const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
    // Paper gets a fixed-pitch font: its widest character is as wide as any other, so the
    // columns of seven characters hold their numbers and the ten of them fit the page.
    QFont font(QStringLiteral("DejaVu Sans Mono"));
    font.setStyleHint(QFont::Monospace);
    font.setPointSizeF(8);
    // The table fills the page's width: the font grows or shrinks to its number of characters.
    const int iChars = GetMode() == ViewMode::Table ? PrintedTableCharacters(m_doc) : 0;
    const int iAdvance = QFontMetrics(font, &printer).horizontalAdvance(QLatin1Char('0'));
    if (iChars > 0 && iAdvance > 0)
        font.setPointSizeF(std::clamp(8.0 * page.width() / (iChars * iAdvance), 5.0, 16.0));
    painter.setFont(QFont(font, &printer));
    Draw(painter, true, page.size(), iPage);
}

void CKivraView::OnComputeAgain()
{
    m_pCompute->Resume();
}

bool CKivraView::WaitForResults()
{
    return m_pCompute->Wait(GetMode());
}

bool CKivraView::PrintDocument(QPrinter& printer)
{
    if (!WaitForResults())
        return false;
    // The printed target has the table's information block, whose constants the table's
    // computation gives.
    if (GetMode() == ViewMode::Target && !m_pCompute->Wait(ViewMode::Table))
        return false;
    const int iPages = PageCount();
    int iFrom = printer.fromPage();
    int iTo = printer.toPage();
    if (iFrom <= 0)
        iFrom = 1;
    if (iTo <= 0 || iTo > iPages)
        iTo = iPages;
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    for (int iPage = iFrom; iPage <= iTo; ++iPage)
    {
        if (iPage > iFrom)
            printer.newPage();
        PrintPage(painter, printer, iPage);
    }
    return painter.end();
}

void CKivraView::OnFilePrint(bool bDirect)
{
    QPrinter& printer = m_services.printer();
    if (!bDirect)
    {
        QPrintDialog dialog(&printer, this);
        dialog.setMinMax(1, PageCount());
        dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
        if (dialog.exec() != QDialog::Accepted)
            return;
    }
    if (!PrintDocument(printer))
        m_services.ui.Message("Unable to print the document.", {}, MessageIcon::Warning);
}

void CKivraView::OnFilePrintPreview()
{
    QPrinter& printer = m_services.printer();
    printer.setFromTo(0, 0);
    QPrintPreviewDialog preview(&printer, this);
    preview.setWindowTitle(QStringLiteral("Print Preview"));
    connect(&preview, &QPrintPreviewDialog::paintRequested, this,
            [this](QPrinter* pPrinter) { PrintDocument(*pPrinter); });
    const QRect screen =
        this->screen() ? this->screen()->availableGeometry() : QRect(0, 0, 1000, 1100);
    preview.resize(std::min(900, screen.width() * 9 / 10),
                   std::min(1000, screen.height() * 9 / 10));
    preview.exec();
}

void CKivraView::OnEditCopy()
{
    Ui& ui = m_services.ui;
    if (!m_pCompute->Wait(ViewMode::Table))
        return;
    std::string report;
    BuildReport(m_doc, report);
    // The clipboard of this system ends its lines with a line feed alone.
    std::string text;
    text.reserve(report.size());
    for (char c : report)
        if (c != '\r')
            text += c;
    if (!ui.SetClipboardTable(text, TableRecords(m_doc, RecordSeparator::Tab)))
        ui.Message("Unable to set Clipboard data", {}, MessageIcon::Warning);
}

void CKivraView::OnFilePrintDopeCard()
{
    DopeCardSettings settings =
        m_dopeCard.value_or(DefaultDopeCardSettings(m_doc, m_doc.ShownUnits()));
    if (settings.units != m_doc.ShownUnits())
        settings = DefaultDopeCardSettings(m_doc, m_doc.ShownUnits());
    DopeCardDialog dlg(settings, m_services.ui, this);
    const int iResult = dlg.DoModal();
    if (iResult == CExchangeDialog::kDialogFailed)
        m_services.ui.Message("Unable to create dialog box.", "Print Dope Card");
    if (iResult != QDialog::Accepted)
        return;
    m_dopeCard = dlg.m_settings;
    const DopeCard card = ComputeDopeCard(m_doc.GetBallistics(), dlg.m_settings);
    const DopeCardPaper paper = dlg.m_settings.paper;
    QPrinter printer(QPrinter::HighResolution);
    SetDopeCardPage(printer, paper);
    printer.setDocName(QStringLiteral("Kivra dope card"));
    QPrintPreviewDialog preview(&printer, this);
    preview.setWindowTitle(QStringLiteral("Print Dope Card"));
    connect(&preview, &QPrintPreviewDialog::paintRequested, this,
            [&](QPrinter* pPrinter)
            {
                if (!PrintDopeCard(*pPrinter, card, paper))
                    m_services.ui.Message("Unable to print the dope card.", {},
                                          MessageIcon::Warning);
            });
    preview.exec();
}

bool CKivraView::ExportCsv(const std::string& path)
{
    const bool bGraph = m_doc.GetViewMode() == ViewMode::Graph;
    if (!m_pCompute->Wait(bGraph ? ViewMode::Graph : ViewMode::Table))
        return false;
    const std::string text = bGraph ? GraphRecords(m_doc, RecordSeparator::Comma)
                                    : TableRecords(m_doc, RecordSeparator::Comma);
    try
    {
        WriteFileAtomic(path, text.data(), text.size());
    }
    catch (const ArchiveError& e)
    {
        m_services.ui.Message(e.what(), {}, MessageIcon::Warning);
        return false;
    }
    return true;
}
