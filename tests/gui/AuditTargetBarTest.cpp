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
    f.Main().SetViewMode(VIEW_TARGET);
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
} // namespace
