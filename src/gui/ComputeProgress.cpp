/*
 * Keeps one progress bar with a Cancel button in a main window's status bar. Of finds it there or
 * adds it hidden; Show then updates or hides it and switches the Esc shortcut along. Button and
 * shortcut both emit cancelRequested, and stopping the work is left to the listener.
 */
#include "gui/ComputeProgress.h"

#include <QHBoxLayout>
#include <QMainWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QStatusBar>

CComputeProgress* CComputeProgress::Of(QWidget* pWidget)
{
    auto* pMain = pWidget ? qobject_cast<QMainWindow*>(pWidget->window()) : nullptr;
    if (!pMain)
        return nullptr;
    // statusBar() creates the bar when the window has none, so the result is null only without a
    // main window.
    QStatusBar* pStatus = pMain->statusBar();
    auto* pProgress = pStatus->findChild<CComputeProgress*>();
    if (!pProgress)
    {
        pProgress = new CComputeProgress(pStatus);
        pStatus->addPermanentWidget(pProgress);
        pProgress->hide();
    }
    return pProgress;
}

CComputeProgress::CComputeProgress(QWidget* pParent)
    : QWidget(pParent), m_pBar(new QProgressBar(this)),
      m_pCancel(new QPushButton(QStringLiteral("Cancel"), this)),
      m_pEscape(new QShortcut(QKeySequence(Qt::Key_Escape), window()))
{
    auto* pLayout = new QHBoxLayout(this);
    pLayout->setContentsMargins(0, 0, 0, 0);
    m_pBar->setMaximumWidth(160);
    m_pBar->setTextVisible(true);
    m_pCancel->setFocusPolicy(Qt::NoFocus);
    m_pCancel->setToolTip(QStringLiteral("Stop the computation (Esc)"));
    pLayout->addWidget(m_pBar);
    pLayout->addWidget(m_pCancel);
    m_pEscape->setContext(Qt::WindowShortcut);
    // Esc works across the whole window, so it is claimed only while progress shows.
    m_pEscape->setEnabled(false);
    connect(m_pCancel, &QPushButton::clicked, this, &CComputeProgress::cancelRequested);
    connect(m_pEscape, &QShortcut::activated, this, &CComputeProgress::cancelRequested);
}

void CComputeProgress::Show(int iDone, int iTotal)
{
    // Completion hides too: 10 of 10 ends the display, 9 of 10 still shows.
    if (iTotal <= 0 || iDone >= iTotal)
    {
        m_pEscape->setEnabled(false);
        hide();
        return;
    }
    m_pBar->setRange(0, iTotal);
    m_pBar->setValue(iDone);
    m_pEscape->setEnabled(true);
    show();
}

int CComputeProgress::Done() const
{
    return isVisible() ? m_pBar->value() : 0;
}
