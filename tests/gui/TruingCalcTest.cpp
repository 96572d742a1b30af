// "True to observed drops": the corrections a known load needs are fitted back through the
// dialog, the fit goes into Edit Cartridge's fields, and only the dialog's OK hands it to the
// document; a fit that cannot be made says so and changes nothing.

#include "DialogRecordFixture.h"

#include "engine/Truing.h"
#include "gui/dialogs/EditDocRecords.h"
#include "gui/dialogs/TruingCalc.h"
#include "tlmath/Units.h"

#include <QComboBox>
#include <QLabel>

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// The corrections (MOA) at 200..800 yd of the document's load with 2650 ft/s and 0.93 x BC.
std::vector<double> Corrections(const Ballistics& doc)
{
    Ballistics b = doc;
    b.SetCartridge(TruedCartridge(doc.GetCartridge(), Units::FpsToMps(2650), 0.93));
    std::vector<double> moa;
    for (int yd = 200; yd <= 800; yd += 150)
    {
        const double r = Units::YardsToMetres(yd);
        b.CalcAtRange(r);
        moa.push_back(Units::RadiansToMoa(-std::atan(b.Height().meters() / r)));
    }
    return moa;
}
} // namespace

TEST(TruingCalc, TheFitGoesToTheCartridgeOnlyOnOK)
{
    RecordFixture f;
    f.doc->SetDragModel(DragModel::G1);
    const Cartridge before = f.doc->GetBallistics().GetCartridge();
    const std::vector<double> moa = Corrections(f.doc->GetBallistics());
    EditDocCartridge dlg(f.WithDoc());
    dlg.Open();
    ModalScript script(
        [&](CExchangeDialog& calc)
        {
            Choose(Find<QComboBox>(&calc, "comboFit"), 2);
            for (std::size_t i = 0; i < moa.size(); ++i)
            {
                const std::string n = std::to_string(i + 1);
                Type(&calc, ("editRange" + n).c_str(), QString::number(200 + 150 * i));
                Type(&calc, ("editCorrection" + n).c_str(), QString::number(moa[i], 'g', 17));
            }
            Click(&calc, "buttonFit");
            // The residuals before and after, in the unit the corrections were given in.
            EXPECT_TRUE(Find<QLabel>(&calc, "labelResidual1")->text().endsWith(" / 0.00") ||
                        Find<QLabel>(&calc, "labelResidual1")->text().endsWith(" / -0.00"));
            EXPECT_TRUE(Find<QLabel>(&calc, "labelResidual6")->text().isEmpty());
            EXPECT_TRUE(Find<QLabel>(&calc, "labelFit")->text().startsWith("M.V. 2650"));
            return PressOK(calc);
        });
    Click(&dlg, "buttonTruing");
    EXPECT_EQ(script.opened, 1);
    EXPECT_TRUE(f.ui.messages.empty());
    EXPECT_NEAR(Units::MpsToFps(dlg.GetRecord().GetMuzzleVelocity()), 2650, 1);
    EXPECT_NEAR(dlg.GetRecord().GetBC(), 0.93 * before.GetBC(), 0.002 * before.GetBC());
    EXPECT_EQ(f.doc->GetBallistics().GetCartridge().GetMuzzleVelocity(),
              before.GetMuzzleVelocity());
    EXPECT_EQ(PressOK(dlg), QDialog::Accepted);
    EXPECT_EQ(f.doc->GetBallistics().GetCartridge().GetMuzzleVelocity(),
              dlg.GetRecord().GetMuzzleVelocity());
}

TEST(TruingCalc, AFitThatCannotBeMadeSaysSoAndChangesNothing)
{
    RecordFixture f; // the zone model
    EditDocCartridge dlg(f.WithDoc());
    dlg.Open();
    const Cartridge before = dlg.GetRecord();
    ModalScript script(
        [&](CExchangeDialog& calc)
        {
            Type(&calc, "editRange1", "300");
            Type(&calc, "editCorrection1", "5");
            Type(&calc, "editRange2", "600");
            Type(&calc, "editCorrection2", "15");
            const int result = PressOK(calc);
            EXPECT_NE(result, QDialog::Accepted);
            EXPECT_EQ(Find<QLabel>(&calc, "labelFit")->text(),
                      "Truing needs a drag table: choose one in View > Drag Model.");
            // A range without its correction is told.
            Type(&calc, "editCorrection2", "");
            Click(&calc, "buttonFit");
            return QDialog::Rejected;
        });
    Click(&dlg, "buttonTruing");
    ASSERT_EQ(f.ui.messages.size(), 2u);
    EXPECT_EQ(f.ui.messages[0].text, "Truing needs a drag table: choose one in View > Drag Model.");
    EXPECT_EQ(f.ui.messages[1].text, "Please enter a number.");
    EXPECT_EQ(dlg.GetRecord().GetMuzzleVelocity(), before.GetMuzzleVelocity());
    EXPECT_EQ(dlg.GetRecord().GetBC(), before.GetBC());
}
