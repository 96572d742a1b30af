// On a screen scaled 2x the views are drawn at the device's resolution: the picture at 2 is
// not the picture at 1 enlarged, and the iron sights are made at the scale they are shown at.

#include "AppFixture.h"

#include "gui/WidgetPicture.h"
#include "gui/qt/QtCanvas.h"
#include "views/SightPictures.h"

#include <QImage>
#include <QPainter>

namespace
{
// The share of 2 x 2 blocks with more than one colour among the blocks that are not all of
// the background: 0 for a picture enlarged from one at half the size.
double MixedBlockShare(const QImage& image)
{
    const QRgb background = image.pixel(image.width() - 1, image.height() - 1);
    int iInked = 0;
    int iMixed = 0;
    for (int y = 0; y + 1 < image.height(); y += 2)
        for (int x = 0; x + 1 < image.width(); x += 2)
        {
            const QRgb a = image.pixel(x, y), b = image.pixel(x + 1, y), c = image.pixel(x, y + 1),
                       d = image.pixel(x + 1, y + 1);
            if (a == background && b == background && c == background && d == background)
                continue;
            ++iInked;
            iMixed += !(a == b && b == c && c == d);
        }
    return iInked ? static_cast<double>(iMixed) / iInked : 0.0;
}
} // namespace

TEST(HighDpi, TheViewAtTwiceTheScaleIsDrawnNotEnlarged)
{
    AppFixture f;
    ASSERT_NE(f.app.Docs().OpenDocument(KIVRA_SOURCE_DIR "/res/samples/308-hunting.kvd"), nullptr);
    AppFixture::Settle();
    f.Paint();
    QWidget* pViewport = f.Child().GetView()->viewport();
    const QImage one = DrawWidgetPicture(*pViewport, 1).toImage();
    const QImage two = DrawWidgetPicture(*pViewport, 2).toImage();
    ASSERT_EQ(two.size(), one.size() * 2);
    // The table's text and rules at 1 fill whole 2 x 2 blocks when enlarged; drawn at 2, the
    // glyphs' edges and the one-pixel rules split many of them.
    const QImage enlarged =
        one.scaled(one.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    EXPECT_EQ(MixedBlockShare(enlarged), 0.0);
    EXPECT_GT(MixedBlockShare(two), 0.2);
}

TEST(HighDpi, IronSightsAreMadeAtTheDevicesScale)
{
    for (int type : {SIGHT_IRON_PLAIN, SIGHT_IRON_PEEP, SIGHT_IRON_PISTOL})
    {
        const MonoBitmap* pOne = IronSightPicture(type);
        const MonoBitmap* pTwo = IronSightPicture(type, 2.0);
        ASSERT_NE(pTwo, nullptr);
        ASSERT_EQ(pTwo->width, 600);
        EXPECT_EQ(pTwo->scale, 2.0);
        // Every unit square that is one colour at 1 is that colour at 2.
        int iSplit = 0;
        for (int y = 0; y < 300; ++y)
            for (int x = 0; x < 300; ++x)
            {
                const int white = pTwo->IsWhite(2 * x, 2 * y) + pTwo->IsWhite(2 * x + 1, 2 * y) +
                                  pTwo->IsWhite(2 * x, 2 * y + 1) +
                                  pTwo->IsWhite(2 * x + 1, 2 * y + 1);
                if (white != 0 && white != 4)
                    ++iSplit;
                else
                    EXPECT_EQ(white == 4, pOne->IsWhite(x, y)) << type << " at " << x << "," << y;
            }
        // The aperture's round edges are drawn finer than the picture at 1; the notches are
        // rectangles on whole units.
        if (type == SIGHT_IRON_PEEP)
            EXPECT_GT(iSplit, 100);
        else
            EXPECT_EQ(iSplit, 0);
    }
    // Scales are kept in half steps from 1 to 8.
    EXPECT_EQ(IronSightPicture(SIGHT_IRON_PEEP, 0.2)->width, 300);
    EXPECT_EQ(IronSightPicture(SIGHT_IRON_PEEP, 1.5)->width, 450);
    EXPECT_EQ(IronSightPicture(SIGHT_IRON_PEEP, 100.0)->width, 2400);
}

TEST(HighDpi, TheCanvasKnowsItsDevicesScaleAndPlacesScaledPicturesInUnits)
{
    QImage image(120, 120, QImage::Format_RGB32);
    image.setDevicePixelRatio(2);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        CQtCanvas canvas(painter, false, Size{60, 60});
        EXPECT_DOUBLE_EQ(canvas.GetDeviceScale(), 2.0);
        // A 4 x 4 picture at scale 2 covers 2 x 2 units: its black top left pixel is one device
        // pixel.
        MonoBitmap bitmap{4, 4, std::vector<std::uint8_t>(16, 1), 2.0};
        bitmap.pixels[0] = 0;
        canvas.DrawBitmapAnd(10, 10, bitmap);
    }
    EXPECT_EQ(qGray(image.pixel(20, 20)), 0);
    EXPECT_EQ(qGray(image.pixel(21, 20)), 255);
    EXPECT_EQ(qGray(image.pixel(20, 21)), 255);
}
