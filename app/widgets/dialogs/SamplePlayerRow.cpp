/*
 * Shows the position and remaining time of a shared sample model. The model's changed signal leads
 * to refresh(), which stores the time text, swaps the two buttons and schedules a repaint of the
 * track and the time. Those two widgets keep a reference to the row and read progress() and
 * remainingText() back while painting. Taps only go out through the given callback; the row itself
 * does not change the model.
 */
#include "SamplePlayerRow.h"

#include "models/provider/SampleModel.h"
#include "utils/painters/SampleTrackImage.h"
#include "utils/styles/Theme.h"
#include "widgets/elements/ImageButton.h"

#include <QHBoxLayout>
#include <QPainter>

#include <algorithm>

namespace {

// The bar: a white ground with the preview's track 8 points high.
class PreviewTrack : public QWidget
{
public:
    explicit PreviewTrack(const SamplePlayerRow& row) : row(row) { setFixedHeight(20); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF box(rect());
        const SampleTrackImage shape;
        const QRectF track = shape.getPreferredRect(box, 8);
        // The point marks where the played part ends: on a track from x = 10 to x = 110, a
        // progress of 0.25 gives 10 + 100 * 0.25 = 35.
        shape.paint(painter, box, QPointF(track.left() + track.width() * row.progress(), box.center().y()), 8);
    }

private:
    const SamplePlayerRow& row;
};

// A text whose characters stand in cells as wide as the widest digit, so a count-down does not jitter.
class TabularTime : public QWidget
{
public:
    explicit TabularTime(const SamplePlayerRow& row) : row(row)
    {
        style = Theme::text(Theme::TextRole::bodyLarge).heavier();
        // Six cells hold exactly the "-00:00" that refresh() falls back to.
        setFixedSize(cell() * 6, QFontMetrics(style.font()).height());
        setObjectName(QStringLiteral("remainingTime"));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setFont(style.font());
        painter.setPen(style.color);
        const QString text = row.remainingText();
        const int w = cell();
        // The text is aligned right. With cells 9 wide the widget is 54 wide, so five characters
        // start at 54 - 45 = 9 and the last digits keep their place when the text gets shorter.
        int x = width() - w * int(text.size());
        for (const QChar c : text)
        {
            painter.drawText(QRect(x, 0, w, height()), Qt::AlignCenter, QString(c));
            x += w;
        }
    }

private:
    int cell() const
    {
        const QFontMetrics metrics(style.font());
        int widest = 0;
        for (char digit = '0'; digit <= '9'; ++digit)
            widest = std::max(widest, metrics.horizontalAdvance(QLatin1Char(digit)));
        return widest;
    }

    const SamplePlayerRow& row;
    TextStyle style;
};

} // namespace

SamplePlayerRow::SamplePlayerRow(SampleModel* sampleModel, std::function<void()> onTap, QWidget* parent)
    : QWidget(parent), model(sampleModel)
{
    setObjectName(QStringLiteral("samplePlayerRow"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    play = new ImageButton(QStringLiteral("assets/images/courses/play-button.png"), QSize(32, 32), this);
    play->setObjectName(QStringLiteral("playButton"));
    pause = new ImageButton(QStringLiteral("assets/images/courses/pause-button.png"), QSize(32, 32), this);
    pause->setObjectName(QStringLiteral("pauseButton"));
    // The callback is called without a test, so the row must be given one that is not empty.
    connect(play, &QAbstractButton::clicked, this, [onTap] { onTap(); });
    connect(pause, &QAbstractButton::clicked, this, [onTap] { onTap(); });
    row->addWidget(play);
    row->addWidget(pause);
    row->addSpacing(8);
    track = new PreviewTrack(*this);
    row->addWidget(track, 1);
    row->addSpacing(16);
    time = new TabularTime(*this);
    row->addWidget(time);
    if (model != nullptr)
        connect(model, &SampleModel::changed, this, &SamplePlayerRow::refresh);
    refresh();
}

double SamplePlayerRow::progress() const
{
    // Written as a negated comparison so that a zero, negative or not-a-number duration ends here
    // and is never divided by.
    if (model.isNull() || !(model->duration() > 0))
        return 0;
    // A time past the end counts as 1, so the track is not overfilled: 21 of 20 seconds gives 1.05
    // and is cut to 1.
    return std::clamp(model->time() / model->duration(), 0.0, 1.0);
}

bool SamplePlayerRow::showsPause() const { return !model.isNull() && model->playingIndex().has_value(); }

ImageButton* SamplePlayerRow::playButton() const { return showsPause() ? pause : play; }

void SamplePlayerRow::refresh()
{
    remaining = model.isNull() ? QStringLiteral("-00:00") : model->timeRemainingFormatted();
    play->setVisible(!showsPause());
    pause->setVisible(showsPause());
    track->update();
    time->update();
}
