#pragma once
// The state of the keyboard's lock keys, where the desktop reports it.

// Bit 0 Caps Lock, bit 1 Num Lock, bit 2 Scroll Lock; -1 when it cannot be known.
int LockKeyState();
