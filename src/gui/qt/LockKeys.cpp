#include "gui/qt/LockKeys.h"

#ifdef KIVRA_HAVE_X11
// Kept apart from the program's own headers: the X headers define names such as Font and
// Time of their own.
#include <QGuiApplication>
#include <X11/XKBlib.h>
#endif

int LockKeyState()
{
#ifdef KIVRA_HAVE_X11
    auto* pX11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!pX11 || !pX11->display())
        return -1;
    unsigned int uState = 0;
    if (XkbGetIndicatorState(pX11->display(), XkbUseCoreKbd, &uState) != 0)
        return -1;
    // The core keyboard's first three indicators are Caps, Num and Scroll Lock.
    return static_cast<int>(uState & 7u);
#else
    return -1;
#endif
}
