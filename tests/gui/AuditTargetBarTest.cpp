// The target bar as a user sees it.

#include "AppFixture.h"

#include <QLineEdit>

namespace
{
// A value with all fifteen digits, as a sight-in solver leaves it, must show its leading
// digits: a field scrolled to the end of its text would show a different-looking number.
TEST(AuditTargetBar, LongValuesShowFromTheirFirstDigit)
{
    AppFixture f;
    f.Main().SetViewMode(ViewMode::Target);
    AppFixture::Settle();
    CTarViewBar& bar = *f.Child().TargetBar();
    Firearm firearm = f.Doc().GetBallistics().GetFirearm();
    firearm.SetEffectiveSightAngle(0.00247914638226118);
    firearm.SetPower(3.14159265358979);
    f.Doc().GetBallistics().SetFirearm(firearm);
    bar.RefreshFromDocument();
    for (QLineEdit* pField : {bar.ElevationField(), bar.PowerField()})
    {
        EXPECT_GE(pField->text().size(), 15) << pField->text().toStdString();
        EXPECT_EQ(pField->cursorPosition(), 0) << pField->text().toStdString();
    }
}

// The power enters no computed value, so neither a typed power nor an up-down step forgets
// the sighting values already found.
TEST(AuditTargetBar, PowerKeepsTheSightingCaches)
{
    AppFixture f;
    f.Main().SetViewMode(ViewMode::Target);
    AppFixture::Settle();
    CTarViewBar& bar = *f.Child().TargetBar();
    Ballistics& b = f.Doc().GetBallistics();
    const double farZero = b.FarZero();
    ASSERT_GT(farZero, 0.0);
    ASSERT_EQ(b.GetCachedFarZero(), farZero);
    f.Type(bar.PowerField(), "6");
    ASSERT_EQ(b.GetFirearm().GetPower(), 6);
    bar.OnUpDown(1);
    ASSERT_EQ(b.GetFirearm().GetPower(), 6.25);
    EXPECT_EQ(b.GetCachedFarZero(), farZero);
}
} // namespace
