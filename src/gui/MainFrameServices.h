#pragma once
// What the main window uses of the program, handed to it when it is built: it reaches for
// the program through these alone, so the program, the document framework and the main
// window do not depend on each other in a circle.

#include "gui/qt/ScreenColours.h"
#include "tlmath/UnitSystem.h"

#include <QRect>
#include <QString>

#include <functional>

class CDataStore;
class CDocManager;
class Folders;
class QPrinter;
class QRect;
class Ui;

struct MainFrameServices
{
    Ui& ui;
    Folders& folders;
    // File > New, Open, Save, Close and the recent files.
    CDocManager& docs;
    // The record lists; none before start-up has loaded them.
    std::function<CDataStore*()> dataStore;
    // The printer of File > Print, Print Preview and Print Setup.
    std::function<QPrinter&()> printer;
    // View > Units.
    std::function<UnitSystem()> units;
    std::function<void(UnitSystem)> setUnits;
    // View > Colours.
    std::function<ColourChoice()> colours;
    std::function<void(ColourChoice)> setColours;
    // The main window's normal position, whether it is maximised and the key of the screen it
    // is on, kept for the settings at exit.
    std::function<void(const QRect&, bool, const QString&)> keepWindowRect;
};
