/*
 * Builds the main window out of a menu bar, an area of document windows and a status bar, and
 * passes commands on to the documents, their views, the dialogs and the services. A triggered
 * action calls a method here, and a command on a document finds its target through ActiveDocument
 * or ActiveChild, which may be null. State comes back through UpdateCommandUi, which finds actions
 * by object name and sets their marks, the recent files, the window list and the title afresh. The
 * menus must therefore exist before it first runs. The status bar keeps the program's own message
 * apart from the passing prompts shown over it.
 */
#include "gui/MainFrame.h"

#include "document/CommandSettings.h"

#include "document/KivraDoc.h"
#include "gui/AboutBox.h"
#include "gui/AppIcon.h"
#include "gui/ChildFrame.h"
#include "gui/DocManager.h"
#include "gui/HelpWindow.h"
#include "gui/KivraView.h"
#include "gui/QtText.h"
#include "gui/ViewBar.h"
#include "gui/ViewComputation.h"
#include "gui/WindowPlacement.h"
#include "gui/dialogs/CartridgeSelect.h"
#include "gui/dialogs/ConditionsSelect.h"
#include "gui/dialogs/EditDocRecords.h"
#include "gui/dialogs/FirearmSelect.h"
#include "gui/dialogs/ImportDragCurve.h"
#include "gui/qt/LockKeys.h"
#include "platform/Folders.h"
#include "platform/Ui.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMdiArea>
#include <QMenuBar>
#include <QPageSetupDialog>
#include <QScreen>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QWhatsThis>

#include <functional>
#include <initializer_list>

// The order of the steps matters. The message label exists before the event filter is installed,
// because the filter may write to it, and the menus exist before the first UpdateCommandUi, which
// uses several actions without testing for null. The services are moved into the member, so the
// body reads m_services and not the parameter.
CMainFrame::CMainFrame(MainFrameServices services) : m_services(std::move(services))
{
    // Qt sends the title change at once, while the document area does not exist yet; this is why
    // event() tests m_pMdi before it calls UpdateTitle.
    setWindowTitle(QStringLiteral("Kivra"));
    setWindowIcon(AppIcon());
    m_pMdi = new QMdiArea(this);
    m_pMdi->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_pMdi->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_pMdi->setBackground(QBrush(QColor(128, 128, 128)));
    setCentralWidget(m_pMdi);
    // The signal also comes with a null window when none is active. OnChildActivated then leaves
    // the message alone, while the menus are refreshed all the same.
    connect(m_pMdi, &QMdiArea::subWindowActivated, this,
            [this](QMdiSubWindow* pSub)
            {
                OnChildActivated(pSub);
                UpdateCommandUi();
            });

    // The message pane, then the CAP, NUM and SCRL indicators.
    m_pMessage = new QLabel(this);
    m_pMessage->setObjectName(QStringLiteral("statusMessage"));
    m_pMessage->setMinimumWidth(100);
    statusBar()->addWidget(m_pMessage, 1);
    // The position in this list is also the bit that UpdateIndicators reads: CAP is bit 0, NUM bit
    // 1 and SCRL bit 2. A change of order here must be made in the lock key state too.
    int i = 0;
    for (const char* szIndicator : {"CAP", "NUM", "SCRL"})
    {
        auto* pPane = new QLabel(QString::fromLatin1(szIndicator), this);
        pPane->setAlignment(Qt::AlignCenter);
        pPane->setFrameShape(QFrame::Panel);
        pPane->setFrameShadow(QFrame::Sunken);
        // Measured on the longest caption for all three, so that the panes share one minimum
        // width.
        pPane->setMinimumWidth(pPane->fontMetrics().horizontalAdvance(QStringLiteral("SCRL")) + 12);
        pPane->setEnabled(false);
        statusBar()->addPermanentWidget(pPane);
        m_apIndicator[i++] = pPane;
    }
    UpdateIndicators();
    m_pMessage->setText(QStringLiteral("Ready"));
    // Installed on the application, so eventFilter sees the events of dialogs and menus too, not
    // just those of this window.
    qApp->installEventFilter(this);

    // Kept in a member so that the name can be asked for in another way. OnFileExport takes an
    // empty answer, or an empty function, as a cancelled export.
    m_fnAskExportName = [this](const QString& suggested)
    {
        return QFileDialog::getSaveFileName(this, QStringLiteral("Export"), suggested,
                                            QStringLiteral("CSV (comma-separated values) (*.csv)"));
    };
    CreateMenus();
    connect(&m_services.docs, &CDocManager::DocumentsChanged, this, [this] { UpdateCommandUi(); });
    UpdateCommandUi();
}

// The name becomes the object name by which Action() finds the command later; the text is only
// what the user sees. A key given here works in all windows of the program, so commands whose key
// a dialog's field needs for itself must narrow the context after this call. With an empty key the
// action gets no shortcut.
QAction* CMainFrame::AddCommand(QMenu* pMenu, const QString& name, const QString& text,
                                const QString& prompt, void (CMainFrame::*pfn)(),
                                const QKeySequence& key)
{
    QAction* pAction = pMenu->addAction(text);
    pAction->setObjectName(name);
    pAction->setStatusTip(prompt);
    if (!key.isEmpty())
    {
        pAction->setShortcut(key);
        pAction->setShortcutContext(Qt::ApplicationShortcut);
    }
    connect(pAction, &QAction::triggered, this, pfn);
    return pAction;
}

// Calls the other overload without a key and then sets the whole list, since one command can have
// several bindings on a desktop. The fallback is used only when that list is empty: Save As gets
// Ctrl+Shift+S just where the platform names no key of its own.
QAction* CMainFrame::AddCommand(QMenu* pMenu, const QString& name, const QString& text,
                                const QString& prompt, void (CMainFrame::*pfn)(),
                                QKeySequence::StandardKey key, const QKeySequence& fallback)
{
    QAction* pAction = AddCommand(pMenu, name, text, prompt, pfn);
    // The desktop's bindings of the command; where a platform has none, the usual one.
    QList<QKeySequence> keys = QKeySequence::keyBindings(key);
    if (keys.isEmpty() && !fallback.isEmpty())
        keys << fallback;
    pAction->setShortcuts(keys);
    pAction->setShortcutContext(Qt::ApplicationShortcut);
    return pAction;
}

