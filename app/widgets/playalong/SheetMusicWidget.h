#pragma once

#include "SheetMusicTimeline.h"
#include "models/enums/DrumKitItemType.h"
#include "utils/painters/SheetMusicIndex.h"
#include "utils/painters/SheetMusicInputs.h"

#include <QImage>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class DurationTarget;
class PlayAlongModel;
class PlayAlongWidget;
class PlaybackModel;
class Tween;

// The notation panel of a run: a white card with the song's drum notation in rows of bars that follows the
// playback row by row (a row change glides over 200 ms), the count-in number above it and a dynamics meter
// per drum at the staff's right end while an input is connected. While the run is paused the card can be
// dragged up and down to look at other rows. Rebuilt on every frame of the run; reads the run's models
// without subscribing to them.
class SheetMusicWidget : public QWidget
{
    Q_OBJECT
    // "X Y": the middle of the cursor in this view, as the last frame placed it.
    Q_PROPERTY(QString cursorPlace READ cursorPlace)
public:
    static constexpr int pageTurnMs = 200;
    static constexpr int marginLeft = 32;
    static constexpr int marginTop = 88;
    static constexpr int marginRight = 32;
    static constexpr int marginBottom = 50;

    struct Models
    {
        PlayAlongModel* run = nullptr;
        DurationTarget* duration = nullptr;
        PlaybackModel* playback = nullptr;
    };
    // What the run hands the view each frame.
    struct Frame
    {
        double songTime = 0;
        std::optional<int> countdownNumber; // the count-in click from 1; none outside the count-in
        bool clockRunning = false;
    };
    using FrameSource = std::function<Frame()>;

    // One dynamics meter at the staff's end: the drum it serves and its height in line spaces.
    struct Meter
    {
        int note = 0;
        DrumKitItemType drumType = DrumKitItemType::snare;
        double line = 0; // its top is (line + 1) × 10 below the meter column's top
        bool pedalHiHatOnly = false;
    };
    static const std::vector<Meter>& meters();

    SheetMusicWidget(Models models, FrameSource frame, QWidget* parent = nullptr);
    // The view of a playing area's sheet-music slot.
    explicit SheetMusicWidget(PlayAlongWidget& area);
    ~SheetMusicWidget() override;

    // Works out rows, bars and beats for the current frame and repaints.
    void rebuild();

    const Models& runModels() const { return models; }
    bool hasLayout() const { return layoutShown; }
    // While the user has dragged to other rows, free hits do not flash the meters.
    bool freeHitsIgnored() const { return drag.applied != 0; }
    const SheetMusicInputs& painterInputs() const { return inputs; }
    SheetMusicTimeline::Columns columns() const { return currentColumns; }
    QRectF cardRect() const;
    QString cursorPlace() const;
    int shownRow() const { return storedShownRow; }
    int targetRow() const { return currentTargetRow; }
    double dragOffset() const { return drag.offset; }
    Tween& pageTurn() const { return *pageTurnAnimation; }
    const std::vector<QWidget*>& meterWidgets() const { return meterViews; }

signals:
    void freeHitsIgnoredChanged(bool ignored);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    struct Drag
    {
        std::optional<double> lastY;
        bool active = false;
        double offset = 0;
        int applied = 0;
    };

    // What the notation's picture is drawn from: everything of a frame but the cursor.
    struct NotationLook
    {
        const void* index = nullptr;
        size_t hits = 0;
        const void* items = nullptr;
        size_t itemCount = 0;
        const void* signatures = nullptr;
        size_t signatureCount = 0;
        const void* tempos = nullptr;
        size_t tempoCount = 0;
        const void* bars = nullptr;
        size_t barCount = 0;
        int barsPerRow = 0;
        int shownRow = 0;
        int targetRow = 0;
        std::optional<double> rowAnimation;
        int dragOffset = 0;
        int loopColumn = 0;
        bool waitMode = false;
        bool jazzCourse = false;
        QString languageCode;
        double devicePixelRatio = 1;
        const void* texts = nullptr;
        int mode = 0;
        const void* replayStretch = nullptr;
        size_t replayCount = 0;
        double replayNow = 0; // the judgement colours follow the time only while a stretch is replayed
        std::optional<std::pair<double, double>> section;
        bool guidedPractice = false;
        std::optional<double> raisedTempo;
        QRectF card;
        double scale = 1;
        bool dark = false;
        std::optional<int> countdownNumber;
        bool operator==(const NotationLook&) const = default;
    };
    NotationLook notationLook() const;
    // The cursor's strip in this view's coordinates: its exact bounds, and the pixels its paint touches (of
    // the bounds the last frame placed).
    QRectF cursorBoundsInView() const;
    QRect cursorArea() const;
    // The notation of the current look, drawn again only when the look has changed.
    const QImage& notationPicture(const QRectF& card);
    void refreshLayoutIndex();
    void updateRows(SheetMusicTimeline::Position& position, bool playing, bool pausedOrCountIn, bool guided);
    void resetDrag();
    void setAppliedDrag(int offset);
    void placeMeters();
    QWidget* buildMeter(const Meter& meter);
    void refreshMeters();
    bool paused() const;
    bool guided() const;

    Models models;
    FrameSource frameSource;
    Frame frame;
    SheetMusicInputs inputs;
    SheetMusicIndex index;
    std::vector<TimeSignature> signatures;
    std::vector<Midi> markers;
    const SheetMusicItem* indexedItems = nullptr;
    size_t indexedCount = 0;
    bool layoutShown = false;

    SheetMusicTimeline::Columns currentColumns;
    std::optional<int> previousColumns;
    int storedShownRow = 0;
    int currentTargetRow = 0;
    Tween* pageTurnAnimation = nullptr;
    Drag drag;

    QImage notation;
    std::optional<NotationLook> notationDrawn; // the look the picture shows
    std::optional<NotationLook> lookShown;     // the look of the last frame asked for
    QRect cursorShown;
    QRectF cursorPlaced; // the cursor's exact bounds in the last frame

    std::vector<QWidget*> meterViews;
    bool metersShown = false;
};
