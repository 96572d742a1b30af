#pragma once
// Runs a calculator for a record dialog and applies its result to the record being edited.
// The calculator works on a copy of the document's ballistics holding that record, so the
// document itself never changes here.

#include "records/RecordFields.h"

class Ballistics;
class Cartridge;
class Firearm;
class QWidget;
class Ui;

enum class CartridgeCalculator
{
    BCViaVelocity,
    BCViaDrop,
    MVViaChrono,
    MVViaDrop,
    MVSDev,
    AccuracyViaShots,
    AccuracyViaGroups,
    Truing,
};

// Which values of the cartridge a calculator changed.
struct CartridgeCalcApplied
{
    bool bBC = false;
    bool bMV = false;
    bool bSDev = false;
    bool bAccuracy = false;
    bool Any() const { return bBC || bMV || bSDev || bAccuracy; }
};

// How the velocity-spread result sets the muzzle velocity: the list dialog takes any mean
// above 0, the document dialog only a mean the user asked for with "Update MV".
enum class MeanMVRule
{
    WhenPositive,
    WhenAsked,
};

// Runs the calculator on a copy of docBallistics that holds rCartridge, and writes the result
// into rCartridge. dVelocityFps is the dialog's Velocity (fps) value, which the shot-by-shot
// calculator starts from. Nothing is applied after Cancel, after no valid result, or when the
// calculator cannot be shown ("Unable to create dialog box." with its caption).
CartridgeCalcApplied RunCartridgeCalculator(CartridgeCalculator which,
                                            const Ballistics& docBallistics, Cartridge& rCartridge,
                                            double dVelocityFps, MeanMVRule rule, Ui& ui,
                                            UnitSystem units, QWidget* pParent);

// Runs the sight angle calculator on a copy of docBallistics that holds the firearm; on OK
// returns true with dIndicatedMoa = the angle found, in MOA, + dOffsetMoa. The caller sets it
// as the firearm's sight angle and clears the firearm's zero range, which would replace it.
bool RunSightAngleCalculator(const Ballistics& docBallistics, const Firearm& firearm,
                             double dOffsetMoa, double& dIndicatedMoa, Ui& ui, UnitSystem units,
                             QWidget* pParent);

// True when a calculated result fits the field it is for; otherwise says so, naming the
// field's limits in units, and the field keeps its value. pszLabel is the field's customary
// label, dResult a customary value.
bool FitsField(const char* pszLabel, double dResult, const recfields::NumberField& field,
               UnitSystem units, Ui& ui);