namespace
{
// "G1" of "G1 table".
std::string TableLabel(DragModel model)
{
    // In a name without a space, find returns npos and substr then gives the whole name, so a
    // one-word name is its own label.
    const std::string name = DragModelName(model);
    return name.substr(0, name.find(' '));
}

// "DragZone", "DragG1", ... "DragRA4", "DragCurve": the actions' names.
std::string DragModelActionName(DragModel model)
{
    // CreateMenus names the actions with this and UpdateCommandUi looks them up with it, so both
    // must go through this one function. For the G1 table, "Drag" and the label "G1" give
    // "DragG1".
    return model == DragModel::Zone    ? std::string("DragZone")
           : model == DragModel::Curve ? std::string("DragCurve")
                                       : "Drag" + TableLabel(model);
}

// "&Zone model", "G&1 table", ... "&RA4 table", "&Measured curve".
std::string DragModelMenuText(DragModel model)
{
    if (model == DragModel::Zone)
        return "&Zone model";
    if (model == DragModel::Curve)
        return "&Measured curve";
    const std::string label = TableLabel(model);
    // The labels that begin with G would share one access key, so theirs is the character after
    // it: "G7" becomes "G&7 table". Another label keeps its first letter, as "RA4" becomes "&RA4
    // table".
    return (label[0] == 'G' ? "G&" + label.substr(1) : "&" + label) + " table";
}

// A checkable item of a group of which one is checked.
QAction* AddChoice(QMenu* pMenu, QActionGroup* pGroup, const char* szName, const char* szText,
                   const char* szTip)
{
    // An action group is exclusive by default, so checking one item clears the one checked before.
    // The marks are also set from UpdateCommandUi, and that does not run the choice: setChecked
    // emits toggled, while the handlers of these items listen to triggered.
    QAction* pAction = pMenu->addAction(QString::fromLatin1(szText));
    pAction->setObjectName(QString::fromLatin1(szName));
    pAction->setStatusTip(QString::fromLatin1(szTip));
    pAction->setCheckable(true);
    pGroup->addAction(pAction);
    return pAction;
}
// One choice of a menu of which one is checked, with the value it stands for.
template <class T> struct MenuChoice
{
    // The object name, used for lookup by Action(); the text and the tip are for display only.
    const char* szName;
    const char* szText;
    const char* szTip;
    T value;
};

// A submenu of choices in one group: the one triggered is handed to choose.
template <class T>
QMenu* AddChoiceMenu(QObject* pOwner, QMenu* pParent, const QString& title,
                     std::initializer_list<MenuChoice<T>> choices, std::function<void(T)> choose)
{
    // The menu owns the actions and pOwner owns the group, so both live on after this call. Each
    // action keeps its own copy of choose.
    QMenu* pMenu = pParent->addMenu(title);
    auto* pGroup = new QActionGroup(pOwner);
    for (const MenuChoice<T>& c : choices)
    {
        QAction* pAction = AddChoice(pMenu, pGroup, c.szName, c.szText, c.szTip);
        // Copied out of the list, because c refers to an element of the initializer list, which is
        // gone by the time the user picks an item.
        const T value = c.value;
        QObject::connect(pAction, &QAction::triggered, pOwner, [choose, value] { choose(value); });
    }
    return pMenu;
}
} // namespace

