// Pictures of the dialogs for a look at their layout: with KIVRA_DIALOG_SHOTS set to a folder,
// each dialog is drawn offscreen into a PNG there. Skipped otherwise.

#include "support/FakeUi.h"

#include "engine/Ballistics.h"
#include "gui/dialogs/FitCalculators.h"
#include "gui/dialogs/SightAngleCalc.h"
#include "gui/dialogs/SpreadCalculators.h"

#include <QDir>
#include <QPixmap>
#include <gtest/gtest.h>

#include <cstdlib>

namespace
{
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
} // namespace
