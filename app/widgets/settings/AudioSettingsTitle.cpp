/*
 * Lays out a section heading as one button made of a text label and a painted icon, and opens the
 * section's explanation in a dialog route when clicked. Both children let the mouse through, so a
 * press on either reaches the button. The heading text is written in refresh, while the bubble
 * looks its texts up anew at each opening. The bubble is placed from the icon's position at that
 * moment.
 */
#include "AudioSettingsTitle.h"

#include "utils/LocalizationHelperStateless.h"
#include "utils/LocalizationRefresh.h"
#include "utils/navigation/DismissibleDialogRoute.h"
#include "utils/navigation/Navigator.h"
#include "utils/styles/Theme.h"
#include "widgets/dialogs/TutorialDialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>

namespace {

// A small circled "i".
class InfoIcon : public QWidget
{
public:
    explicit InfoIcon(QWidget* parent) : QWidget(parent)
    {
        setFixedSize(AudioSettingsTitle::iconSize, AudioSettingsTitle::iconSize);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setObjectName(QStringLiteral("infoIcon"));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QColor ink = Theme::text(Theme::TextRole::titleMedium).color;
        // The inset of 1 leaves room for the outer half of the 1.5 wide pen, which would otherwise
        // be cut at the widget's edge.
        const QRectF box = QRectF(rect()).adjusted(1, 1, -1, -1);
        painter.setPen(QPen(ink, 1.5));
        painter.drawEllipse(box);
        // The drawing is laid out on a grid of 16 units. At the icon size of 18 the box is 16 wide
        // and u is 1: the dot's centre lies 4.5 below the top and the stem runs from 7 to 13.
        const qreal u = box.width() / 16;
        painter.setPen(Qt::NoPen);
        painter.setBrush(ink);
        painter.drawEllipse(QPointF(box.center().x(), box.top() + 4.5 * u), 1.2 * u, 1.2 * u);
        painter.drawRoundedRect(QRectF(box.center().x() - 1.1 * u, box.top() + 7 * u, 2.2 * u, 6 * u), u, u);
    }
};

} // namespace

AudioSettingsTitle::AudioSettingsTitle(AudioSettingsItem item, QWidget* parent) : QAbstractButton(parent), shownItem(item)
{
    setObjectName(QStringLiteral("audioSettingsTitle%1").arg(int(item)));
    setCursor(Qt::PointingHandCursor);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    title = new QLabel(this);
    title->setFont(Theme::text(Theme::TextRole::titleMedium).font());
    title->setTextFormat(Qt::PlainText);
    title->setAttribute(Qt::WA_TransparentForMouseEvents);
    row->addWidget(title);
    icon = new InfoIcon(this);
    row->addWidget(icon, 0, Qt::AlignVCenter);
    row->addStretch(1);
    connect(this, &QAbstractButton::clicked, this, [this] { showTooltip(); });
    LocalizationRefresh::install(this, [this] { refresh(); });
}

void AudioSettingsTitle::refresh()
{
    title->setText(AudioSettingsItemContent::title(shownItem, LocalizationHelperStateless::localizations(this)));
}

// The width comes from the row layout; only the height is fixed.
QSize AudioSettingsTitle::sizeHint() const { return { QAbstractButton::sizeHint().width(), 28 }; }

// QAbstractButton leaves this pure virtual, so it has to exist; the label and the icon paint
// themselves.
void AudioSettingsTitle::paintEvent(QPaintEvent*) {}

QCoro::Task<> AudioSettingsTitle::showTooltip()
{
    // Without a root navigator there is nothing to measure against, so the task ends with no
    // bubble.
    Navigator* root = Navigator::rootOf(this);
    if (root == nullptr)
        co_return;
    const AppLocalizations& texts = LocalizationHelperStateless::localizations(this);
    const QPoint at = icon->mapTo(root, QPoint(0, 0));
    auto* bubble = new TutorialDialog({ .title = AudioSettingsItemContent::title(shownItem, texts),
                                        .text = AudioSettingsItemContent::description(shownItem, texts),
                                        .isLast = true,
                                        .arrowOffset = double(at.x() - 5),
                                        .arrow = TutorialPlacement::Arrow::up,
                                        .buttonLabel = texts.doneTitle() });
    bubble->setObjectName(QStringLiteral("audioSettingsTooltip"));
    DismissibleDialogRoute::Options options;
    // With the icon at (120, 200) the arrow offset is 115 and the top is 176; on a stage 800 high
    // the bubble's area is then 624 high. A top beyond the stage gives height 0, not a negative
    // one.
    const int top = at.y() - 24;
    options.placement = [top](const QRect& stage) {
        return QRect(stage.left(), stage.top() + top, std::min(375, stage.width()), std::max(stage.height() - top, 0));
    };
    co_await DismissibleDialogRoute::show(this, bubble, options);
}