// The object names given here are keys: UpdateCommandUi, UpdateUndoItems and ShowsZoneCurve find
// the actions by them. A name changed only here would leave Action() returning null, which some of
// those callers use without a test.
void CMainFrame::CreateMenus()
{
    QMenu* pFile = menuBar()->addMenu(QStringLiteral("&File"));
    m_pFileMenu = pFile;
    // The desktop's own key sequences for the usual commands, shown beside them.
    AddCommand(pFile, "New", "&New", "Create a new document", &CMainFrame::OnFileNew,
               QKeySequence::New);
    AddCommand(pFile, "Open", "&Open...", "Open an existing document", &CMainFrame::OnFileOpen,
               QKeySequence::Open);
    m_pRecentMenu = pFile->addMenu(QStringLiteral("Open &Recent"));
    m_pRecentMenu->setObjectName(QStringLiteral("RecentMenu"));
    // This separator is the fixed point of the submenu: UpdateRecentFiles inserts the files before
    // it, so they stay above it and Clear Menu stays below.
    m_pRecentSeparator = m_pRecentMenu->addSeparator();
    m_pClearRecent =
        AddCommand(m_pRecentMenu, "ClearRecent", "&Clear Menu",
                   "Empty the list of recently opened documents", &CMainFrame::OnClearRecentFiles);
    AddCommand(pFile, "Close", "&Close", "Close the active document", &CMainFrame::OnFileClose,
               QKeySequence::Close);
    AddCommand(pFile, "Save", "&Save", "Save the active document", &CMainFrame::OnFileSave,
               QKeySequence::Save);
    AddCommand(pFile, "SaveAs", "Save &As...", "Save the active document with a new name",
               &CMainFrame::OnFileSaveAs, QKeySequence::SaveAs,
               QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    AddCommand(pFile, "Export", "&Export...",
               "Export the table, or the graph's points, as comma-separated values (CSV)",
               &CMainFrame::OnFileExport);
    pFile->addSeparator();
    AddCommand(pFile, "ImportDragCurve", "&Import Drag Curve...",
               "Read a measured drag curve from a text file into your list of curves",
               &CMainFrame::OnImportDragCurve);
    pFile->addSeparator();
    AddCommand(pFile, "Print", "&Print...", "Print the active document", &CMainFrame::OnFilePrint,
               QKeySequence::Print);
    AddCommand(pFile, "PrintPreview", "Print Pre&view", "Display full pages",
               &CMainFrame::OnFilePrintPreview);
    AddCommand(pFile, "PrintDopeCard", "Print &Dope Card...",
               "Print a card of clicks and holds for each range, to take to the firing line",
               &CMainFrame::OnFilePrintDopeCard);
    AddCommand(pFile, "PrintSetup", "P&rint Setup...", "Change the printer and printing options",
               &CMainFrame::OnFilePrintSetup);
    pFile->addSeparator();
    AddCommand(pFile, "Exit", "E&xit", "Quit the application; prompts to save documents",
               &CMainFrame::OnAppExit, QKeySequence::Quit, QKeySequence(Qt::CTRL | Qt::Key_Q));

    QMenu* pEdit = menuBar()->addMenu(QStringLiteral("&Edit"));
    // The active document's steps; a field that is being typed in undoes its own text first.
    QAction* pUndo = AddCommand(pEdit, "Undo", "&Undo", "Undo the last change of the document",
                                &CMainFrame::OnEditUndo, QKeySequence(Qt::CTRL | Qt::Key_Z));
    QAction* pRedo =
        AddCommand(pEdit, "Redo", "&Redo", "Redo the change undone last", &CMainFrame::OnEditRedo);
    // Redo has two usual keys, so it is created without one and gets both here.
    pRedo->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    // AddCommand made the Undo key work across the whole program. Held to this window, Ctrl+Z
    // typed in a dialog cannot change the document behind it.
    for (QAction* pAction : {pUndo, pRedo})
        pAction->setShortcutContext(Qt::WindowShortcut);
    pEdit->addSeparator();
    AddCommand(pEdit, "EditCartridge", "&Cartridge", "Edit the current cartridge information",
               &CMainFrame::OnEditCartridge);
    AddCommand(pEdit, "EditConditions", "C&onditions", "Edit the current shooting conditions",
               &CMainFrame::OnEditConditions);
    AddCommand(pEdit, "EditFirearm", "&Firearm", "Edit the current firearm",
               &CMainFrame::OnEditFirearm);
    QAction* pCopy =
        AddCommand(pEdit, "Copy", "Co&py", "Copy the selection and put it on the Clipboard",
                   &CMainFrame::OnEditCopy, QKeySequence::Copy);
    // A field of a bar or a dialog copies its own selection.
    pCopy->setShortcutContext(Qt::WindowShortcut);

    QMenu* pView = menuBar()->addMenu(QStringLiteral("&View"));
    QAction* pStatus = AddCommand(pView, "StatusBar", "&Status Bar", "Show or hide the status bar",
                                  &CMainFrame::OnViewStatusBar);
    pStatus->setCheckable(true);
    pStatus->setChecked(true);
    AddCommand(pView, "Graphic", "&Graphic", "View data as a graph.", &CMainFrame::OnViewGraphic)
        ->setCheckable(true);
    AddCommand(pView, "Table", "&Table", "View data as a table.", &CMainFrame::OnViewTable)
        ->setCheckable(true);
    AddCommand(pView, "Target", "T&arget", "View target and hit probability.",
               &CMainFrame::OnViewTarget)
        ->setCheckable(true);
    // The trajectory model of the active document: the zone model or a drag table.
    QMenu* pDrag = pView->addMenu(QStringLiteral("&Drag Model"));
    auto* pDragGroup = new QActionGroup(this);
    for (const DragModel model : kDragModels)
    {
        const std::string name = DragModelActionName(model);
        const std::string text = DragModelMenuText(model);
        const std::string tip =
            model == DragModel::Zone
                ? std::string("Compute the trajectory with the zone model.")
                : "Compute a point-mass trajectory with the " + TableLabel(model) + " drag table.";
        QAction* pAction = AddChoice(pDrag, pDragGroup, name.c_str(), text.c_str(), tip.c_str());
        // The model is captured by value, since the loop variable ends with each turn.
        connect(pAction, &QAction::triggered, this, [this, model] { SetDragModel(model); });
    }
    // A dialog or an undo step may have changed the model since.
    connect(pDrag, &QMenu::aboutToShow, this, [this] { UpdateCommandUi(); });
    // The program's system of units, one of two.
    QMenu* pUnits = AddChoiceMenu<UnitSystem>(
        this, pView, QStringLiteral("&Units"),
        {{"UnitsCustomary", "US &customary", "Show and type values in yards, inches, ft/s, grains.",
          UnitSystem::Customary},
         {"UnitsMetric", "&Metric", "Show and type values in metres, centimetres, m/s, grams.",
          UnitSystem::Metric}},
        [this](UnitSystem units) { m_services.setUnits(units); });
    // The units can change by other ways than this menu, so the marks are read again each time it
    // opens.
    connect(pUnits, &QMenu::aboutToShow, this, [this] { UpdateCommandUi(); });
    // The colours the views are shown in; printing and the exports stay black on white.
    QMenu* pColours = AddChoiceMenu<ColourChoice>(
        this, pView, QStringLiteral("&Colours"),
        {{"ColoursSystem", "&System", "Show the views in the desktop's light or dark colours.",
          ColourChoice::System},
         {"ColoursLight", "&Light", "Show the views black on white.", ColourChoice::Light},
         {"ColoursDark", "&Dark", "Show the views light on dark.", ColourChoice::Dark}},
        [this](ColourChoice choice)
        {
            // The colour functions may be left empty by the services, and the choice then does
            // nothing. The functions for units are called without such a test and so must be
            // supplied.
            if (m_services.setColours)
                m_services.setColours(choice);
        });
    connect(pColours, &QMenu::aboutToShow, this, [this] { UpdateCommandUi(); });
    QAction* pZoneCurve = pView->addAction(QStringLiteral("&Zone Model Curve"));
    pZoneCurve->setObjectName(QStringLiteral("ZoneCurve"));
    pZoneCurve->setStatusTip(
        QStringLiteral("Show the zone model's curve beside a drag table's in the graphs."));
    pZoneCurve->setCheckable(true);
    // Checked before the signal is connected, so the first mark causes no repaint.
    pZoneCurve->setChecked(true);
    connect(pZoneCurve, &QAction::toggled, this,
            [this]
            {
                // The choice belongs to this window and not to a document, so no document update
                // spreads it and the open views are repainted one by one. It is the viewport that
                // is updated, because a scroll area draws its content there. A subwindow of
                // another type is passed over.
                for (QMdiSubWindow* pSub : m_pMdi->subWindowList())
                    if (auto* pChild = qobject_cast<CChildFrame*>(pSub))
                        pChild->GetView()->viewport()->update();
            });

    QMenu* pSelect = menuBar()->addMenu(QStringLiteral("&Select"));
    AddCommand(pSelect, "SelectCartridge", "&Cartridge", "Select the cartridge to be used",
               &CMainFrame::OnSelectCartridge);
    AddCommand(pSelect, "SelectConditions", "C&onditions",
               "Select the shooting conditions to be used", &CMainFrame::OnSelectConditions);
    AddCommand(pSelect, "SelectFirearm", "&Firearm", "Select the firearm to be used",
               &CMainFrame::OnSelectFirearm);

    QMenu* pWindow = menuBar()->addMenu(QStringLiteral("&Window"));
    m_pWindowMenu = pWindow;
    AddCommand(pWindow, "NewWindow", "&New Window", "Open another window for the active document",
               &CMainFrame::OnWindowNew);
    AddCommand(pWindow, "Cascade", "&Cascade", "Arrange windows so they overlap",
               &CMainFrame::OnWindowCascade);
    AddCommand(pWindow, "Tile", "&Tile", "Arrange windows as non-overlapping tiles",
               &CMainFrame::OnWindowTile);
    AddCommand(pWindow, "ArrangeIcons", "&Arrange Icons",
               "Arrange icons at the bottom of the window", &CMainFrame::OnWindowArrange);

    QMenu* pHelp = menuBar()->addMenu(QStringLiteral("&Help"));
    AddCommand(pHelp, "HelpTopics", "&Help Topics", "List Help topics", &CMainFrame::OnHelpTopics,
               QKeySequence::HelpContents);
    AddCommand(pHelp, "FirstCard", "Your &First Range Card",
               "Walk from a new document to a printed range card for your own rifle",
               &CMainFrame::OnHelpFirstCard);
    pHelp->addSeparator();
    AddCommand(pHelp, "About", "&About Kivra",
               "Display program information, version number and copyright",
               &CMainFrame::OnAppAbout);

    // Accelerators without a menu item.
    const struct
    {
        // The name is for lookup by Action() and the key is the only way the user reaches the
        // command, as there is no menu item.
        const char* szName;
        QKeySequence key;
        void (CMainFrame::*pfn)();
    } hidden[] = {
        {"ContextHelp", QKeySequence(Qt::SHIFT | Qt::Key_F1), &CMainFrame::OnContextHelp},
        {"NextPane", QKeySequence(Qt::Key_F6), &CMainFrame::OnNextPane},
        {"PrevPane", QKeySequence(Qt::SHIFT | Qt::Key_F6), &CMainFrame::OnPrevPane},
    };
    for (const auto& h : hidden)
    {
        auto* pAction = new QAction(this);
        pAction->setObjectName(QString::fromLatin1(h.szName));
        pAction->setShortcut(h.key);
        pAction->setShortcutContext(Qt::WindowShortcut);
        connect(pAction, &QAction::triggered, this, h.pfn);
        // A shortcut fires only for an action that has been added to a widget. Being a child of
        // the window is not enough, so without this call the key would do nothing.
        addAction(pAction);
    }
    // Enter applies the field of the active document's bar.
    auto* pApply = new QAction(this);
    // Return is the key of the main keyboard and Enter that of the number pad; Qt tells them
    // apart, so both are listed. The window context leaves Enter in a dialog to the dialog's
    // default button.
    pApply->setObjectName(QStringLiteral("ApplyBar"));
    pApply->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    pApply->setShortcutContext(Qt::WindowShortcut);
    connect(pApply, &QAction::triggered, this, &CMainFrame::OnApplyBar);
    addAction(pApply);
}

// Searches all descendants, so actions owned by the submenus are found as well. It returns null
// for an unknown name. The entries for recent files and open windows have no object name and
// cannot be found this way.
QAction* CMainFrame::Action(const QString& name) const
{
    return findChild<QAction*>(name);
}

// Returns null when there is no document window, when the subwindow is of another type, and when
// the window is already closing, so that no command reaches a window on its way out. Callers must
// test the result.
CChildFrame* CMainFrame::ActiveChild() const
{
    QMdiSubWindow* pSub = m_pMdi->activeSubWindow();
    if (!pSub)
    {
        // Without an active window (the program is in the background) the current one counts.
        pSub = m_pMdi->currentSubWindow();
    }
    auto* pChild = qobject_cast<CChildFrame*>(pSub);
    return pChild && !pChild->IsClosing() ? pChild : nullptr;
}

void CMainFrame::OnChildActivated(QMdiSubWindow* pSub)
{
    // None active (the program went to the background, or a window closes): the last one's
    // message stays, or goes with its window.
    auto* pChild = qobject_cast<CChildFrame*>(pSub);
    if (!pChild || pChild == m_pMessageChild)
        return;
    // The old window's message is withdrawn before the new one's is shown, so that the new message
    // is the last to be written to the status bar. Activating the same window again returns above
    // and leaves its message untouched.
    if (m_pMessageChild && m_pMessageChild->GetView())
        m_pMessageChild->GetView()->Computation().WithdrawMessage();
    m_pMessageChild = pChild;
    if (pChild->GetView())
        pChild->GetView()->Computation().ShowResultMessage();
}

// Null when ActiveChild is null, and never otherwise. Code that has a document from here may
// therefore use ActiveChild() without a second test, as Title and OnApplyBar do.
CKivraDoc* CMainFrame::ActiveDocument() const
{
    CChildFrame* pChild = ActiveChild();
    return pChild ? &pChild->GetDocument() : nullptr;
}

// The mode is kept by the document and not by a window, so two windows on one document change
// together.
void CMainFrame::SetViewMode(CKivraDoc& doc, ViewMode mode)
{
    // The document's windows follow its update.
    if (doc.SetViewMode(mode).bChanged)
        UpdateCommandUi();
}

void CMainFrame::SetViewMode(ViewMode mode)
{
    if (CKivraDoc* pDoc = ActiveDocument())
        SetViewMode(*pDoc, mode);
}

void CMainFrame::SetDragModel(DragModel model)
{
    // A document change: the document marks itself modified and its windows recompute. A table
    // whose BC the cartridge lacks is refused, with where to enter it.
    if (CKivraDoc* pDoc = ActiveDocument())
    {
        // An empty text means that the cartridge can be used with this model. Otherwise the text
        // is shown to the user and the document keeps the model it had.
        const std::string problem = DragModelProblem(pDoc->GetBallistics().GetCartridge(), model);
        if (!problem.empty())
            m_services.ui.Message(problem, {}, MessageIcon::Warning);
        else
            pDoc->SetDragModel(model);
    }
    // Also needed after a refusal: Qt has already moved the mark to the item that was clicked, and
    // this puts it back on the model the document really uses.
    UpdateCommandUi();
}

// True while the action does not exist, which matches the state the item is created in.
bool CMainFrame::ShowsZoneCurve() const
{
    const QAction* pAction = Action(QStringLiteral("ZoneCurve"));
    return !pAction || pAction->isChecked();
}

// The text is kept as well as shown, because a menu prompt may overwrite the label at any time and
// ShowOwnMessage must be able to bring the message back.
void CMainFrame::SetMessageText(const QString& text)
{
    m_sMessage = text;
    m_pMessage->setText(text);
}

// Gives the program's message even while the label shows a prompt.
QString CMainFrame::MessageText() const
{
    return m_sMessage;
}

// Puts back the kept message after a prompt, or "Ready" when there is none.
void CMainFrame::ShowOwnMessage()
{
    m_pMessage->setText(m_sMessage.isEmpty() ? QStringLiteral("Ready") : m_sMessage);
}

bool CMainFrame::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    // A dialog or menu of this window closes: a prompt of its fields shown in the status bar
    // goes with it (the window need not be activated again when it closes).
    if (pEvent->type() == QEvent::Hide && pWatched->isWidgetType())
    {
        // The cast is sound because isWidgetType was tested first. Only a separate window whose
        // parent lies in this window counts: a hidden child widget is passed over, and so is a
        // dialog opened from another dialog, whose parent window is that dialog.
        const auto* pWidget = static_cast<const QWidget*>(pWatched);
        if (pWidget != this && pWidget->isWindow() && pWidget->parentWidget() &&
            pWidget->parentWidget()->window() == this)
            ShowOwnMessage();
    }
    // The event is only watched and goes on to its receiver.
    return QMainWindow::eventFilter(pWatched, pEvent);
}

