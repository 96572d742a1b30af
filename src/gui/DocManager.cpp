/*
 * Owns the open documents and keeps them in step with their windows, their file names and the
 * recent file list. A new or opened document enters the list first and then gets a frame; further
 * frames share its entry. Frames call back through the lambdas given to them in CreateFrame: to
 * ask whether they may close, to say that they have closed, and to report a change in history. The
 * entry, and the document with it, goes when its last frame has reported closed, so no document
 * pointer may be used beyond that.
 */
#include "gui/DocManager.h"

#include "tlmath/Units.h"

#include "document/DocumentFile.h"
#include "document/KivraDoc.h"
#include "gui/ChildFrame.h"
#include "gui/KivraView.h"
#include "gui/QtText.h"
#include "gui/qt/FileNames.h"
#include "platform/Folders.h"
#include "platform/Profile.h"
#include "platform/Ui.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <algorithm>

namespace
{
// The zero range of a new document's firearm.
constexpr double kNewDocumentZeroYards = 100;
const char* const kFilter = "Kivra Files (*.kvd)";
const char* const kRecentSection = "Recent File List";
constexpr int kRecentCount = 10;
} // namespace

// Held in m_docs by pointer, so a reference to an entry survives growth of the list. The frames
// are plain pointers, taken out by FrameClosed; their order gives the number in a window's title.
struct CDocManager::OpenDoc
{
    std::unique_ptr<CKivraDoc> pDoc;
    QString sPath;  // empty until saved or opened
    QString sTitle; // the file's name, or KivraN
    std::vector<CChildFrame*> frames;
};

CDocManager::CDocManager(DocManagerServices services) : m_services(std::move(services))
{
    for (int i = 1; i <= kRecentCount; ++i)
    {
        const std::string file =
            m_services.profile.GetString(kRecentSection, "File" + std::to_string(i), std::string());
        if (!file.empty())
            m_recent << QString::fromStdString(file);
    }
    m_fnAskOpenName = [this]
    {
        return QFileDialog::getOpenFileName(DialogParent(), QStringLiteral("Open"), QString(),
                                            QString::fromLatin1(kFilter));
    };
    m_fnAskSaveName = [this](const QString& suggested)
    {
        return QFileDialog::getSaveFileName(DialogParent(), QStringLiteral("Save As"), suggested,
                                            QString::fromLatin1(kFilter));
    };
}

// Defined here, where OpenDoc is a complete type, as unique_ptr needs that to delete it.
CDocManager::~CDocManager() = default;

QWidget* CDocManager::DialogParent() const
{
    QMdiArea* pArea = m_services.windowArea();
    return pArea ? pArea->window() : nullptr;
}

CDocManager::OpenDoc* CDocManager::Find(const CKivraDoc* pDoc) const
{
    for (const auto& p : m_docs)
        if (p->pDoc.get() == pDoc)
            return p.get();
    return nullptr;
}

CKivraDoc* CDocManager::Document(int i) const
{
    return i >= 0 && i < DocumentCount() ? m_docs[static_cast<std::size_t>(i)]->pDoc.get()
                                         : nullptr;
}

QString CDocManager::Title(const CKivraDoc* pDoc) const
{
    const OpenDoc* p = Find(pDoc);
    return p ? p->sTitle : QString();
}

QString CDocManager::Path(const CKivraDoc* pDoc) const
{
    const OpenDoc* p = Find(pDoc);
    return p ? p->sPath : QString();
}

std::vector<CChildFrame*> CDocManager::Frames(const CKivraDoc* pDoc) const
{
    const OpenDoc* p = Find(pDoc);
    return p ? p->frames : std::vector<CChildFrame*>();
}

