#pragma once
// The application: the Ui services, the settings, the folders, the independent-variable
// list, the pool of random bytes for target seeds, the record lists, the main window and the
// document framework, with the start-up and exit sequence and the idle top-up of the pool.

#include "document/IndependentVariableList.h"
#include "gui/qt/ScreenColours.h"
#include "platform/Clock.h"
#include "platform/Folders.h"
#include "platform/Profile.h"
#include "platform/Ui.h"
#include "tlmath/UnitSystem.h"

#include <QObject>
#include <QRect>
#include <QStringList>
#include <QTimer>

#include <memory>

class CDataStore;
class CDocManager;
class CKivraDoc;
class CMainFrame;
class CRandGather;
class QPrinter;

class CKivraApp : public QObject
{
    Q_OBJECT
public:
    CKivraApp(Ui& ui, Profile& profile, Folders& folders, Clock& clock);
    ~CKivraApp() override;

    // Start-up: main window, pool, window position, lists, variable list, then the
    // documents of the command line (one new document when there are none). False ends the
    // program. bShow: show the main window (not for pictures and headless printing).
    bool InitInstance(const QStringList& files, bool bShow = true);
    // Exit: writes the window position; the destructor calls it once.
    void ExitInstance();

    Ui& GetUi() { return m_ui; }
    Profile& GetProfile() { return m_profile; }
    Folders& GetFolders() { return m_folders; }
    IndependentVariableList& GetList() { return m_list; }
    CRandGather* GetPool() { return m_pPool.get(); }
    CDataStore* GetDataStore() { return m_pStore.get(); }
    CMainFrame* MainFrame() { return m_pMainFrame.get(); }
    CDocManager& Docs() { return *m_pDocs; }
    QPrinter& Printer();

    // The document of the main window's active document window, or none.
    CKivraDoc* GetActiveDocument() const;

    // View > Units: the system of units every document is shown and typed in. Setting it
    // remembers it in the settings, gives it to every open document and redraws their
    // windows; documents opened later get it too.
    UnitSystem Units() const { return m_units; }
    // View > Colours, kept in the settings; the views follow at once.
    ColourChoice GetColourChoice() const { return m_colours; }
    void SetColourChoice(ColourChoice choice);
    ScreenColours ScreenColoursNow() const;
    // Pictures and pages of the command line are paper whatever the settings say; call before
    // InitInstance.
    void UsePaperColours()
    {
        m_bPaperColours = true;
        m_colours = ColourChoice::Light;
    }
    void SetUnits(UnitSystem units);

    // The main window's normal position, kept current by the main window.
    QRect GetWindowRect() const { return m_rcWindow; }
    // The window's restored rectangle, whether it is maximised, and the screen it is on.
    void SetWindowRect(const QRect& rc, bool bMaximized = false, const QString& screenKey = {})
    {
        m_rcWindow = rc;
        m_bMaximized = bMaximized;
        if (!screenKey.isEmpty())
            m_screenKey = screenKey;
    }
    bool IsWindowMaximized() const { return m_bMaximized; }

private:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
    void OnIdle();

    Ui& m_ui;
    Profile& m_profile;
    Folders& m_folders;
    Clock& m_clock;
    IndependentVariableList m_list;
    std::unique_ptr<CRandGather> m_pPool;
    std::unique_ptr<CDataStore> m_pStore;
    std::unique_ptr<CDocManager> m_pDocs;
    std::unique_ptr<CMainFrame> m_pMainFrame;
    std::unique_ptr<QPrinter> m_pPrinter;
    QRect m_rcWindow;
    bool m_bMaximized = false;
    QString m_screenKey;
    QTimer m_idleTimer;
    int m_iIdleTicks = 0;
    UnitSystem m_units = UnitSystem::Customary;
    ColourChoice m_colours = ColourChoice::System;
    bool m_bPaperColours = false;
    bool m_bExited = false;
};
