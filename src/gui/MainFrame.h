#pragma once
// The main window: the document windows in a multiple-document area, the menus with their
// accelerators, status prompts and check and enable states, and the status bar with the
// message pane and the CAP, NUM and SCRL indicators.

#include "document/ViewMode.h"
#include "engine/DragTables.h"
#include "gui/MainFrameServices.h"

#include <QMainWindow>
#include <QPointer>

#include <functional>

class CChildFrame;
class QMdiSubWindow;
class CKivraDoc;
class QAction;
class QLabel;
class QMdiArea;
class QMenu;

class CMainFrame : public QMainWindow
{
    Q_OBJECT
public:
    explicit CMainFrame(MainFrameServices services);

    QMdiArea* MdiArea() const { return m_pMdi; }
    CChildFrame* ActiveChild() const;
    CKivraDoc* ActiveDocument() const;

    // Switches a document, or the active one, to a view mode; the menu marks follow.
    void SetViewMode(CKivraDoc& doc, ViewMode mode);
    void SetViewMode(ViewMode mode);
    // The active document's drag model (View > Drag Model).
    void SetDragModel(DragModel model);
    // View > Zone Model Curve: graph mode draws the zone model's curve beside a drag-table
    // model's.
    bool ShowsZoneCurve() const;
    // The first pane of the status bar.
    void SetMessageText(const QString& text);
    QString MessageText() const;

    // Menu commands, by their menu item, for the tests and the command line.
    QAction* Action(const QString& name) const;
    // Refreshes check marks, enabled states, titles and the recent-file items.
    void UpdateCommandUi();
    // Shows CAP, NUM and SCRL while their lock keys are on (where the desktop tells).
    void UpdateIndicators();

    // The file dialog of File > Export... (a name for the comma-separated file, from a
    // suggested one); the tests replace it.
    std::function<QString(const QString& suggested)> m_fnAskExportName;

protected:
    bool event(QEvent* pEvent) override;
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
    void closeEvent(QCloseEvent* pEvent) override;
    void moveEvent(QMoveEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;
    void changeEvent(QEvent* pEvent) override;

private:
    // The program's own message in the status bar, or "Ready": what a prompt gives way to.
    void ShowOwnMessage();
    void CreateMenus();
    QAction* AddCommand(QMenu* pMenu, const QString& name, const QString& text,
                        const QString& prompt, void (CMainFrame::*pfn)(),
                        const QKeySequence& key = QKeySequence());
    QAction* AddCommand(QMenu* pMenu, const QString& name, const QString& text,
                        const QString& prompt, void (CMainFrame::*pfn)(),
                        QKeySequence::StandardKey key, const QKeySequence& fallback = {});
    void RememberPlacement();
    void UpdateRecentFiles();
    void OnClearRecentFiles();
    void UpdateWindowMenu();
    void UpdateTitle();
    QString Title() const;

    void OnFileNew();
    void OnFileOpen();
    void OnImportDragCurve();
    void OnFileClose();
    void OnFileSave();
    void OnFileSaveAs();
    void OnFileExport();
    void OnFilePrint();
    void OnFilePrintDopeCard();
    void OnFilePrintPreview();
    void OnFilePrintSetup();
    void OnAppExit();
    void OnEditCartridge();
    void OnEditConditions();
    void OnEditFirearm();
    void OnEditCopy();
    void OnEditUndo();
    void OnEditRedo();
    // Edit > Undo and Redo name the active document's steps, greyed without one.
    void UpdateUndoItems(const CKivraDoc* pDoc);
    void OnViewStatusBar();
    void OnViewGraphic();
    void OnViewTable();
    void OnViewTarget();
    void OnSelectCartridge();
    void OnSelectConditions();
    void OnSelectFirearm();
    void OnWindowNew();
    void OnWindowCascade();
    void OnWindowTile();
    void OnWindowArrange();
    void OnHelpTopics();
    void OnHelpFirstCard();
    void OnContextHelp();
    void OnAppAbout();
    // Runs a record dialog on the document (or on none, for the Select dialogs that allow
    // it); "Unable to create dialog box." when it cannot be shown.
    template <class Dialog> void RunRecordDialog(CKivraDoc* pDoc, const char* szCaption);
    void OnNextPane();
    void OnPrevPane();
    void OnApplyBar();
    // Another document window became the active one: the message pane shows its results'
    // message in place of the last one's.
    void OnChildActivated(QMdiSubWindow* pSub);

    MainFrameServices m_services;
    QMdiArea* m_pMdi = nullptr;
    QLabel* m_pMessage = nullptr;
    QString m_sMessage; // the text the program put in the message pane
    // The window whose results' message the pane may show: the last one active.
    QPointer<CChildFrame> m_pMessageChild;
    QMenu* m_pFileMenu = nullptr;
    QMenu* m_pWindowMenu = nullptr;
    QMenu* m_pRecentMenu = nullptr;
    QAction* m_pRecentSeparator = nullptr;
    QAction* m_pClearRecent = nullptr;
    QList<QAction*> m_recentActions;
    QList<QAction*> m_windowActions;
    QLabel* m_apIndicator[3] = {};
};
