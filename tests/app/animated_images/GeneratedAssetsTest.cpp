#include "TaskOutcome.h"

#include "models/provider/AnimatedImageModel.h"
#include "widgets/playalong/StickAnimationWidget.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QGuiApplication>
#include <QPainter>

namespace {

// The animated assets the build draws: each decodes with the frame count its animation's controller expects.
TEST(GeneratedAssetsTest, EveryAnimatedAssetHasItsFrameCount)
{
    struct Expected
    {
        QString asset;
        int frames;
        QSize pixels;
    };
    std::vector<Expected> expected;
    for (int n = 1; n <= 4; ++n)
        expected.push_back({ AnimatedImageModel::highwayTensionRodAsset(n), 38, QSize(132, 208) });
    for (int n = 1; n <= 8; ++n)
        expected.push_back({ AnimatedImageModel::courseTensionRodAsset(n), 35, QSize() });
    for (int position = 0; position < 3; ++position)
        expected.push_back({ AnimatedImageModel::drumKeyAsset(position), 29, QSize(192, 304) });
    // The stick and foot strokes fit their layer over the kit at twice its size.
    for (const HitImageInfo::Field& field : HitImageInfo::fields())
        for (const StickAnimationWidget::Layer& layer : StickAnimationWidget::layers())
            if (HitImageInfo::assetOf(field) == QLatin1String(layer.asset))
                expected.push_back({ HitImageInfo::assetOf(field), 35, (layer.box.size() * 2).toSize() });
    ASSERT_EQ(expected.size(), 24u);

    // A contact sheet of five frames of each sequence, for looking at them (artefacts/animated-assets.png).
    QImage sheet(5 * 330, int(expected.size()) * 310 / 2 + 320, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(QColor(0xFF3A3A3A));
    QPainter painter(&sheet);
    int row = 0;
    for (const Expected& entry : expected)
    {
        FrameSequence frames;
        auto load = [&]() -> QCoro::Task<> { frames = co_await AnimatedImageModel::loadCodec(entry.asset); };
        ASSERT_FALSE(tambrix::test::failureOf(load()).has_value()) << entry.asset.toStdString();
        EXPECT_EQ(int(frames.size()), entry.frames) << entry.asset.toStdString();
        if (entry.pixels.isValid() && !frames.empty())
        {
            EXPECT_EQ(frames.front().size(), entry.pixels) << entry.asset.toStdString();
        }
        for (int column = 0; column < 5 && !frames.empty(); ++column)
        {
            const QImage& frame = frames[size_t(column * (int(frames.size()) - 1) / 4)];
            painter.drawImage(QPointF(column * 330 + (row % 2) * 165, (row / 2) * 310), frame.scaled(160, 300, Qt::KeepAspectRatio));
        }
        ++row;
    }
    painter.end();
    QDir().mkpath("artefacts");
    sheet.save("artefacts/animated-assets.png");
}

// The application keeps the frames at the resolution of its screens: the test's screen has one pixel per
// point, so a drum key (drawn at two) keeps every frame at half its width and height, and all of its frames.
TEST(GeneratedAssetsTest, OnScreensOfOnePixelPerPointTheFramesAreKeptAtHalfTheirSize)
{
    ASSERT_EQ(qGuiApp->devicePixelRatio(), 1.0);
    FrameSequence natural;
    FrameSequence shown;
    auto load = [&]() -> QCoro::Task<> {
        natural = co_await AnimatedImageModel::loadCodec(AnimatedImageModel::drumKeyAsset(0));
        shown = co_await AnimatedImageModel::loadForScreens(AnimatedImageModel::drumKeyAsset(0));
    };
    ASSERT_FALSE(tambrix::test::failureOf(load()).has_value());
    ASSERT_EQ(shown.size(), natural.size());
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front().size(), natural.front().size() / 2);
    EXPECT_EQ(shown.back().format(), natural.back().format());
}

} // namespace
