// Pictures of the dialogs for a look at their layout: with KIVRA_DIALOG_SHOTS set to a folder,
// each dialog is drawn offscreen into a PNG there. Skipped otherwise.

#include "DialogRecordFixture.h"
#include "support/FakeUi.h"

#include "engine/Ballistics.h"
#include "gui/dialogs/CartridgeSelect.h"
#include "gui/dialogs/ConditionsSelect.h"
#include "gui/dialogs/EditDocRecords.h"
#include "gui/dialogs/FirearmSelect.h"
#include "gui/dialogs/FitCalculators.h"
#include "gui/dialogs/SightAngleCalc.h"
#include "gui/dialogs/SpreadCalculators.h"

#include <QDir>
#include <QPixmap>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace
{
// Turns dialogs into PNG files: Shoot opens one, fits it to its contents, grabs it as a pixmap,
// saves it in the folder under the given name and hides it. The tests build the data the dialogs
// show, then pass one dialog after another through it. Each test checks the environment variable
// before it builds anything, so Shoot can take the folder as set. The folder must already exist,
// because saving does not create it; a failed save is recorded and the remaining dialogs are still
// drawn.
void Shoot(CExchangeDialog& dlg, const char* pszFile)
{
    dlg.Open();
    dlg.adjustSize();
    const QString folder = QString::fromLocal8Bit(std::getenv("KIVRA_DIALOG_SHOTS"));
    EXPECT_TRUE(dlg.grab().save(QDir(folder).filePath(QString::fromLatin1(pszFile))));
    dlg.hide();
}

TEST(DialogScreenshots, Calculators)
{
    if (!std::getenv("KIVRA_DIALOG_SHOTS"))
        GTEST_SKIP() << "set KIVRA_DIALOG_SHOTS to a folder for the pictures";
    FakeUi ui;
    Ballistics b;
    // The calculators take the address of b and share ui, so both are declared first and outlive
    // them.
    CalcBCViaVelocity bcv(&b, ui);
    Shoot(bcv, "CalcBCViaVelocity.png");
    CalcBCViaDrop bcd(&b, ui);
    Shoot(bcd, "CalcBCViaDrop.png");
    VelocityViaChrono mvc(&b, ui);
    Shoot(mvc, "VelocityViaChrono.png");
    VelocityViaDrop mvd(&b, ui);
    Shoot(mvd, "VelocityViaDrop.png");
    SightAngleCalc sa(&b, ui);
    Shoot(sa, "SightAngleCalc.png");
    MVSDevCalc sd(&b, ui);
    Shoot(sd, "MVSDevCalc.png");
    CCalcAcc acc(&b, ui);
    Shoot(acc, "CCalcAcc.png");
    CCalcAccGroups grp(&b, ui);
    Shoot(grp, "CCalcAccGroups.png");
}

TEST(DialogScreenshots, RecordDialogs)
{
    if (!std::getenv("KIVRA_DIALOG_SHOTS"))
        GTEST_SKIP() << "set KIVRA_DIALOG_SHOTS to a folder for the pictures";
    RecordFixture f;
    // One record goes into each list, so that the select dialogs have an entry to draw.
    f.store.m_cartridges.Add(MakeRecord<Cartridge>(".308 Win 168 gr", true));
    f.store.m_conditions.Add(MakeRecord<Conditions>("Sea level, 59 F", false));
    f.store.m_firearms.Add(MakeRecord<Firearm>("Bolt rifle", true));
    CartridgeSelect cs(f.WithDoc());
    Shoot(cs, "CartridgeSelect.png");
    ConditionsSelect cn(f.WithDoc());
    Shoot(cn, "ConditionsSelect.png");
    FirearmSelect fs(f.WithDoc());
    Shoot(fs, "FirearmSelect.png");
    EditDocCartridge ec(f.WithDoc());
    Shoot(ec, "EditDocCartridge.png");
    EditDocConditions en(f.WithDoc());
    Shoot(en, "EditDocConditions.png");
    EditDocFirearm ef(f.WithDoc());
    Shoot(ef, "EditDocFirearm.png");
}

// The cartridge dialogs at their tallest, ten BCs by Mach number, in both systems of units.
TEST(DialogScreenshots, CartridgeWithTenKnots)
{
    if (!std::getenv("KIVRA_DIALOG_SHOTS"))
        GTEST_SKIP() << "set KIVRA_DIALOG_SHOTS to a folder for the pictures";
    RecordFixture f;
    // EditDocCartridge draws the document's cartridge and CartridgeSelect the list's, so the ten
    // knots are put in both places.
    f.doc->SetCartridge(TenKnotCartridge(), false);
    f.store.m_cartridges.Add(TenKnotCartridge());
    for (UnitSystem units : {UnitSystem::Customary, UnitSystem::Metric})
    {
        DialogContext ctx = f.WithDoc();
        ctx.units = units;
        // Keeps the second pass from overwriting the first: EditDocCartridgeKnots.png is the
        // customary picture, EditDocCartridgeKnotsMetric.png the metric one.
        const std::string suffix = units == UnitSystem::Metric ? "Metric.png" : ".png";
        EditDocCartridge ec(ctx);
        Shoot(ec, ("EditDocCartridgeKnots" + suffix).c_str());
        CartridgeSelect cs(ctx);
        Shoot(cs, ("CartridgeSelectKnots" + suffix).c_str());
    }
}
} // namespace
