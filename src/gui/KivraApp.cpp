/*
 * Builds the program in two stages and takes it down again. The constructor makes the document
 * manager with callbacks instead of pointers, since the main window, the pool and the printer come
 * later. InitInstance makes the window, fills the pool, restores place, units and colours from the
 * settings and opens the documents. Afterwards the event filter and one timer share an idle
 * counter that decides when the pool is topped up. Unit and colour changes go to the settings and
 * to the open documents, and ExitInstance writes the window's place while the window still exists.
 */
#include "gui/KivraApp.h"

#include "document/KivraDoc.h"
#include "gui/ChildFrame.h"
#include "gui/DocManager.h"
#include "gui/KivraView.h"
#include "gui/MainFrame.h"
#include "gui/ViewComputation.h"
#include "gui/WindowPlacement.h"
#include "gui/qt/QtUi.h"
#include "records/DataStore.h"
#include "tlmath/RandGather.h"

#include <QApplication>
#include <QEvent>
#include <QPrinter>
#include <QScreen>

namespace
{
const char* const kSection = "Settings";
// The window's place on each screen it was last closed on.
const char* const kScreensSection = "Screens";
// Units and colours are stored as the numbers of their enumerators, so renumbering either enum
// would change what existing settings mean.
const char* const kUnitsKey = "Units";
const char* const kColoursKey = "Colours";
// Set once the first start has shown its hint.
const char* const kFirstRunKey = "FirstRunHint";

// The stored setting: 0 customary, 1 metric; anything else (a damaged setting) customary.
UnitSystem UnitsSetting(int iValue)
{
    return iValue == static_cast<int>(UnitSystem::Metric) ? UnitSystem::Metric
                                                          : UnitSystem::Customary;
}
constexpr int kPoolBytes = 10000;
// The pool is topped up only once the program has been idle this many ticks of 5 ms, so
// typing and drawing never wait for it.
constexpr int kIdleTicksBeforeTopUp = 100;
} // namespace

CKivraApp::CKivraApp(Ui& ui, Profile& profile, Folders& folders, Clock& clock)
    : m_ui(ui), m_profile(profile), m_folders(folders), m_clock(clock)
{
    // Each callback reads its member when called, so the pool, the main window and the units may
    // be set or replaced after this point. Until InitInstance runs, the pool and the window are
    // null.
    m_pDocs = std::make_unique<CDocManager>(DocManagerServices{
        m_ui, m_profile, m_folders, m_list, [this] { return m_pPool.get(); },
        [this] { return m_units; }, [this]() -> QPrinter& { return Printer(); },
        [this]() -> QMdiArea* { return m_pMainFrame ? m_pMainFrame->MdiArea() : nullptr; },
        [this](CKivraDoc& doc, ViewMode mode)
        {
            if (m_pMainFrame)
                m_pMainFrame->SetViewMode(doc, mode);
            else
                doc.SetViewMode(mode);
        },
        [this] { return !m_pMainFrame || m_pMainFrame->ShowsZoneCurve(); },
        [this]
        {
            if (m_pMainFrame)
                m_pMainFrame->UpdateCommandUi();
        },
        [this] { return ScreenColoursNow(); }});
    m_idleTimer.setInterval(5);
    connect(&m_idleTimer, &QTimer::timeout, this, &CKivraApp::OnIdle);
}

// The order matters. The settings are written first, and the documents close while their main
// window still exists. The window goes before the document manager, because it was given a
// reference to it. reset() clears the pointer before deleting, so callbacks that run meanwhile
// find no window.
CKivraApp::~CKivraApp()
{
    ExitInstance();
    if (m_pMainFrame)
        m_pDocs->CloseAllDocuments();
    m_pMainFrame.reset();
    m_pDocs.reset();
    CViewComputation::WaitForTasks();
}

QPrinter& CKivraApp::Printer()
{
    // Made at first use and then shared by every caller, so what the user picks in a print dialog
    // is still set at the next print.
    if (!m_pPrinter)
        m_pPrinter = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *m_pPrinter;
}

