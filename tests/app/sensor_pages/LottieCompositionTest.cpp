/*
 * Checks the path of an animation from zip bytes to pixels: decoding an archive into a
 * composition, mapping a value from 0 to 1 to a frame, loading several assets from a coroutine,
 * and painting at device pixel size. Input comes from the bundled assets or from small archives
 * that zipOf() builds around smallAnimation. Input that cannot be decoded is expected to give a
 * null composition, so the tests assert on the pointer before using it.
 */
#include "utils/images/LottieComposition.h"
#include "utils/images/LottieLoader.h"
#include "utils/painters/LottiePainter.h"

#include "AppTestSupport.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <zip.h>

namespace {

// Counts pixels with any opacity at all, so faint antialiased edges count as painted.
int paintedPixels(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += qAlpha(image.pixel(x, y)) > 0 ? 1 : 0;
    return count;
}

// An archive holding the given entries, built in memory through a file in a temporary folder.
QByteArray zipOf(const std::vector<std::pair<std::string, std::string>>& entries)
{
    QTemporaryDir dir;
    const QByteArray path = dir.filePath("fixture.zip").toLocal8Bit();
    int error = 0;
    zip_t* archive = zip_open(path.constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    EXPECT_NE(archive, nullptr);
    std::vector<std::string> kept; // libzip reads the buffers when it closes
    // Without the reserve a growing vector would move its strings, and the pointers already handed
    // to libzip would dangle; short strings keep their characters inside the object, so even a
    // move changes their address.
    kept.reserve(entries.size());
    for (const auto& [name, text] : entries)
    {
        kept.push_back(text);
        // The last argument, 0, tells libzip not to free the buffer; kept stays the owner until
        // after the close.
        zip_source_t* source = zip_source_buffer(archive, kept.back().data(), kept.back().size(), 0);
        zip_file_add(archive, name.c_str(), source, ZIP_FL_OVERWRITE);
    }
    // The archive is written to disk only here, so the file must not be read earlier.
    zip_close(archive);
    QFile file(QString::fromLocal8Bit(path));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

// A missing asset gives empty bytes, which fromZip() turns into null, so a wrong name shows up as
// a failed pointer check in the test.
QByteArray assetBytes(const QString& name)
{
    QFile file(":/assets/images/hardware/" + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A 20 x 10 canvas with one red 10 x 6 rectangle at its centre. It runs from frame 0 up to but not
// including frame 10, which makes ten frames, 0 to 9.
const char* const smallAnimation = R"({"v":"5.5.0","fr":30,"ip":0,"op":10,"w":20,"h":10,"layers":[{"ty":4,"ind":1,"ip":0,"op":10,"st":0,
  "ks":{"o":{"a":0,"k":100},"a":{"a":0,"k":[0,0,0]},"s":{"a":0,"k":[100,100,100]},"r":{"a":0,"k":0},"p":{"a":0,"k":[10,5,0]}},
  "shapes":[{"ty":"rc","d":1,"p":{"a":0,"k":[0,0]},"s":{"a":0,"k":[10,6]},"r":{"a":0,"k":0}},{"ty":"fl","c":{"a":0,"k":[1,0,0,1]},"o":{"a":0,"k":100}}]}]})";

} // namespace

class OurAnimations : public ::testing::TestWithParam<const char*>
{
};

TEST_P(OurAnimations, DecodeFromTheirZipsAndDrawTheirFirstAndLastFrames)
{
    const std::shared_ptr<LottieComposition> composition = LottieComposition::fromZip(assetBytes(GetParam()));
    ASSERT_NE(composition, nullptr);
    EXPECT_EQ(composition->size(), QSizeF(412, 856));
    ASSERT_GT(composition->frameCount(), 0);
    EXPECT_EQ(composition->frameAt(0), 0);
    EXPECT_EQ(composition->frameAt(1), composition->frameCount() - 1);
    // Half the composition's size each way, so render() has to scale the drawing to the image it
    // is given.
    QImage image(206, 428, QImage::Format_ARGB32_Premultiplied);
    for (double value : { 0.0, 1.0 })
    {
        composition->render(composition->frameAt(value), image);
        EXPECT_GT(paintedPixels(image), 500) << "value " << value;
    }
}

INSTANTIATE_TEST_SUITE_P(Hardware, OurAnimations,
    ::testing::Values("korvanta-floating.zip", "korvanta-foot.zip", "korvanta-haptics.zip", "korvanta-battery.zip",
        "korvanta-heel.zip", "vibration-soft.zip", "vibration-medium.zip", "vibration-hard.zip"));

