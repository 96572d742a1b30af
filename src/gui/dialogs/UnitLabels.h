#pragma once
// The labels of the dialogs' fields in the system of units shown. The dialogs are built with
// their customary labels; in metric, each label that names a customary unit is given the
// metric one, and a field that metric does not show (the calibre in inches, beside the one in
// millimetres) is hidden with its label.

#include "tlmath/UnitSystem.h"

#include <QString>

class QWidget;

// The label text in system: text itself in customary and for labels without a unit.
QString UnitLabel(const QString& text, UnitSystem system);

// Relabels every label of pDialog for system (nothing in customary).
void ShowLabelsIn(QWidget* pDialog, UnitSystem system);