CChildFrame* CDocManager::CreateFrame(OpenDoc& doc)
{
    // The values are positional and must follow the order of FrameServices. The lambdas hold this,
    // so the manager has to outlive the frames.
    const FrameServices services{m_services.ui,
                                 m_services.profile,
                                 m_services.printer,
                                 m_services.changeViewMode,
                                 [this](CChildFrame& frame) { return CanCloseFrame(&frame); },
                                 [this](CChildFrame& frame) { FrameClosed(&frame); },
                                 m_services.zoneCurve,
                                 m_services.screenColours,
                                 [this](CChildFrame& frame) { HistoryChanged(&frame); }};
    auto* pFrame = new CChildFrame(*doc.pDoc, services);
    doc.frames.push_back(pFrame);
    bool bMaximise = false;
    QMdiArea* pArea = m_services.windowArea();
    if (pArea)
    {
        // The first window fills the work area, and a new window follows the active one's
        // state: maximised after a maximised window, else cascaded from the area's top left
        // corner, each window inside the area.
        QMdiSubWindow* pActive = pArea->activeSubWindow();
        // Read before addSubWindow, which would make the list non-empty and so keep the first
        // window from being maximised.
        bMaximise = pArea->subWindowList().isEmpty() || (pActive && pActive->isMaximized());
        const int iIndex = static_cast<int>(pArea->subWindowList().size()) % 6;
        pArea->addSubWindow(pFrame);
        connect(pFrame, &QMdiSubWindow::windowStateChanged, pArea,
                [this] { m_services.commandsChanged(); });
        const QSize area = pArea->viewport()->size();
        // The cascade starts over after six windows. With two windows open in a 1000 by 800 area
        // the offset is 52 and the size 848 by 668: the right and bottom edges stay at nine tenths
        // of the area until the minimum of 400 by 300 takes over.
        const int iOffset = 26 * iIndex;
        pFrame->setGeometry(iOffset, iOffset, std::max(400, area.width() * 9 / 10 - iOffset),
                            std::max(300, area.height() * 9 / 10 - iOffset));
    }
    else
        pFrame->resize(960, 720);
    UpdateFrameTitles(doc);
    if (bMaximise)
        pFrame->showMaximized();
    else
        pFrame->show();
    pFrame->InitialUpdate();
    if (pArea)
        pArea->setActiveSubWindow(pFrame);
    emit DocumentsChanged();
    return pFrame;
}

// Has to run again after a change of the frames, the name or the modified state. Two frames of a
// changed a.kvd read a.kvd:1* and a.kvd:2*; when one closes, the other becomes a.kvd* again.
void CDocManager::UpdateFrameTitles(OpenDoc& doc)
{
    const bool bNumbered = doc.frames.size() > 1;
    // "*" after the name while the document has changes that are not saved.
    const QString mark = doc.pDoc && doc.pDoc->IsModified() ? QStringLiteral("*") : QString();
    for (std::size_t i = 0; i < doc.frames.size(); ++i)
        doc.frames[i]->setWindowTitle(
            (bNumbered ? QStringLiteral("%1:%2").arg(doc.sTitle).arg(i + 1) : doc.sTitle) + mark);
}

void CDocManager::HistoryChanged(CChildFrame* pFrame)
{
    for (const auto& doc : m_docs)
        if (std::find(doc->frames.begin(), doc->frames.end(), pFrame) != doc->frames.end())
            UpdateFrameTitles(*doc);
    if (m_services.commandsChanged)
        m_services.commandsChanged();
}

CKivraDoc* CDocManager::NewDocument()
{
    auto doc = std::make_unique<OpenDoc>();
    doc->pDoc = std::make_unique<CKivraDoc>(m_services.list, m_services.seedPool());
    // A new document in the window starts zeroed at 100 yards, as a shooter's rifle is.
    if (!doc->pDoc->OnNewDocument(Units::YardsToMetres(kNewDocumentZeroYards)))
        return nullptr;
    doc->pDoc->SetShownUnits(m_services.units());
    // The number is taken only after OnNewDocument has succeeded, so a failure uses none up. The
    // path stays empty, which later sends SaveDocument to Save As.
    doc->sTitle = QStringLiteral("Kivra%1").arg(++m_iUntitled);
    OpenDoc& ref = *doc;
    m_docs.push_back(std::move(doc));
    CreateFrame(ref);
    return ref.pDoc.get();
}

