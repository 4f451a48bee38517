/*
 * Draws a chapter's preview button and runs its download and playback. The button keeps no playing
 * state of its own: look() compares the chapter's id with the loading and playing indexes of the
 * shared SampleModel, whose changed signal repaints it. press() moves that model from loading to
 * playing, or back to rest on failure, while CoursePageHooks fetches, sends, plays and stops the
 * sound. Text and icon both follow from look().
 */
#include "ChapterSongPreview.h"

#include "models/provider/SampleModel.h"
#include "screens/courses/CoursePageHooks.h"
#include "screens/playalong/PlayAlongPresenter.h"
#include "utils/Scheduler.h"
#include "utils/SchedulerDelay.h"
#include "utils/images/AssetPath.h"
#include "utils/painters/TabularFigures.h"
#include "utils/styles/Theme.h"
#include "widgets/TambrixToast.h"

#include <QDebug>
#include <QMouseEvent>
#include <QPainter>

namespace {

QFont textFont()
{
    return Theme::text(Theme::TextRole::bodyMedium).heavier().font();
}

} // namespace

ChapterSongPreview::ChapterSongPreview(Chapter shown, SampleModel& model, QWidget* parent)
    : QWidget(parent), chapter(std::move(shown)), samples(&model)
{
    setObjectName(QStringLiteral("ChapterSongPreview"));
    setCursor(Qt::PointingHandCursor);
    connect(&model, &SampleModel::changed, this, qOverload<>(&QWidget::update));
}

void ChapterSongPreview::setChapter(Chapter shown)
{
    chapter = std::move(shown);
    update();
}

ChapterSongPreview::Look ChapterSongPreview::look() const
{
    if (!samples)
        return Look::idle;
    // Loading is tested first, so it wins if both indexes name this chapter.
    if (samples->loadingIndex() == chapter.id)
        return Look::loading;
    if (samples->playingIndex() == chapter.id)
        return Look::playing;
    return Look::idle;
}

QString ChapterSongPreview::shownText() const
{
    switch (look())
    {
    case Look::loading: return localizations().loadingTitle();
    case Look::playing: return samples->timeRemainingFormatted();
    case Look::idle: break;
    }
    return localizations().previewTitle();
}

// A press during any loading is ignored. During playback it stops the song; if that song was
// another chapter's, it goes on to load this one.
QCoro::Task<> ChapterSongPreview::press()
{
    // The button or the model may be destroyed during the awaits below, so both are held weakly
    // and tested again afterwards.
    QPointer<ChapterSongPreview> self(this);
    QPointer<SampleModel> model = samples;
    if (!model || model->loadingIndex())
        co_return;
    CoursePageHooks& hooks = CoursePageHooks::shared();
    if (model->playingIndex())
    {
        // Compared before endPlaying(), which may change the index.
        const bool mine = model->playingIndex() == chapter.id;
        hooks.stopSong();
        model->endPlaying(true);
        if (mine)
            co_return;
    }
    // A copy, because setChapter() may swap the chapter during the download; the later checks must
    // use the id that started the loading.
    const int id = chapter.id;
    model->startLoading(id);
    QByteArray preview;
    try
    {
        QString path = PlayAlongPresenter::songPath(chapter);
        preview = co_await hooks.previewFile(std::move(path));
    }
    catch (const std::exception& error)
    {
        // A failed download ends the loading too, so that no preview button stays blocked.
        qWarning() << "Preview not downloaded:" << error.what();
        if (model && model->loadingIndex() == id)
            model->endPlaying(true);
        if (self)
            TambrixToast::showToast(self, self->localizations().downloadPreviewError());
        co_return;
    }
    // The limit itself is refused: 1000 bytes fail, 1001 pass.
    if (preview.size() <= shortestPreviewBytes)
    {
        if (model)
            model->endPlaying(true);
        if (self)
            TambrixToast::showToast(self, self->localizations().downloadPreviewError());
        co_return;
    }
    hooks.sendPreview(preview);
    co_await SchedulerDelay { Scheduler::shared(), std::chrono::milliseconds(startDelayMs) };
    // Somebody may have ended the preview meanwhile.
    if (!model || model->loadingIndex() != id)
        co_return;
    CoursePageHooks::shared().playSong();
    model->startPlaying(id);
}

void ChapterSongPreview::mouseReleaseEvent(QMouseEvent* event)
{
    // Releasing outside the button cancels the press.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        press();
}

void ChapterSongPreview::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const Look shown = look();
    // The remaining time counts down in tabular figures, so the button does not shift every second.
    const TabularFigures figures(textFont());
    const QString text = shownText();
    const qreal textWidth = figures.width(text);
    // Icon, gap and text are centred as one block: with a text 62 wide, 18 + 8 + 62 = 88, so in a
    // width of 168 it starts at x = 40.
    const qreal total = iconSize + 8 + textWidth;
    qreal x = (width() - total) / 2;
    const qreal y = (height() - iconSize) / 2.0;
    if (shown == Look::loading)
    {
        // An orange ring with a gap, standing in for the spinner's frame.
        painter.setPen(QPen(Theme::orange, 2, Qt::SolidLine, Qt::RoundCap));
        // Angles are in sixteenths of a degree. The arc starts at twelve o'clock and runs 270
        // degrees clockwise, leaving the upper left quarter open; the inset of 2 keeps the stroke
        // inside the icon's square.
        painter.drawArc(QRectF(x + 2, y + 2, iconSize - 4, iconSize - 4), 90 * 16, -270 * 16);
    }
    else
    {
        const QString name = shown == Look::playing ? QStringLiteral("pause") : QStringLiteral("play");
        const QPixmap icon = AssetPath::pixmap(QStringLiteral("assets/images/courses/") + name + QStringLiteral("-button.png"), devicePixelRatioF());
        painter.drawPixmap(QRectF(x, y, iconSize, iconSize), icon, QRectF(QPointF(0, 0), icon.size()));
    }
    x += iconSize + 8;
    painter.setPen(Theme::orange);
    figures.draw(painter, QRectF(x, 0, textWidth + 2, height()), text, Qt::AlignLeft);
}
