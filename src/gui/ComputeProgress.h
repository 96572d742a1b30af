#pragma once
// The status bar's indicator of a computation in progress: how much of it is done, and a
// "Cancel" button beside it (Esc does the same while it shows). One per main window, found or
// made by the views that compute.

#include <QWidget>

class QProgressBar;
class QPushButton;
class QShortcut;

class CComputeProgress : public QWidget
{
    Q_OBJECT
public:
    // The indicator of pWidget's main window; nullptr when it has no status bar.
    static CComputeProgress* Of(QWidget* pWidget);

    explicit CComputeProgress(QWidget* pParent);
    // Shows iDone of iTotal; a total of 0 hides the indicator.
    void Show(int iDone, int iTotal);
    int Done() const;

signals:
    void cancelRequested();

private:
    QProgressBar* m_pBar;
    QPushButton* m_pCancel;
    QShortcut* m_pEscape;
};