CKivraDoc* CDocManager::OpenDocument(const QString& path)
{
    // Names are bytes: they go to the file system as they came, whatever their encoding.
    const QString absolute = AbsoluteFileName(path);
    if (absolute.isEmpty())
    {
        m_services.ui.Message("Unable to open " + FileNameToBytes(path).toStdString() +
                              ": the folder it is named from cannot be found.");
        return nullptr;
    }
    // A file already open is brought to the front and not loaded again, which would give two
    // documents for one path. The names are compared as absolute text, hence the conversion above.
    for (const auto& p : m_docs)
        if (!p->sPath.isEmpty() && p->sPath == absolute)
        {
            QMdiArea* pArea = m_services.windowArea();
            if (!p->frames.empty() && pArea)
                pArea->setActiveSubWindow(p->frames.front());
            return p->pDoc.get();
        }
    auto doc = std::make_unique<OpenDoc>();
    doc->pDoc = std::make_unique<CKivraDoc>(m_services.list, m_services.seedPool());
    // Loaded before anything is registered, so a failure leaves the document list and the recent
    // files as they were.
    if (!LoadDocumentFile(*doc->pDoc, FileNameToBytes(absolute).toStdString(), m_services.ui))
        return nullptr;
    doc->pDoc->SetShownUnits(m_services.units());
    doc->sPath = absolute;
    doc->sTitle = QFileInfo(absolute).fileName();
    OpenDoc& ref = *doc;
    m_docs.push_back(std::move(doc));
    // Emits DocumentsChanged while the new document has no frame yet; CreateFrame emits it again,
    // so listeners have to cope with an empty frame list.
    AddRecentFile(absolute);
    CreateFrame(ref);
    return ref.pDoc.get();
}

void CDocManager::OnFileOpen()
{
    const QString path = m_fnAskOpenName ? m_fnAskOpenName() : QString();
    if (!path.isEmpty())
        OpenDocument(path);
}

bool CDocManager::WriteDocument(CKivraDoc* pDoc, const QString& path)
{
    OpenDoc* p = Find(pDoc);
    if (!p)
        return false;
    // On failure the document keeps its modified flag, path and title. On success the flag has to
    // be cleared before UpdateFrameTitles, which reads it for the asterisk.
    if (!SaveDocumentFile(*pDoc, FileNameToBytes(path).toStdString(), m_services.ui))
        return false;
    pDoc->SetModifiedFlag(false);
    const QString absolute = AbsoluteFileName(path);
    p->sPath = absolute.isEmpty() ? path : absolute;
    p->sTitle = QFileInfo(path).fileName();
    UpdateFrameTitles(*p);
    AddRecentFile(p->sPath);
    emit DocumentsChanged();
    return true;
}

bool CDocManager::SaveDocument(CKivraDoc* pDoc)
{
    OpenDoc* p = Find(pDoc);
    if (!p)
        return false;
    if (p->sPath.isEmpty())
        return SaveDocumentAs(pDoc);
    return WriteDocument(pDoc, p->sPath);
}

bool CDocManager::SaveDocumentAs(CKivraDoc* pDoc)
{
    OpenDoc* p = Find(pDoc);
    if (!p)
        return false;
    // A document never saved starts in the user's Documents folder, not wherever the program
    // was started from.
    const QString name = p->sTitle + QStringLiteral(".kvd");
    const QString suggested =
        p->sPath.isEmpty()
            ? QString::fromStdString(JoinPath(m_services.folders.DocumentsFolder(), FromQ(name)))
            : p->sPath;
    QString path = m_fnAskSaveName ? m_fnAskSaveName(suggested) : QString();
    if (path.isEmpty())
        return false;
    // Only a name without a suffix gets one: load becomes load.kvd, while load.308 stays, as 308
    // counts as its suffix.
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".kvd");
    return WriteDocument(pDoc, path);
}

// True means the caller may go on: nothing to save, saved, or changes given up with No. Cancel, a
// failed write and a dismissed Save As all give false.
bool CDocManager::SaveModified(CKivraDoc* pDoc)
{
    if (!pDoc->IsModified())
        return true;
    const QString name = Title(pDoc);
    const MessageResult answer =
        m_services.ui.Message(FromQ(QStringLiteral("Save changes to %1?").arg(name)), {},
                              MessageIcon::Warning, MessageButtons::YesNoCancel);
    if (answer == MessageResult::Cancel)
        return false;
    if (answer == MessageResult::Yes)
        return SaveDocument(pDoc);
    return true;
}

