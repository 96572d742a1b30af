#pragma once
// The computation behind one view's table, graphs or target shots, off the window's thread. A paint
// asks for the results of its mode: what is missing is computed by the shared worker pool, each
// column or point on its own engine copy, while the view draws what is ready. While it runs, the
// window's thread collects what the tasks have finished every COLLECT_MS: it stores the results
// into the document and repaints once, however many tasks finished meanwhile, and the workers
// post nothing to it. A change of the document cancels the computation, whose results then
// never reach it.

#include "document/ViewMode.h"

#include <QObject>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class CComputeProgress;
class CKivraDoc;
class EntryJob;
class ShotsJob;
class QTimer;
class QWidget;
class WorkerPool;

class CViewComputation : public QObject
{
    Q_OBJECT
public:
    // pView is repainted as results arrive and gives the main window whose status bar shows
    // the progress.
    CViewComputation(CKivraDoc& doc, QWidget* pView);
    // Cancels the computation; a task that runs finishes on its own.
    ~CViewComputation() override;

    // The pool every view shares: one thread per core, each at a lower priority than the
    // window's thread.
    static WorkerPool& Pool();
    // Waits until no task of any view runs, cancelled ones included. The program calls it
    // before it ends, so that no task runs on while its static objects are destroyed.
    static void WaitForTasks();
    // The same for at most timeout; false when a task still runs then.
    static bool WaitForTasks(std::chrono::milliseconds timeout);

    // For a paint in iMode: true when the table, the graphs or the target's shots are
    // complete; otherwise starts what is missing unless it runs or was cancelled.
    bool Request(ViewMode iMode);
    // Waits, with the progress shown, until the results of iMode are complete, for printing,
    // copying and exports; user input waits meanwhile. False when cancelled.
    bool Wait(ViewMode iMode);
    // Stops the computation; the results it has stored stay. Until the document changes,
    // Request does not start it again.
    void Cancel();
    // The document changed: the computation that runs is stale.
    void Restart();
    // Computes what a stopped computation left missing, from the next paint on.
    void Resume();

    // True once a computation was stopped and, until Resume or a change, nothing runs.
    bool IsStopped() const { return m_bCancelled && !IsRunning(); }

    bool IsRunning() const { return m_job || m_shots; }

    // Where the message of the results goes once they are collected (the status bar): the
    // message of a column, point or range that failed, or "" to clear the one it showed.
    void SetMessageSink(std::function<void(const std::string&)> sink) { m_sink = std::move(sink); }
    // The results' message of the document's mode to the sink, or the clearing of the last
    // one given (the view's window has become the active one, or the results changed).
    void ShowResultMessage();
    // Takes the message it gave off the sink: the view's window is no longer the active one,
    // or goes.
    void WithdrawMessage();
    // True while a task of a stopped or replaced computation may still run on a worker.
    bool HasRetiredTasks() const;

    // How often the results of a running computation are collected, in milliseconds.
    static constexpr int COLLECT_MS = 25;

private:
    // Stores what has finished and repaints; stops the collecting once nothing runs.
    void Collect();
    void OnTasksFinished();
    void OnShotsFinished();
    void ShowProgress();
    void Retire();
    bool RequestShots();

    CKivraDoc& m_doc;
    // Repaints the view's drawing once results have come in.
    void RepaintView() const;

    QWidget* m_pView;
    std::shared_ptr<EntryJob> m_job;
    // Cancelled jobs whose last tasks may still run; waited for before the view goes.
    std::vector<std::shared_ptr<EntryJob>> m_retired;
    std::shared_ptr<ShotsJob> m_shots;
    std::vector<std::shared_ptr<ShotsJob>> m_retiredShots;
    QTimer* m_pCollect;
    int m_nCollected = 0; // the tasks of m_job finished when last collected
    ViewMode m_iJobMode = ViewMode::Table;
    bool m_bCancelled = false;
    std::function<void(const std::string&)> m_sink;
    std::string m_sMessage; // the message last given to the sink
};
