#include "AnimatedImageModel.h"

#include "SharedModels.h"
#include "utils/images/AnimatedImageError.h"
#include "utils/images/AnimatedWebPDecoder.h"
#include "utils/SignalOrGone.h"
#include "utils/WorkerPool.h"
#include "utils/images/AssetPath.h"
#include "utils/painters/AnimationImagePainter.h"
#include "widgets/courses/RewardFrames.h"
#include "widgets/playalong/StickAnimationWidget.h"

#include <QCoroFuture>
#include <QDebug>
#include <QCoroSignal>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QPointer>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <array>

namespace {

const std::array<const char*, AnimatedImageModel::drumKeyCount> keyNames = { "bronze", "silver", "gold" };

} // namespace

AnimatedImageModel::AnimatedImageModel(Decoder decoder, QObject* parent)
    : QObject(parent), decoder(decoder ? std::move(decoder) : Decoder(&AnimatedImageModel::loadForScreens))
{
}

AnimatedImageModel::~AnimatedImageModel() = default;

QString AnimatedImageModel::highwayTensionRodAsset(int n)
{
    return QStringLiteral("assets/images/highway/2.0x/tension-rod-%1.webp").arg(n);
}

QString AnimatedImageModel::courseTensionRodAsset(int n)
{
    return QStringLiteral("assets/images/courses/2.0x/tension-rod-%1.webp").arg(n);
}

QString AnimatedImageModel::drumKeyAsset(int position)
{
    return QStringLiteral("assets/images/courses/2.0x/drum-key-%1.webp").arg(QLatin1String(keyNames.at(size_t(position))));
}

QCoro::Task<> AnimatedImageModel::loadAnimatedModels()
{
    QPointer<AnimatedImageModel> alive(this);
    // One call loads at a time, so no position is decoded and appended twice.
    while (animatedLoading)
    {
        SignalOrGone ended(this, &AnimatedImageModel::animatedLoadEnded);
        co_await ended.wait();
        if (!alive)
            co_return;
    }
    animatedLoading = true;
    try
    {
        co_await loadMissingAnimated();
    }
    catch (...)
    {
        if (alive)
        {
            animatedLoading = false;
            emit animatedLoadEnded();
        }
        throw;
    }
    if (!alive)
        co_return;
    animatedLoading = false;
    emit animatedLoadEnded();
}

QCoro::Task<> AnimatedImageModel::loadMissingAnimated()
{
    // Each result is awaited into a named value: a co_await in a condition loses its task with this compiler.
    for (int n = 1; n <= highwayTensionRodCount; ++n)
    {
        const bool appended
            = co_await appendIfMissing(&AnimatedImageModel::highwayRods, size_t(n - 1), highwayTensionRodAsset(n));
        if (!appended)
            co_return;
    }
    for (int n = 1; n <= courseTensionRodCount; ++n)
    {
        const bool appended
            = co_await appendIfMissing(&AnimatedImageModel::courseRods, size_t(n - 1), courseTensionRodAsset(n));
        if (!appended)
            co_return;
    }
    for (int position = 0; position < drumKeyCount; ++position)
    {
        const bool appended
            = co_await appendIfMissing(&AnimatedImageModel::keys, size_t(position), drumKeyAsset(position));
        if (!appended)
            co_return;
    }
}

QCoro::Task<bool> AnimatedImageModel::appendIfMissing(
    std::vector<FrameSequence> AnimatedImageModel::*list, size_t position, QString asset)
{
    if ((this->*list).size() != position)
        co_return true;
    QPointer<AnimatedImageModel> alive(this);
    // The first frame only: shown until a view holds the whole sequence, so nothing blinks.
    FrameSequence frames = co_await decoder(asset, 1);
    if (!alive)
        co_return false;
    (this->*list).push_back(std::move(frames));
    co_return true;
}

QCoro::Task<> AnimatedImageModel::loadNoteHighwayAnimations()
{
    QPointer<AnimatedImageModel> alive(this);
    for (const HitImageInfo::Field& field : HitImageInfo::fields())
    {
        FrameSequence frames = co_await decoder(HitImageInfo::assetOf(field), allFrames);
        if (!alive)
            co_return;
        hits.*field.sequence = std::move(frames);
    }
}

void AnimatedImageModel::clearNoteHighway() { hits = HitImageInfo(); }

std::vector<FrameSequence>& AnimatedImageModel::keptFrames(Reward reward)
{
    switch (reward)
    {
    case Reward::highwayTensionRod: return highwayRods;
    case Reward::courseTensionRod: return courseRods;
    case Reward::drumKey: break;
    }
    return keys;
}

const std::vector<FrameSequence>& AnimatedImageModel::keptFrames(Reward reward) const
{
    return const_cast<AnimatedImageModel*>(this)->keptFrames(reward);
}

AnimatedImageModel::FramesHold AnimatedImageModel::holdFrames(Reward reward, int index)
{
    FramesHold hold;
    if (index < 0 || size_t(index) >= keptFrames(reward).size())
        return hold;
    Held& entry = held[{ reward, index }];
    hold.keeper = entry.keeper.lock();
    if (hold.keeper)
        return hold;
    hold.keeper = std::make_shared<FramesHold::Keeper>();
    entry.keeper = hold.keeper;
    if (!entry.decoding)
    {
        const QString asset = reward == Reward::highwayTensionRod ? highwayTensionRodAsset(index + 1)
            : reward == Reward::courseTensionRod                 ? courseTensionRodAsset(index + 1)
                                                                 : drumKeyAsset(index);
        decodeWhole(reward, index, asset); // nobody waits: the painters show the kept frames until it is done
    }
    return hold;
}