// On a false return the event filter is not installed and the idle timer not started; what was
// made so far stays until the destructor.
bool CKivraApp::InitInstance(const QStringList& files, bool bShow)
{
    m_pMainFrame = std::make_unique<CMainFrame>(MainFrameServices{
        m_ui, m_folders, *m_pDocs, [this] { return m_pStore.get(); },
        [this]() -> QPrinter& { return Printer(); }, [this] { return m_units; },
        [this](UnitSystem units) { SetUnits(units); }, [this] { return m_colours; },
        [this](ColourChoice choice) { SetColourChoice(choice); },
        [this](const QRect& rc, bool bMaximized, const QString& screenKey)
        { SetWindowRect(rc, bMaximized, screenKey); }});
    if (auto* pQtUi = dynamic_cast<CQtUi*>(&m_ui))
    {
        pQtUi->SetOwner(m_pMainFrame.get());
        CMainFrame* pFrame = m_pMainFrame.get();
        pQtUi->SetStatusSink(
            [pFrame](int iPane, const QString& text)
            {
                // Only pane 0 has a place in the main window; text for other panes is dropped
                // here.
                if (iPane == 0)
                    pFrame->SetMessageText(text);
            });
    }

    // Has to come before the documents are opened, since the document manager's callback gives out
    // a null pool until now.
    m_pPool = std::make_unique<CRandGather>(kPoolBytes, m_clock);
    if (m_pPool->GetCapacity() < 1)
        return false;
    m_pPool->Fill();

    // The platform's placement is the default of every edge.
    QRect rc(QPoint(0, 0), QSize(1000, 760));
    if (QScreen* pScreen = QGuiApplication::primaryScreen())
        rc.moveCenter(pScreen->availableGeometry().center());
    m_pMainFrame->setGeometry(rc);
    const QRect current = m_pMainFrame->geometry();
    const int iTop = m_profile.GetInt(kSection, "WinTop", current.top());
    const int iLeft = m_profile.GetInt(kSection, "WinLeft", current.left());
    // Bottom and right are stored as top plus height and left plus width, one more than
    // QRect::bottom() and right(): top 20 and height 760 give 780, not 779. ExitInstance writes
    // them the same way, so the window does not shrink from one start to the next.
    const int iBottom = m_profile.GetInt(kSection, "WinBottom", current.top() + current.height());
    const int iRight = m_profile.GetInt(kSection, "WinRight", current.left() + current.width());
    // The middle of the stored rectangle picks the screen: left 100 and right 1100 give x 600. The
    // sum is made in long long because two large stored values could overflow an int.
    QScreen* pScreen = QGuiApplication::screenAt(
        QPoint(static_cast<int>((static_cast<long long>(iLeft) + iRight) / 2),
               static_cast<int>((static_cast<long long>(iTop) + iBottom) / 2)));
    // No screen holds that point when, for example, the monitor the window was closed on is gone.
    if (!pScreen)
        pScreen = QGuiApplication::primaryScreen();
    // What was kept for this very screen comes before the last place on any screen.
    ScreenPlacement placement{iLeft, iTop, iRight, iBottom, false};
    if (pScreen)
    {
        m_screenKey = ScreenKey(pScreen->name(), pScreen->size());
        ParsePlacement(QString::fromStdString(m_profile.GetString(
                           kScreensSection, m_screenKey.toStdString(), std::string())),
                       placement);
    }
    m_rcWindow = FitWindowToScreen(placement.left, placement.top, placement.right, placement.bottom,
                                   pScreen ? pScreen->availableGeometry() : QRect(), current);
    m_bMaximized = placement.bMaximized;
    // The normal rectangle is set before showMaximized, so that restoring the window returns to
    // it.
    m_pMainFrame->setGeometry(m_rcWindow);
    if (bShow && m_bMaximized)
        m_pMainFrame->showMaximized();
    else if (bShow)
        m_pMainFrame->show();

    // Read before any document is opened, because the document manager asks for the units through
    // its callback.
    m_units = UnitsSetting(m_profile.GetInt(kSection, kUnitsKey, 0));
    if (!m_bPaperColours)
        m_colours = ColourChoiceFromSetting(m_profile.GetInt(kSection, kColoursKey, 0));

    m_pStore = std::make_unique<CDataStore>(m_ui, m_folders);
    m_pStore->LoadLists();
    m_pStore->m_iShowCartridges = 3;
    m_pStore->m_iShowFirearms = 3;
    m_pStore->m_iShowConditions = 3;

    if (m_list.Count() == 0)
        return false;

    bool bAny = false;
    // OpenDocument stands left of the || so that it runs for every file; the other way round, the
    // first success would skip the rest.
    for (const QString& file : files)
        bAny = m_pDocs->OpenDocument(file) != nullptr || bAny;
    // A new document is made only when no files were named. If files were named and none opened,
    // the program still starts, without a document.
    if (!bAny && files.isEmpty() && !m_pDocs->NewDocument())
        return false;

    // The first start of the window program points a new user at the walk-through.
    if (bShow && !m_bPaperColours && m_profile.GetInt(kSection, kFirstRunKey, 0) == 0)
    {
        m_pMainFrame->SetMessageText(QStringLiteral(
            "New to Kivra? Help > Your First Range Card walks you to a printed card."));
        m_profile.WriteInt(kSection, kFirstRunKey, 1);
    }
    qApp->installEventFilter(this);
    m_idleTimer.start();
    return true;
}

