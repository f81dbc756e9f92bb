/*
 * Checks the formula pictures. The key list holds 79 distinct keys, from Com_e1 to Draft2_P. Each
 * key renders to a non-null image with some dark ink on it, a sample of keys has a fixed pixel
 * size, and a name outside the list gives a null image. The second test draws one picture into a
 * report and checks that it lands as a single shape at five twips a pixel. The surface's current
 * position and font size must be the same after the draw as before it.
 */
#include "reports/guide/FormulaPictures.h"

#include "core/Text.h"
#include "print/PageFrame.h"
#include "print/PrintSurface.h"
#include "support/GuiApp.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace modPrint;

using core::q;

TEST(FormulaPictures, EveryKeyIsDrawnAtItsOwnSize)
{
    testsupport::guiApp();
    const QStringList keys = FormulaPictureKeys();
    ASSERT_EQ(keys.size(), 79);
    EXPECT_EQ(keys.first(), q("Com_e1"));
    EXPECT_EQ(keys.last(), q("Draft2_P"));
    // Building a set from the list finds duplicates: a repeated key would make the set smaller
    // than 79.
    EXPECT_EQ(QSet<QString>(keys.cbegin(), keys.cend()).size(), 79);
    const QString keep = qEnvironmentVariable("VELKOR_KEEP_PICTURES");
    for (const QString &key : keys) {
        const QImage image = FormulaPicture(key);
        ASSERT_FALSE(image.isNull()) << key.toStdString();
        // Not blank: something is drawn on it.
        bool inked = false;
        // Only every other pixel in each direction is sampled, which is enough to find a stroke;
        // any gray level below 128 counts as ink.
        for (int y = 0; y < image.height() && !inked; y += 2)
            for (int x = 0; x < image.width() && !inked; x += 2)
                inked = qGray(image.pixel(x, y)) < 128;
        EXPECT_TRUE(inked) << key.toStdString();
        // When the environment variable names a directory, each image is saved there as PNG, and
        // every apostrophe in the key becomes _dash in the file name.
        if (!keep.isEmpty()) {
            QString file = key;
            image.save(QDir(keep).filePath(file.replace(QLatin1Char('\''), q("_dash")) + q(".png")));
        }
    }
    // Sizes in pixels, as the sections place them.
    const struct
    {
        const char *key;
        int w, h;
    } sizes[] = {{"Com_e1", 380, 115}, {"Com_Lh", 347, 122}, {"Draft3_O", 1816, 522}, {"Com_Ze", 344, 104},
                 {"Com_Qk''", 270, 119}, {"O_Ult_KataPin", 1599, 342}, {"K_Qdl", 197, 75}};
    for (const auto &s : sizes) {
        const QImage image = FormulaPicture(q(s.key));
        EXPECT_EQ(image.size(), QSize(s.w, s.h)) << s.key;
    }
    // A name that is not in the key list yields a null image rather than a blank one.
    EXPECT_TRUE(FormulaPicture(q("K_Long_KataPin")).isNull());
}

TEST(FormulaPictures, DrawnFivetwipsAPixelWithoutMovingTheFlow)
{
    testsupport::guiApp();
    print::PrintSurface surface;
    print::ReportContext context;
    context.startDocument(surface, {});
    surface.StartDoc();
    surface.setCurrentX(1234);
    surface.setCurrentY(2345);
    surface.setFontSize(11);
    Draw_FormulaImage(context, q("Com_Qale"), 1000, 3000); // 232 x 113 pixels
    // An unknown key draws nothing, so the page should end up with only the first shape.
    Draw_FormulaImage(context, q("no such key"), 1000, 3000);
    const print::Page &page = surface.pages().back();
    ASSERT_EQ(page.Shapes.size(), 1);
    EXPECT_EQ(page.Shapes[0].Name, q("Com_Qale"));
    // 232 x 113 pixels at 5 twips a pixel gives 1160 x 565, measured from the corner passed in.
    EXPECT_EQ(page.Shapes[0].Points, (QVector<double>{1000, 3000, 1000 + 1160, 3000 + 565}));
    EXPECT_EQ(surface.CurrentX(), 1234);
    EXPECT_EQ(surface.CurrentY(), 2345);
    EXPECT_EQ(surface.FontSize(), 11);
}