QCoro::Task<> AnimatedImageModel::decodeWhole(Reward reward, int index, QString asset)
{
    QPointer<AnimatedImageModel> alive(this);
    held[{ reward, index }].decoding = true;
    FrameSequence frames;
    try
    {
        frames = co_await decoder(asset, allFrames);
    }
    catch (const std::exception& error)
    {
        // The views go on with the kept frames.
        qWarning() << "The reward animation" << asset << "could not be decoded:" << error.what();
    }
    if (!alive)
        co_return;
    Held& entry = held[{ reward, index }];
    entry.decoding = false;
    if (frames.empty())
        co_return;
    // Its last frame stays once it has played, so a view whose animation has ended still shows that frame.
    std::vector<FrameSequence>& kept = keptFrames(reward);
    if (size_t(index) < kept.size() && kept[size_t(index)].size() < 2 && frames.size() > 1)
        kept[size_t(index)] = FrameSequence { frames.front(), frames.back() };
    // Nobody holds it any more (the view went while it was decoded): the frames go with this call.
    if (const auto keeper = entry.keeper.lock())
        keeper->whole = std::make_shared<const FrameSequence>(std::move(frames));
}

const FrameSequence* AnimatedImageModel::framesOf(Reward reward, int index) const
{
    const std::vector<FrameSequence>& kept = keptFrames(reward);
    if (index < 0 || size_t(index) >= kept.size())
        return nullptr;
    if (const auto entry = held.find({ reward, index }); entry != held.end())
        if (const auto keeper = entry->second.keeper.lock(); keeper && keeper->whole)
            return keeper->whole.get();
    return &kept[size_t(index)];
}

namespace {

// The animations are decoded one after another, all on one worker: a decode's freed canvas and bytes are
// then reused by the next one, where a decode on each thread of the global pool left its leftovers in that
// thread's own heap (megabytes each, resident for the program's life).
QThreadPool& decodingThread()
{
    static QThreadPool pool;
    static const bool oneThread = [] {
        pool.setMaxThreadCount(1);
        finishBeforeTheApplicationEnds([] { decodingThread().waitForDone(); });
        return true;
    }();
    static_cast<void>(oneThread);
    return pool;
}

QCoro::Task<FrameSequence> loadScaled(QString assetPath, double factor, int frameLimit)
{
    QFile file(AssetPath::resource(assetPath));
    if (!file.open(QIODevice::ReadOnly))
        throw AnimatedImageError(assetPath, QStringLiteral("no such asset"));
    const QByteArray bytes = file.readAll();
    // The worker decodes its own copy of the bytes. (A named future: g++ 12 mishandles temporaries in co_await.)
    QFuture<FrameSequence> work = QtConcurrent::run(&decodingThread(), &AnimatedWebPDecoder::decode, bytes, assetPath, factor, frameLimit);
    FrameSequence frames = co_await work;
    co_return frames;
}

} // namespace

QCoro::Task<FrameSequence> AnimatedImageModel::loadCodec(QString assetPath, int frameLimit)
{
    return loadScaled(std::move(assetPath), 1, frameLimit);
}

QCoro::Task<FrameSequence> AnimatedImageModel::loadForScreens(QString assetPath, int frameLimit)
{
    // The highest pixel ratio of the screens: a window moved to the sharpest one still draws sharp frames.
    const double screens = qGuiApp != nullptr ? qGuiApp->devicePixelRatio() : assetPixelRatio;
    return loadScaled(std::move(assetPath), std::min(1.0, screens / assetPixelRatio), frameLimit);
}

void AnimatedImageModel::installFrameHooks()
{
    RewardFrames::tensionRods() = [](int sequence) -> const RewardFrames::Frames* {
        const AnimatedImageModel* model = SharedModels::find<AnimatedImageModel>();
        return model != nullptr ? model->framesOf(Reward::courseTensionRod, sequence) : nullptr;
    };
    RewardFrames::drumKeys() = [](int sequence) -> const RewardFrames::Frames* {
        const AnimatedImageModel* model = SharedModels::find<AnimatedImageModel>();
        return model != nullptr ? model->framesOf(Reward::drumKey, sequence) : nullptr;
    };
    StickAnimationWidget::setFrameSource([](const QString& asset) -> std::span<const QImage> {
        const AnimatedImageModel* model = SharedModels::find<AnimatedImageModel>();
        const FrameSequence* frames = model != nullptr ? model->hitImages().sequenceOf(asset) : nullptr;
        return frames != nullptr ? std::span<const QImage>(*frames) : std::span<const QImage>();
    });
    StickAnimationWidget::setFramePainter(
        [](QPainter& painter, std::span<const QImage> frames, double value, QRectF box) {
            painter.save();
            painter.translate(box.topLeft());
            AnimationImagePainter(value, frames, box.height(), box.width(), StickAnimationWidget::frameCount)
                .paint(painter, box.size());
            painter.restore();
        });
}