bool CMainFrame::event(QEvent* pEvent)
{
    if (pEvent->type() == QEvent::StatusTip)
    {
        // A menu item's prompt while it is highlighted; back to the program's message after.
        const QString tip = static_cast<QStatusTipEvent*>(pEvent)->tip();
        if (tip.isEmpty())
            ShowOwnMessage();
        else
            m_pMessage->setText(tip);
        // Handled here without the base class, which would show the tip as a temporary message of
        // the status bar and so hide the label that holds the program's message.
        return true;
    }
    if (pEvent->type() == QEvent::WindowActivate)
    {
        // Back from a dialog: a field's prompt shown while it was open is not left behind.
        ShowOwnMessage();
        UpdateCommandUi();
        // The lock keys may have been pressed while another window had the focus.
        UpdateIndicators();
    }
    // The base class runs first, so that UpdateTitle below has the last word on the title.
    const bool bResult = QMainWindow::event(pEvent);
    // The document area writes the title of a maximised window into this one's; the program
    // keeps its own form.
    if (pEvent->type() == QEvent::WindowTitleChange && m_pMdi)
        UpdateTitle();
    return bResult;
}

// Reads everything afresh and keeps no state of its own, so it can be called after any change and
// any number of times. Setting a mark does not emit triggered, so no command is run from here.
// Close must already be a command without effect by the time the last document is gone, hence the
// list of actions tied to a document.
void CMainFrame::UpdateCommandUi()
{
    CKivraDoc* pDoc = ActiveDocument();
    const bool bDoc = pDoc != nullptr;
    for (const char* szName :
         {"Close", "Save", "SaveAs", "Export", "Print", "PrintDopeCard", "PrintPreview",
          "NewWindow", "Cascade", "Tile", "ArrangeIcons", "Graphic", "Table", "Target",
          "EditCartridge", "EditConditions", "EditFirearm"})
        if (QAction* pAction = Action(QString::fromLatin1(szName)))
            pAction->setEnabled(bDoc);
    // Without a document the models are disabled and none is marked.
    for (const DragModel model : kDragModels)
        if (QAction* pAction = Action(QString::fromStdString(DragModelActionName(model))))
        {
            pAction->setEnabled(bDoc);
            pAction->setChecked(pDoc && pDoc->GetDragModel() == model);
        }
    const auto inMode = [pDoc](ViewMode mode) { return pDoc && pDoc->GetViewMode() == mode; };
    Action("Graphic")->setChecked(inMode(ViewMode::Graph));
    Action("Table")->setChecked(inMode(ViewMode::Table));
    Action("Target")->setChecked(inMode(ViewMode::Target));
    Action("UnitsCustomary")->setChecked(m_services.units() == UnitSystem::Customary);
    Action("UnitsMetric")->setChecked(m_services.units() == UnitSystem::Metric);
    // Services without a colour function count as following the desktop.
    const ColourChoice colours = m_services.colours ? m_services.colours() : ColourChoice::System;
    Action("ColoursSystem")->setChecked(colours == ColourChoice::System);
    Action("ColoursLight")->setChecked(colours == ColourChoice::Light);
    Action("ColoursDark")->setChecked(colours == ColourChoice::Dark);
    Action("Copy")->setEnabled(inMode(ViewMode::Table));
    UpdateUndoItems(pDoc);
    // Read from the bar itself. It is not visible while this window is hidden, so the mark is
    // right only once the window shows; the refresh on activation sees to that.
    Action("StatusBar")->setChecked(statusBar()->isVisible());
    UpdateRecentFiles();
    UpdateWindowMenu();
    UpdateTitle();
}

