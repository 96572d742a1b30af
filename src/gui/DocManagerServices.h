#pragma once
// What the document framework uses of the program and of the main window, handed to it when
// it is built: it reaches for neither, so the program, the framework and the main window do
// not depend on each other in a circle.

#include "document/ViewMode.h"
#include "gui/qt/ScreenColours.h"
#include "tlmath/UnitSystem.h"

#include <functional>

class CKivraDoc;
class CRandGather;
class Folders;
class IndependentVariableList;
class Profile;
class QMdiArea;
class QPrinter;
class Ui;

struct DocManagerServices
{
    Ui& ui;
    Profile& profile;
    Folders& folders;
    // The entries a new document copies.
    IndependentVariableList& list;
    // The pool of fresh target seeds; none before start-up.
    std::function<CRandGather*()> seedPool;
    // View > Units: the system a document is shown in when it opens.
    std::function<UnitSystem()> units;
    // The printer of File > Print and Print Preview.
    std::function<QPrinter&()> printer;
    // The main window's area that holds the document windows (and the parent of the file
    // dialogs); none while there is no main window.
    std::function<QMdiArea*()> windowArea;
    // A bar's mode radio: the main window changes the document's view mode and its menu marks
    // follow. Without a main window the document's operation alone changes it.
    std::function<void(CKivraDoc&, ViewMode)> changeViewMode;
    // View > Zone Model Curve; true without a main window.
    std::function<bool()> zoneCurve;
    // A document window was maximised or restored: the main window's commands follow.
    std::function<void()> commandsChanged;
    // View > Colours: the colours the views are shown in on the screen.
    std::function<ScreenColours()> screenColours;
};