TEST(LottieComposition, AnimationsRunForTheirTimes)
{
    struct Case
    {
        const char* name;
        int frames; // at 60 frames a second
    };
    // 102 frames last 1.7 s and 45 frames last 0.75 s.
    for (const Case& c : { Case { "korvanta-battery.zip", 102 }, Case { "korvanta-heel.zip", 45 }, Case { "vibration-hard.zip", 45 } })
    {
        const auto composition = LottieComposition::fromZip(assetBytes(c.name));
        ASSERT_NE(composition, nullptr) << c.name;
        EXPECT_EQ(composition->frameCount(), c.frames) << c.name;
    }
}

TEST(LottieComposition, BadArchivesAndTextsGiveNone)
{
    struct Case
    {
        const char* what;
        QByteArray bytes;
    };
    // The cases fail at successive stages: no bytes, a zip signature with no archive behind it, no
    // zip at all, no json entry, json cut off in the middle, and valid json without an animation
    // in it.
    const Case cases[] = {
        { "nothing", QByteArray() },
        { "not a zip", QByteArray("PK\x03\x04 this is not really an archive") },
        { "plain json, not zipped", QByteArray(smallAnimation) },
        { "a zip without json", zipOf({ { "readme.txt", "no animation here" } }) },
        { "json the player refuses", zipOf({ { "broken.json", "{\"v\": \"5.5.0\", \"layers\": [" } }) },
        { "json that is no animation", zipOf({ { "empty.json", "{}" } }) },
    };
    for (const Case& c : cases)
        EXPECT_EQ(LottieComposition::fromZip(c.bytes), nullptr) << c.what;
    // The same archive shape with a playable entry (after a file that is not one) decodes.
    const auto good = LottieComposition::fromZip(zipOf({ { "notes.txt", "x" }, { "small.json", smallAnimation } }));
    ASSERT_NE(good, nullptr);
    EXPECT_EQ(good->frameCount(), 10);
}

TEST(LottieComposition, ValuesOutsideTheRangeClampToTheEnds)
{
    const auto composition = LottieComposition::fromJson(smallAnimation);
    ASSERT_NE(composition, nullptr);
    EXPECT_EQ(composition->frameAt(-0.5), 0);
    // NaN compares false with everything, so a plain comparison against the ends would let it
    // through; it has to end up at the first frame.
    EXPECT_EQ(composition->frameAt(std::nan("")), 0);
    EXPECT_EQ(composition->frameAt(2.0), 9);
    // Ten frames have no single middle one; 0.5 gives the later of the two, frame 5.
    EXPECT_EQ(composition->frameAt(0.5), 5);
}

TEST(LottieLoader, LoadsAssetsOffTheMainThreadAndGivesNoneForMissingOnes)
{
    std::vector<LottieLoader::Composition> loaded;
    bool done = false;
    // The results go in as reference parameters and not as captures: the lambda object is gone at
    // the end of this statement, while the coroutine may still be suspended, and captures would
    // die with the lambda. The referenced locals live on through the wait below.
    [](std::vector<LottieLoader::Composition>& out, bool& finished) -> QCoro::Task<> {
        QStringList paths { "assets/images/hardware/korvanta-heel.zip", "assets/images/hardware/no-such.zip",
            "assets/images/hardware/korvanta-foot.zip" };
        out = co_await LottieLoader::shared().loadAll(paths);
        finished = true;
    }(loaded, done);
    ASSERT_TRUE(tambrix::test::runEventLoopUntil([&] { return done; }, 20000));
    // The missing asset keeps its place as a null entry, so results match the paths by index.
    ASSERT_EQ(loaded.size(), 3u);
    EXPECT_NE(loaded[0], nullptr);
    EXPECT_EQ(loaded[1], nullptr);
    EXPECT_NE(loaded[2], nullptr);
}

TEST(LottiePainter, RendersAtTheDevicePixelSizeAndReusesItsImage)
{
    LottiePainter painter;
    painter.setComposition(LottieComposition::fromZip(assetBytes("korvanta-floating.zip")));
    QImage target(750, 1600, QImage::Format_ARGB32_Premultiplied);
    target.setDevicePixelRatio(2);
    target.fill(Qt::white);
    {
        QPainter p(&target);
        const QRectF box = painter.fittedToWidth(QPointF(0, 0), 375);
        EXPECT_NEAR(box.height(), 375 * 856 / 412.0, 1e-9);
        painter.paint(p, box, 0.5);
    }
    // The box is 375 x 779.13 points; at ratio 2 that is 750 x 1558.25 pixels, and the height is
    // rounded up to 1559 so the last partial row is covered.
    EXPECT_EQ(painter.lastFrame().size(), QSize(750, 1559));
    // constBits() does not detach, so an equal pointer after painting at another value means the
    // same buffer was drawn into again.
    const uchar* before = painter.lastFrame().constBits();
    {
        QPainter p(&target);
        painter.paint(p, painter.fittedToWidth(QPointF(0, 0), 375), 0.6);
    }
    EXPECT_EQ(painter.lastFrame().constBits(), before);
}