void CKivraApp::ExitInstance()
{
    // The destructor calls this again after an explicit call, and without a main window there is
    // no place to write.
    if (m_bExited || !m_pMainFrame)
        return;
    m_bExited = true;
    m_idleTimer.stop();
    qApp->removeEventFilter(this);
    m_profile.WriteInt(kSection, "WinTop", m_rcWindow.top());
    m_profile.WriteInt(kSection, "WinLeft", m_rcWindow.left());
    m_profile.WriteInt(kSection, "WinBottom", m_rcWindow.top() + m_rcWindow.height());
    m_profile.WriteInt(kSection, "WinRight", m_rcWindow.left() + m_rcWindow.width());
    if (!m_screenKey.isEmpty())
        m_profile.WriteString(
            kScreensSection, m_screenKey.toStdString(),
            FormatPlacement({m_rcWindow.left(), m_rcWindow.top(),
                             m_rcWindow.left() + m_rcWindow.width(),
                             m_rcWindow.top() + m_rcWindow.height(), m_bMaximized})
                .toStdString());
}

ScreenColours CKivraApp::ScreenColoursNow() const
{
    return ColoursFor(m_colours, QGuiApplication::palette());
}

void CKivraApp::SetColourChoice(ColourChoice choice)
{
    if (choice != m_colours)
        m_profile.WriteInt(kSection, kColoursKey, static_cast<int>(choice));
    // Set before the loop, since the views ask for the current colours while they show themselves
    // again.
    m_colours = choice;
    // Every view shows itself again in the new colours; nothing is computed anew.
    for (int i = 0; i < m_pDocs->DocumentCount(); ++i)
        for (CChildFrame* pFrame : m_pDocs->Frames(m_pDocs->Document(i)))
            pFrame->GetView()->ShowColours();
}

void CKivraApp::SetUnits(UnitSystem units)
{
    if (units != m_units)
        m_profile.WriteInt(kSection, kUnitsKey, static_cast<int>(units));
    m_units = units;
    for (int i = 0; i < m_pDocs->DocumentCount(); ++i)
    {
        CKivraDoc* pDoc = m_pDocs->Document(i);
        if (pDoc->ShownUnits() == units)
            continue;
        pDoc->SetShownUnits(units);
        pDoc->UpdateAllViews(nullptr, HINT_NONE);
    }
}

CKivraDoc* CKivraApp::GetActiveDocument() const
{
    return m_pMainFrame ? m_pMainFrame->ActiveDocument() : nullptr;
}

bool CKivraApp::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    switch (pEvent->type())
    {
    case QEvent::KeyRelease:
        // A lock key may have changed; the widget that has the focus sees every key.
        if (m_pMainFrame && pWatched == QApplication::focusWidget())
            m_pMainFrame->UpdateIndicators();
        break;
    default:
        break;
    }
    switch (pEvent->type())
    {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::Wheel:
        // Input ends the idle period.
        m_iIdleTicks = 0;
        // OnIdle stops the timer once the pool is full, so input starts it again if bytes have
        // been taken since.
        if (!m_idleTimer.isActive() && m_pPool && m_pPool->GetCount() < m_pPool->GetCapacity())
            m_idleTimer.start();
        break;
    default:
        break;
    }
    return QObject::eventFilter(pWatched, pEvent);
}

void CKivraApp::OnIdle()
{
    if (!m_pPool)
        return;
    // With 5 ms ticks, the first 100 after input return here, and the 101st, about half a second
    // later, adds the first sample. Each further tick adds one until the pool is full or input
    // resets the count.
    if (++m_iIdleTicks <= kIdleTicksBeforeTopUp)
        return;
    // A full pool only mixes new samples in; there is nothing to gain from waking up for that.
    if (m_pPool->GetCount() >= m_pPool->GetCapacity())
    {
        m_idleTimer.stop();
        return;
    }
    m_pPool->Add(false);
}
