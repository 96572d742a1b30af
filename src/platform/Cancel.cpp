/*
 * Keeps a per-thread pointer to the innermost live scope's flag.
 */
#include "platform/Cancel.h"

namespace
{
thread_local const std::atomic<bool>* t_pCancelled = nullptr;
}

CancelScope::CancelScope(const std::atomic<bool>& cancelled) : m_pPrevious(t_pCancelled)
{
    t_pCancelled = &cancelled;
}

CancelScope::~CancelScope()
{
    // Scopes must end in reverse order, on their own thread.
    t_pCancelled = m_pPrevious;
}

bool CancelRequested()
{
    return t_pCancelled && t_pCancelled->load(std::memory_order_relaxed);
}
