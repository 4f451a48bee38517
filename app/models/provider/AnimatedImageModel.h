#pragma once

#include "models/classes/FrameSequence.h"
#include "models/classes/HitImageInfo.h"

#include <QCoroTask>
#include <QObject>
#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <vector>

// The decoded frame animations the application shows: the tension rods of the run summary and of the courses
// and the three drum keys, and the virtual kit's stick and foot animations, loaded before each run and
// dropped after it. Of a reward animation only its first frame is decoded when the root is first built (and
// its last one once it has played): a view about to play one holds its whole sequence, decoded then, and the
// frames go when the last holder lets go. Its users read it when they paint; it sends no change notices.
// Every frame is decoded off the UI thread, so painting is one image draw.
class AnimatedImageModel : public QObject
{
    Q_OBJECT
public:
    // Decodes the frames of one asset, all of them or the first `frameLimit`; fails naming the asset when it
    // is missing or undecodable.
    using Decoder = std::function<QCoro::Task<FrameSequence>(QString assetPath, int frameLimit)>;
    static constexpr int allFrames = 0;

    enum class Reward
    {
        highwayTensionRod,
        courseTensionRod,
        drumKey,
    };

    // Keeps one reward animation's whole sequence decoded while it lives; copies share it.
    class FramesHold
    {
    public:
        FramesHold() = default;
        bool holds() const { return keeper != nullptr; }
        // Lets go at once (the animation has ended); the model keeps its first and last frames.
        void release() { keeper.reset(); }

    private:
        friend class AnimatedImageModel;
        struct Keeper
        {
            std::shared_ptr<const FrameSequence> whole;
        };
        std::shared_ptr<Keeper> keeper;
    };

    static constexpr int highwayTensionRodCount = 4;
    static constexpr int courseTensionRodCount = 8;
    static constexpr int drumKeyCount = 3;

    // No decoder: the assets are decoded with loadForScreens.
    explicit AnimatedImageModel(Decoder decoder = {}, QObject* parent = nullptr);
    ~AnimatedImageModel() override;

    // The frames kept of each reward animation while nobody holds it: its first frame, and its last one
    // once it has been decoded whole.
    const std::vector<FrameSequence>& highwayTensionRods() const { return highwayRods; }
    const std::vector<FrameSequence>& courseTensionRods() const { return courseRods; }
    const std::vector<FrameSequence>& drumKeys() const { return keys; }

    // For a view about to play the animation: decodes its whole sequence on the worker unless another hold
    // has it already. An animation not loaded yet gives an empty hold.
    FramesHold holdFrames(Reward reward, int index);
    // What a painter draws of it now: the whole sequence while held and decoded, else the kept frames; none
    // when not loaded.
    const FrameSequence* framesOf(Reward reward, int index) const;
    const HitImageInfo& hitImages() const { return hits; }

    // The assets, rod n counted from 1 and the keys in the order bronze, silver, gold.
    static QString highwayTensionRodAsset(int n);
    static QString courseTensionRodAsset(int n);
    static QString drumKeyAsset(int position);

    // Appends each missing rod and key sequence once, in order. A call made while another is loading waits for
    // it and then loads only what is still missing; after a failure the lists keep what was loaded, so the
    // next call resumes at the asset that failed.
    QCoro::Task<> loadAnimatedModels();
    // Decodes the nine stick and foot animations in their table's order, replacing each field. A failure ends
    // it; the sequences decoded before stay.
    QCoro::Task<> loadNoteHighwayAnimations();
    void clearNoteHighway();

    // Every frame of one asset of the application's resources, decoded on a worker thread.
    static QCoro::Task<FrameSequence> loadCodec(QString assetPath, int frameLimit = allFrames);
    // The same frames at the resolution of the sharpest screen: the assets are drawn for two pixels per
    // point, so on screens of one pixel per point each frame is kept at half its width and height (a quarter
    // of the memory), which draws the same into its box.
    static QCoro::Task<FrameSequence> loadForScreens(QString assetPath, int frameLimit = allFrames);
    static constexpr double assetPixelRatio = 2.0;

    // Points the kit's stick animation and the courses' reward views at the process's model.
    static void installFrameHooks();

signals:
    // Internal: the running loadAnimatedModels call has ended (waiting calls go on).
    void animatedLoadEnded();

private:
    struct Held
    {
        std::weak_ptr<FramesHold::Keeper> keeper;
        bool decoding = false;
    };

    std::vector<FrameSequence>& keptFrames(Reward reward);
    const std::vector<FrameSequence>& keptFrames(Reward reward) const;
    QCoro::Task<> decodeWhole(Reward reward, int index, QString asset);
    QCoro::Task<> loadMissingAnimated();
    QCoro::Task<bool> appendIfMissing(std::vector<FrameSequence> AnimatedImageModel::*list, size_t position, QString asset);

    Decoder decoder;
    std::vector<FrameSequence> highwayRods;
    std::vector<FrameSequence> courseRods;
    std::vector<FrameSequence> keys;
    HitImageInfo hits;
    std::map<std::pair<Reward, int>, Held> held;
    bool animatedLoading = false;
};