void CMainFrame::UpdateUndoItems(const CKivraDoc* pDoc)
{
    // "Undo Range, column 3", "Redo Edit Cartridge"; the plain words without a step.
    const auto show = [](QAction* pAction, const char* szVerb, bool bCan, const std::string& name)
    {
        pAction->setEnabled(bCan);
        QString text = QString::fromLatin1(szVerb);
        // A single & in a menu text marks an access key and is not shown, so those in the step's
        // name are doubled: a step "Load A & B" becomes "&Undo Load A && B" and reads "Undo Load A
        // & B".
        if (bCan && !name.empty())
            text += QLatin1Char(' ') +
                    QString::fromStdString(name).replace(QLatin1Char('&'), QStringLiteral("&&"));
        pAction->setText(text);
    };
    show(Action(QStringLiteral("Undo")), "&Undo", pDoc && pDoc->CanUndo(),
         pDoc ? pDoc->UndoName() : std::string());
    show(Action(QStringLiteral("Redo")), "&Redo", pDoc && pDoc->CanRedo(),
         pDoc ? pDoc->RedoName() : std::string());
}

void CMainFrame::OnEditUndo()
{
    if (CKivraDoc* pDoc = ActiveDocument())
        pDoc->Undo();
    // A step can bring back another drag model, and it changes which steps are left and their
    // names, so all marks are read again.
    UpdateCommandUi();
}

