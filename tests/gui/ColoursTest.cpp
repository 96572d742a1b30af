// View > Colours: on a dark scheme the views are light on dark with the contrast of paper,
// the target keeps its own colours on a paper field, and printing stays black on white.

#include "AppFixture.h"

#include "gui/WidgetPicture.h"
#include "gui/qt/QtCanvas.h"
#include "gui/qt/ScreenColours.h"

#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QPrinter>

namespace
{
// The mean lightness of a picture, 0 to 255.
double MeanLightness(const QImage& image)
{
    double sum = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            sum += qGray(image.pixel(x, y));
    return sum / (static_cast<double>(image.width()) * image.height());
}
} // namespace

TEST(Colours, TheDarkSchemeTurnsTheGreysRoundAndKeepsTheColours)
{
    const ScreenColours dark = ColoursFor(ColourChoice::Dark, QPalette());
    ASSERT_TRUE(dark.bDark);
    EXPECT_EQ(dark.Show(kBlack), dark.text);
    EXPECT_EQ(dark.Show(kWhite), dark.base);
    // A light grey field is shown a little lighter than the base, as it is a little darker
    // than paper.
    const QColor field = dark.Show(Rgb(220, 220, 220));
    EXPECT_GT(field.lightness(), dark.base.lightness());
    EXPECT_LT(field.lightness(), dark.text.lightness());
    EXPECT_EQ(dark.Show(Rgb(255, 255, 128)), QColor(255, 255, 128));
    // The same contrast as black on white, near enough: text far lighter than the base.
    EXPECT_GT(dark.text.lightness() - dark.base.lightness(), 180);

    // The desktop's palette decides the system choice.
    QPalette night;
    night.setColor(QPalette::Base, QColor(30, 30, 30));
    night.setColor(QPalette::Text, QColor(230, 230, 230));
    const ScreenColours system = ColoursFor(ColourChoice::System, night);
    EXPECT_TRUE(system.bDark);
    EXPECT_EQ(system.base, QColor(30, 30, 30));
    QPalette day;
    day.setColor(QPalette::Base, Qt::white);
    day.setColor(QPalette::Text, Qt::black);
    EXPECT_FALSE(ColoursFor(ColourChoice::System, day).bDark);
    EXPECT_FALSE(ColoursFor(ColourChoice::Light, night).bDark);
    EXPECT_EQ(ColourChoiceFromSetting(2), ColourChoice::Dark);
    EXPECT_EQ(ColourChoiceFromSetting(7), ColourChoice::System);
}

TEST(Colours, OwnColoursKeepBlackOnAPaperField)
{
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(Qt::gray);
    {
        QPainter painter(&image);
        CQtCanvas canvas(painter, false, Size{40, 20});
        canvas.SetScreenColours(ColoursFor(ColourChoice::Dark, QPalette()));
        canvas.FillRect(Rect{0, 0, 20, 20}, SolidBrush(kBlack));
        canvas.BeginOwnColours(Rect{20, 0, 40, 20});
        canvas.FillRect(Rect{25, 5, 30, 10}, SolidBrush(kBlack));
        canvas.EndOwnColours();
    }
    const ScreenColours dark = ColoursFor(ColourChoice::Dark, QPalette());
    EXPECT_EQ(QColor(image.pixel(5, 5)), dark.text);
    EXPECT_EQ(QColor(image.pixel(26, 6)), QColor(Qt::black));
    EXPECT_EQ(QColor(image.pixel(35, 15)), QColor(Qt::white));
}

TEST(Colours, TheMenuChoiceShowsTheViewsDarkAndPrintingStaysPaper)
{
    AppFixture f;
    f.Paint();
    QWidget* pViewport = f.Child().GetView()->viewport();
    const double light = MeanLightness(DrawWidgetPicture(*pViewport, 1).toImage());
    f.Command("ColoursDark");
    AppFixture::Settle();
    EXPECT_TRUE(f.Main().Action("ColoursDark")->isChecked());
    EXPECT_EQ(f.profile.GetInt("Settings", "Colours", -1), 2);
    const QImage darkPicture = DrawWidgetPicture(*pViewport, 1).toImage();
    EXPECT_GT(light, 200);
    EXPECT_LT(MeanLightness(darkPicture), 60);

    // A page is paper whatever the screen shows.
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(f.dir.filePath("page.pdf"));
    const QRect area = printer.pageLayout().paintRectPixels(printer.resolution());
    QImage page(area.size(), QImage::Format_RGB32);
    page.fill(Qt::white);
    {
        QPainter painter(&page);
        f.Child().GetView()->PrintPage(painter, printer, 1);
    }
    EXPECT_GT(MeanLightness(page), 200);

    f.Command("ColoursLight");
    AppFixture::Settle();
    EXPECT_GT(MeanLightness(DrawWidgetPicture(*pViewport, 1).toImage()), 200);
}
