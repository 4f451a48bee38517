#pragma once

#include <QImage>
#include <QObject>
#include <QSize>
#include <QString>

struct mpv_handle;
struct mpv_render_context;
struct MpvLibrary;

// One video player: the libmpv core with its software renderer, so frames land in our own images and the
// widget draws them like any picture. It plays one clip, repeats it endlessly and has no window, key bindings,
// scripts, user configuration or downloader of its own. All calls on the main thread.
class MpvPlayer : public QObject
{
    Q_OBJECT

public:
    enum class Fit
    {
        contain, // fitted inside, on black
        cover,   // fills the area, cropping what overflows
    };

    explicit MpvPlayer(QObject* parent = nullptr);
    ~MpvPlayer() override;

    // False when the core could not be created; every call then does nothing.
    bool isValid() const { return handle != nullptr && renderer != nullptr; }

    // Starts playing the clip ("asset://" for our own resources, or an address of the network).
    void open(const QString& address);
    void setPaused(bool paused);
    bool isPaused() const { return paused; }

    // Draws the current picture into the image (RGB32, its own size, fitted inside); false when there is none.
    bool render(QImage& image);

    // The clip's picture size once known (empty before).
    QSize videoSize() const { return pictureSize; }

    // Times the clip has started: the first time and after each repeat.
    int startCount() const { return starts; }
    bool hasFailed() const { return failed; }

    // Players alive in the process (the pages release theirs a turn after they go).
    static int liveCount();

signals:
    void frameReady();
    void started();
    void videoSizeChanged();
    void failedToPlay();

private:
    void readEvents();
    void rendererUpdated();

    const MpvLibrary* mpv = nullptr;
    mpv_handle* handle = nullptr;
    mpv_render_context* renderer = nullptr;
    QString address;
    QSize pictureSize { 0, 0 };
    bool paused = false;
    bool failed = false;
    int starts = 0;
};