void CMainFrame::OnEditRedo()
{
    if (CKivraDoc* pDoc = ActiveDocument())
        pDoc->Redo();
    UpdateCommandUi();
}

// For a modified document titled "Load1" this gives "Kivra - Load1*", and "Kivra - [Load1*]" when
// its window is maximised. Without a document it is the plain program name.
QString CMainFrame::Title() const
{
    CKivraDoc* pDoc = ActiveDocument();
    if (!pDoc)
        return QStringLiteral("Kivra");
    // A maximised document window gives up its caption: its title goes in brackets. The
    // window's title carries the modified mark already.
    const QString doc =
        ActiveChild()->isMaximized()
            ? QStringLiteral("[%1]").arg(ActiveChild()->windowTitle())
            : m_services.docs.Title(pDoc) + (pDoc->IsModified() ? QStringLiteral("*") : QString());
    return QStringLiteral("Kivra - %1").arg(doc);
}

void CMainFrame::UpdateIndicators()
{
    const int iState = LockKeyState();
    // A negative state means that the keys could not be read; the panes then stay as they are.
    if (iState < 0)
        return;
    // Bit i belongs to pane i. A state of 5, binary 101, lights CAP and SCRL and leaves NUM grey.
    for (int i = 0; i < 3; ++i)
        m_apIndicator[i]->setEnabled((iState >> i) & 1);
}

void CMainFrame::UpdateTitle()
{
    const QString title = Title();
    // The test ends a loop: setting the title sends a title change, event() answers it by calling
    // this method again, and the second call finds the same text and stops.
    if (windowTitle() != title)
        setWindowTitle(title);
}

void CMainFrame::UpdateRecentFiles()
{
    // Deleting an action also takes it out of the menu. The list must hold each entry made below,
    // the placeholder included, or old entries would remain beside the new ones.
    for (QAction* pAction : m_recentActions)
        delete pAction;
    m_recentActions.clear();
    const QStringList files = m_services.docs.RecentFiles();
    QAction* pBefore = m_pRecentSeparator;
    m_pClearRecent->setEnabled(!files.isEmpty());
    if (files.isEmpty())
    {
        // A disabled placeholder, so that the empty list shows as such. It goes with the next
        // rebuild.
        QAction* pNone = new QAction(QStringLiteral("Recent File"), m_pRecentMenu);
        pNone->setEnabled(false);
        pNone->setStatusTip(QStringLiteral("Open this document"));
        m_pRecentMenu->insertAction(pBefore, pNone);
        m_recentActions << pNone;
        return;
    }
    for (int i = 0; i < files.size(); ++i)
    {
        const QString path = files[i];
        // The access keys run from 1 to 9 and then 0: the tenth file gets (9 + 1) % 10 = 0. The
        // file name is filled in last, so a "%1" inside it is not taken for a place to fill.
        const QString label =
            QStringLiteral("&%1 %2").arg((i + 1) % 10).arg(QFileInfo(path).fileName());
        auto* pAction = new QAction(label, m_pRecentMenu);
        pAction->setStatusTip(QStringLiteral("Open this document"));
        pAction->setToolTip(path);
        // A file that can no longer be opened leaves the list.
        connect(pAction, &QAction::triggered, this,
                [this, path]
                {
                    if (!m_services.docs.OpenDocument(path))
                        m_services.docs.RemoveRecentFile(path);
                });
        m_pRecentMenu->insertAction(pBefore, pAction);
        m_recentActions << pAction;
    }
}

