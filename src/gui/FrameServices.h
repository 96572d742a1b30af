#pragma once
// What a document window, its bars and its view use of the program, handed to the window
// when it is built: no part of a window reaches for the program or for another window.

#include "document/ViewMode.h"
#include "gui/qt/ScreenColours.h"

#include <functional>

class CChildFrame;
class CKivraDoc;
class Profile;
class QPrinter;
class Ui;

struct FrameServices
{
    Ui& ui;
    Profile& profile;
    // The printer of File > Print and Print Preview.
    std::function<QPrinter&()> printer;
    // A bar's mode radio: the program changes the document's view mode (and its menu marks
    // follow). Without it the document's operation alone changes it.
    std::function<void(CKivraDoc&, ViewMode)> changeViewMode;
    // Whether the window may close now (the last window of a modified document asks to save
    // it first). Without it the window always may.
    std::function<bool(CChildFrame&)> canClose;
    // The window is being destroyed; its document may go with it afterwards.
    std::function<void(CChildFrame&)> closed;
    // Whether graph mode draws the zone model's curve beside a drag-table model's (View > Zone
    // Model Curve). Without it, it does.
    std::function<bool()> zoneCurve;
    // The colours the view is shown in on the screen (View > Colours). Without it, paper's.
    std::function<ScreenColours()> screenColours;
    // The document did, undid or redid a step or was saved (the title's modified mark, the
    // menus' undo items). Without it nothing follows.
    std::function<void(CChildFrame&)> historyChanged;
};