bool CDocManager::CloseDocument(CKivraDoc* pDoc)
{
    OpenDoc* p = Find(pDoc);
    if (!p || !SaveModified(pDoc))
        return false;
    m_bClosingDocument = true;
    // A copy, because FrameClosed takes frames out of the entry and deletes the entry with the
    // last one; p must not be used after the loop. The flag makes CanCloseFrame agree at once, as
    // the question was asked above.
    const std::vector<CChildFrame*> frames = p->frames;
    for (CChildFrame* pFrame : frames)
        pFrame->close();
    m_bClosingDocument = false;
    return true;
}

bool CDocManager::SaveAllModified()
{
    for (const auto& p : m_docs)
        if (!SaveModified(p->pDoc.get()))
            return false;
    return true;
}

// Asks nothing about unsaved changes, so SaveAllModified belongs before it. The loop counts on
// deleted frames reporting to FrameClosed, which shrinks the list.
void CDocManager::CloseAllDocuments()
{
    m_bClosingDocument = true;
    while (!m_docs.empty())
    {
        OpenDoc* p = m_docs.back().get();
        // No frame is left to report for such an entry, so it is removed here; otherwise the loop
        // would not end.
        if (p->frames.empty())
        {
            m_docs.pop_back();
            continue;
        }
        const std::vector<CChildFrame*> frames = p->frames;
        for (CChildFrame* pFrame : frames)
            delete pFrame;
    }
    m_bClosingDocument = false;
}

CChildFrame* CDocManager::NewWindow(CKivraDoc* pDoc)
{
    OpenDoc* p = Find(pDoc);
    if (!p)
        return nullptr;
    return CreateFrame(*p);
}

bool CDocManager::CanCloseFrame(CChildFrame* pFrame)
{
    if (m_bClosingDocument)
        return true;
    OpenDoc* p = Find(&pFrame->GetDocument());
    // Only the last frame of a document has to ask, since closing any other leaves the document
    // open.
    if (!p || p->frames.size() > 1)
        return true;
    return SaveModified(p->pDoc.get());
}

void CDocManager::FrameClosed(CChildFrame* pFrame)
{
    for (auto it = m_docs.begin(); it != m_docs.end(); ++it)
    {
        OpenDoc& doc = **it;
        auto f = std::find(doc.frames.begin(), doc.frames.end(), pFrame);
        if (f == doc.frames.end())
            continue;
        doc.frames.erase(f);
        // Erasing the entry destroys the document and invalidates both doc and it, so neither is
        // used past this point and the function returns without searching on.
        if (doc.frames.empty())
            m_docs.erase(it);
        else
            UpdateFrameTitles(doc);
        emit DocumentsChanged();
        return;
    }
}

void CDocManager::AddRecentFile(const QString& path)
{
    // Removing first moves a known path to the front instead of listing it twice: A, B, C with C
    // added becomes C, A, B.
    m_recent.removeAll(path);
    m_recent.prepend(path);
    while (m_recent.size() > kRecentCount)
        m_recent.removeLast();
    WriteRecentFiles();
    emit DocumentsChanged();
}

void CDocManager::RemoveRecentFile(const QString& path)
{
    m_recent.removeAll(path);
    WriteRecentFiles();
    emit DocumentsChanged();
}

void CDocManager::ClearRecentFiles()
{
    m_recent.clear();
    WriteRecentFiles();
    emit DocumentsChanged();
}

void CDocManager::WriteRecentFiles()
{
    // All ten keys are written, the unused ones empty; otherwise a removed name would come back
    // from the profile at the next start.
    for (int i = 0; i < kRecentCount; ++i)
        m_services.profile.WriteString(kRecentSection, "File" + std::to_string(i + 1),
                                       i < m_recent.size() ? m_recent[i].toStdString()
                                                           : std::string());
}