void CMainFrame::OnClearRecentFiles()
{
    m_services.docs.ClearRecentFiles();
}

void CMainFrame::UpdateWindowMenu()
{
    // The separator is in this list too, so with no windows open the menu ends without one.
    for (QAction* pAction : m_windowActions)
        delete pAction;
    m_windowActions.clear();
    const QList<QMdiSubWindow*> windows = m_pMdi->subWindowList();
    if (windows.isEmpty())
        return;
    m_windowActions << m_pWindowMenu->addSeparator();
    for (int i = 0; i < windows.size(); ++i)
    {
        QMdiSubWindow* pSub = windows[i];
        // The area lists its windows in the order of their creation by default, so a window keeps
        // its number when another one is activated.
        auto* pAction =
            m_pWindowMenu->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(pSub->windowTitle()));
        pAction->setCheckable(true);
        pAction->setChecked(pSub == m_pMdi->activeSubWindow());
        pAction->setStatusTip(QStringLiteral("Activate this window"));
        // The item holds a bare pointer to the window, so the menu has to be rebuilt whenever a
        // window goes, before its item could be chosen.
        connect(pAction, &QAction::triggered, this,
                [this, pSub] { m_pMdi->setActiveSubWindow(pSub); });
        m_windowActions << pAction;
    }
}

void CMainFrame::RememberPlacement()
{
    // The restored position whatever the show state: a maximised or minimised window keeps
    // the rectangle it will come back to.
    const QRect r =
        (isMaximized() || isMinimized() || isFullScreen()) ? normalGeometry() : geometry();
    const QScreen* pScreen = screen();
    // An invalid rectangle is not passed on, so the last good one stays. The maximised state goes
    // separately, because the rectangle is always the restored one. Without a screen the key is an
    // empty string.
    if (r.isValid())
        m_services.keepWindowRect(
            r, isMaximized(), pScreen ? ScreenKey(pScreen->name(), pScreen->size()) : QString());
}

void CMainFrame::moveEvent(QMoveEvent* pEvent)
{
    QMainWindow::moveEvent(pEvent);
    RememberPlacement();
}

void CMainFrame::resizeEvent(QResizeEvent* pEvent)
{
    QMainWindow::resizeEvent(pEvent);
    RememberPlacement();
}

void CMainFrame::changeEvent(QEvent* pEvent)
{
    QMainWindow::changeEvent(pEvent);
    // Maximising, minimising and restoring come as a state change; other changes, such as the font
    // or the palette, do not concern the placement.
    if (pEvent->type() == QEvent::WindowStateChange)
        RememberPlacement();
}

void CMainFrame::closeEvent(QCloseEvent* pEvent)
{
    // All questions about unsaved work come before the first document is closed. A false answer
    // therefore leaves the window open with its documents all still there.
    if (!m_services.docs.SaveAllModified())
    {
        pEvent->ignore();
        return;
    }
    m_services.docs.CloseAllDocuments();
    pEvent->accept();
}

// --- File ---------------------------------------------------------------------------------

void CMainFrame::OnFileNew()
{
    m_services.docs.NewDocument();
}
void CMainFrame::OnFileOpen()
{
    m_services.docs.OnFileOpen();
}

void CMainFrame::OnFileClose()
{
    if (CKivraDoc* pDoc = ActiveDocument())
        m_services.docs.CloseDocument(pDoc);
}

void CMainFrame::OnFileSave()
{
    if (CKivraDoc* pDoc = ActiveDocument())
        m_services.docs.SaveDocument(pDoc);
}

void CMainFrame::OnFileSaveAs()
{
    if (CKivraDoc* pDoc = ActiveDocument())
        m_services.docs.SaveDocumentAs(pDoc);
}

void CMainFrame::OnFileExport()
{
    CChildFrame* pChild = ActiveChild();
    if (!pChild)
        return;
    // A document with a file suggests the same folder and name: "/data/load.v2.x" gives
    // "/data/load.v2.csv", since completeBaseName drops only the last suffix. One never saved has
    // no path and suggests its title.
    const QString docPath = m_services.docs.Path(&pChild->GetDocument());
    const QString suggested =
        docPath.isEmpty() ? m_services.docs.Title(&pChild->GetDocument()) + QStringLiteral(".csv")
                          : QFileInfo(docPath).path() + QLatin1Char('/') +
                                QFileInfo(docPath).completeBaseName() + QStringLiteral(".csv");
    QString path = m_fnAskExportName ? m_fnAskExportName(suggested) : QString();
    if (path.isEmpty())
        return;
    // Only a name without a suffix gets one: "range" becomes "range.csv", while "range.txt" stays
    // as typed.
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".csv");
    // The result is not used, as ExportCsv tells the user itself when the file cannot be written.
    pChild->GetView()->ExportCsv(FromQ(path));
}

void CMainFrame::OnFilePrint()
{
    if (CChildFrame* pChild = ActiveChild())
        pChild->GetView()->OnFilePrint(false);
}

void CMainFrame::OnFilePrintDopeCard()
{
    if (CChildFrame* pChild = ActiveChild())
        pChild->GetView()->OnFilePrintDopeCard();
}

void CMainFrame::OnFilePrintPreview()
{
    if (CChildFrame* pChild = ActiveChild())
        pChild->GetView()->OnFilePrintPreview();
}

void CMainFrame::OnFilePrintSetup()
{
    // The dialog works on the services' own printer object, so what is chosen here stays in it
    // after the dialog has closed.
    QPageSetupDialog dialog(&m_services.printer(), this);
    dialog.exec();
}

void CMainFrame::OnAppExit()
{
    // Goes through closeEvent, so leaving by the menu asks about unsaved documents just as closing
    // the window does.
    close();
}

// --- Edit and Select ----------------------------------------------------------------------

