#pragma once
// The document framework: new, open, save, save as and close of documents, their windows and
// titles, the save prompt for modified documents and the list of recently used files.

#include "gui/DocManagerServices.h"

#include <QObject>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class CChildFrame;
class CKivraDoc;

class CDocManager : public QObject
{
    Q_OBJECT
public:
    explicit CDocManager(DocManagerServices services);
    ~CDocManager() override;

    // File > New: a document with the default records in a new window, titled Kivra1, ...
    CKivraDoc* NewDocument();
    // Opens path in a new window; a document already open from it is only activated.
    // Reports failures and answers nullptr.
    CKivraDoc* OpenDocument(const QString& path);
    // File > Open with the file dialog.
    void OnFileOpen();
    // File > Save: to the document's file, or as Save As when it has none.
    bool SaveDocument(CKivraDoc* pDoc);
    // File > Save As: asks for a name; ".kvd" is added when the name has no extension.
    bool SaveDocumentAs(CKivraDoc* pDoc);
    // Writes the document to path; reports a failure.
    bool WriteDocument(CKivraDoc* pDoc, const QString& path);
    // File > Close: the save prompt, then every window of the document closes.
    bool CloseDocument(CKivraDoc* pDoc);
    // Exit: asks for every modified document; false when the user cancels.
    bool SaveAllModified();
    void CloseAllDocuments();

    // Window > New Window: one more window on the document.
    CChildFrame* NewWindow(CKivraDoc* pDoc);
    // Whether a window may close now: the last window of a modified document asks first.
    bool CanCloseFrame(CChildFrame* pFrame);
    void FrameClosed(CChildFrame* pFrame);
    // The document of the window did, undid or redid a step, or was saved: its windows' titles
    // show whether it is modified, and the menus name its steps.
    void HistoryChanged(CChildFrame* pFrame);

    int DocumentCount() const { return static_cast<int>(m_docs.size()); }
    CKivraDoc* Document(int i) const;
    QString Title(const CKivraDoc* pDoc) const;
    QString Path(const CKivraDoc* pDoc) const;
    std::vector<CChildFrame*> Frames(const CKivraDoc* pDoc) const;

    QStringList RecentFiles() const { return m_recent; }
    void AddRecentFile(const QString& path);
    void RemoveRecentFile(const QString& path);
    void ClearRecentFiles();

    // File dialogs; the tests replace them.
    std::function<QString()> m_fnAskOpenName;
    std::function<QString(const QString& suggested)> m_fnAskSaveName;

signals:
    void DocumentsChanged();

private:
    struct OpenDoc;
    OpenDoc* Find(const CKivraDoc* pDoc) const;
    // Asks to save a modified document: false when the user cancels.
    bool SaveModified(CKivraDoc* pDoc);
    CChildFrame* CreateFrame(OpenDoc& doc);
    void UpdateFrameTitles(OpenDoc& doc);
    void WriteRecentFiles();
    // The parent of the file dialogs: the main window, or none.
    QWidget* DialogParent() const;

    DocManagerServices m_services;
    std::vector<std::unique_ptr<OpenDoc>> m_docs;
    QStringList m_recent;
    int m_iUntitled = 0;
    bool m_bClosingDocument = false;
};