template <class Dialog> void CMainFrame::RunRecordDialog(CKivraDoc* pDoc, const char* szCaption)
{
    // Stays false both without a data store and when the dialog reports that it could not be made,
    // so one message serves both cases. A dialog that the user cancels counts as shown.
    bool bShown = false;
    if (CDataStore* pStore = m_services.dataStore())
    {
        // Declared before the dialog that is built on it, so it is destroyed after it. pDoc may be
        // null here: the import and the selection of a cartridge or firearm also run without a
        // document. The units are those in force when the dialog opens.
        DialogContext ctx{m_services.ui, *pStore, pDoc, m_services.units()};
        Dialog dlg(ctx, this);
        bShown = dlg.DoModal() != CExchangeDialog::kDialogFailed;
    }
    if (!bShown)
        m_services.ui.Message("Unable to create dialog box.", szCaption, MessageIcon::Error);
}

void CMainFrame::OnImportDragCurve()
{
    RunRecordDialog<ImportDragCurve>(ActiveDocument(), "Import Drag Curve.");
}

void CMainFrame::OnEditCartridge()
{
    // UpdateCommandUi disables this item without a document; the test covers a call that comes
    // another way.
    if (CKivraDoc* pDoc = ActiveDocument())
        RunRecordDialog<EditDocCartridge>(pDoc, "Edit Cartridge.");
    else
        m_services.ui.Message("Need an active document to edit the cartridge on!");
}

void CMainFrame::OnEditConditions()
{
    if (CKivraDoc* pDoc = ActiveDocument())
        RunRecordDialog<EditDocConditions>(pDoc, "Edit Conditions.");
    else
        m_services.ui.Message("Need an active document to edit the conditions on!");
}

void CMainFrame::OnEditFirearm()
{
    if (CKivraDoc* pDoc = ActiveDocument())
        RunRecordDialog<EditDocFirearm>(pDoc, "Edit Firearm.");
    else
        m_services.ui.Message("Need an active document to edit the firearm on!");
}

void CMainFrame::OnEditCopy()
{
    // Tests the mode again although the menu item is enabled only for the table, so in the other
    // modes, or without a document, nothing reaches the clipboard.
    CChildFrame* pChild = ActiveChild();
    if (pChild && pChild->GetDocument().GetViewMode() == ViewMode::Table)
        pChild->GetView()->OnEditCopy();
}

void CMainFrame::OnSelectCartridge()
{
    RunRecordDialog<CartridgeSelect>(ActiveDocument(), "Select Cartridge.");
}

void CMainFrame::OnSelectConditions()
{
    // Unlike the cartridge and the firearm, the conditions can only be selected for a document.
    // The menu item stays enabled without one, so this message is what tells the user.
    if (CKivraDoc* pDoc = ActiveDocument())
        RunRecordDialog<ConditionsSelect>(pDoc, "");
    else
        m_services.ui.Message("Need an active document to select the conditions for!");
}

void CMainFrame::OnSelectFirearm()
{
    RunRecordDialog<FirearmSelect>(ActiveDocument(), "Select Firearm.");
}

// --- View ---------------------------------------------------------------------------------

void CMainFrame::OnViewStatusBar()
{
    statusBar()->setVisible(!statusBar()->isVisible());
    // Sets the item's mark from the bar's real state.
    UpdateCommandUi();
}

void CMainFrame::OnViewGraphic()
{
    SetViewMode(ViewMode::Graph);
}
void CMainFrame::OnViewTable()
{
    SetViewMode(ViewMode::Table);
}
void CMainFrame::OnViewTarget()
{
    SetViewMode(ViewMode::Target);
}

// --- Window -------------------------------------------------------------------------------

void CMainFrame::OnWindowNew()
{
    if (CKivraDoc* pDoc = ActiveDocument())
        m_services.docs.NewWindow(pDoc);
}

void CMainFrame::OnWindowCascade()
{
    m_pMdi->cascadeSubWindows();
}
void CMainFrame::OnWindowTile()
{
    m_pMdi->tileSubWindows();
}

void CMainFrame::OnWindowArrange()
{
    // Minimised windows line up along the bottom edge of the area.
    const QList<QMdiSubWindow*> windows = m_pMdi->subWindowList();
    // The minimised windows are set side by side from the left, each as far along as the widths
    // before it. In an area 600 high, two of 160 by 30 go to (0, 570) and (160, 570). The row does
    // not wrap; one wider than the area runs on to the right.
    int x = 0;
    for (QMdiSubWindow* pSub : windows)
        if (pSub->isMinimized())
        {
            const QSize size = pSub->size();
            pSub->move(x, m_pMdi->viewport()->height() - size.height());
            x += size.width();
        }
}

void CMainFrame::OnNextPane()
{
    if (CChildFrame* pChild = ActiveChild())
        pChild->NextPane();
}

void CMainFrame::OnPrevPane()
{
    if (CChildFrame* pChild = ActiveChild())
        pChild->NextPane();
}

void CMainFrame::OnApplyBar()
{
    // Enter without a document does nothing. With one, ActiveChild() below cannot be null.
    if (!ActiveDocument())
        return;
    ActiveChild()->ApplyBar();
}

// --- Help ---------------------------------------------------------------------------------

void CMainFrame::OnHelpTopics()
{
    CHelpWindow::ShowTopic(this, QString::fromStdString(m_services.folders.InstalledDataFolder()),
                           QStringLiteral("index.html"));
}
void CMainFrame::OnHelpFirstCard()
{
    CHelpWindow::ShowTopic(this, QString::fromStdString(m_services.folders.InstalledDataFolder()),
                           QStringLiteral("firstcard.html"));
}

void CMainFrame::OnContextHelp()
{
    // The next click shows the help text of the widget it hits instead of working it.
    QWhatsThis::enterWhatsThisMode();
}

void CMainFrame::OnAppAbout()
{
    CAboutBox box(this);
    box.exec();
}
