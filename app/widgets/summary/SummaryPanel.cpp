/*
 * Builds a rounded card from a header row and a body box that clips its content, with one tween
 * driving the box's height. A header tap flips the open state, redraws the chevron and calls the
 * expand callback; the card picks no height itself, so its owner answers with setBodyHeight().
 * Tween steps resize the box, and the resize events filtered here lay the content out again at its
 * full height.
 */
#include "SummaryPanel.h"

#include "SummaryPanelStyle.h"

#include "utils/images/AssetPath.h"
#include "utils/images/TintedImage.h"
#include "utils/styles/Theme.h"
#include "widgets/animation/Tween.h"
#include "widgets/elements/ImageButton.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>
#include <QVBoxLayout>

// The header row: a tap anywhere on it toggles an expandable card.
class SummaryPanel::Header : public QWidget
{
public:
    explicit Header(SummaryPanel* owner) : QWidget(owner), owner(owner) {}

protected:
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        // A press that is dragged off the header and released outside does not count as a tap.
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            owner->tapHeader();
    }

private:
    SummaryPanel* owner;
};

// The open flag comes from expandable(), which reads options, so options must stay declared before
// open in the class. A filled onExpand gives a closed card with side padding 16 and radius 10, an
// empty one an open card with 24 and 20.
SummaryPanel::SummaryPanel(Options given, QWidget* parent)
    : QWidget(parent), options(std::move(given)), open(!expandable()), header(new Header(this)), heightAnimation(new Tween(animationMs, this))
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(sidePadding(), headerPadding, sidePadding(), headerPadding);
    row->setSpacing(0);
    auto* title = new QLabel(options.title, header);
    title->setObjectName(QStringLiteral("panelTitle"));
    const TextStyle titleStyle = Theme::text(Theme::TextRole::titleMedium);
    title->setFont(titleStyle.font());
    title->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(SummaryPanelStyle::titleColour.name()));
    row->addWidget(title);
    if (!expandable() && options.showInfo)
    {
        row->addSpacing(10);
        info = new ImageButton(SummaryPanelStyle::infoImage, QSize(20, 20), header);
        info->setObjectName(QStringLiteral("infoButton"));
        connect(info, &QAbstractButton::clicked, this, [this] {
            if (options.onInfo)
                options.onInfo(info, options.infoTitle, options.infoDescription);
        });
        row->addWidget(info);
    }
    row->addStretch(1);
    trailing = new QHBoxLayout;
    trailing->setContentsMargins(0, 0, 0, 0);
    row->addLayout(trailing);
    if (expandable())
    {
        header->setCursor(Qt::PointingHandCursor);
        row->addSpacing(10);
        chevron = new QLabel(header);
        chevron->setObjectName(QStringLiteral("chevron"));
        row->addWidget(chevron);
    }
    column->addWidget(header);

    bodyBox = new QWidget(this);
    bodyBox->setObjectName(QStringLiteral("panelBody"));
    // Even an always-open card starts with a box of height 0, so nothing of the body shows until
    // the owner calls setBodyHeight().
    bodyBox->setFixedHeight(0);
    bodyBox->setProperty("revealsPart", true); // it opens over its content
    column->addWidget(bodyBox);
    connect(heightAnimation, &Tween::valueChanged, this, [this](double t) {
        bodyBox->setFixedHeight(qRound(fromHeight + (targetHeight - fromHeight) * t));
    });
    bodyBox->installEventFilter(this);
    refreshChevron();
}

void SummaryPanel::refreshChevron()
{
    if (chevron == nullptr)
        return;
    // The chevron is drawn white for the run page; on the pale card it takes the title's colour.
    const QPixmap picture = TintedImage::tinted(AssetPath::pixmap(SummaryPanelStyle::chevronImage, devicePixelRatioF()),
        SummaryPanelStyle::titleColour);
    chevron->setPixmap(picture.transformed(QTransform().rotate(chevronAngle())));
}

void SummaryPanel::tapHeader()
{
    if (!expandable())
        return;
    // Flipped before the signal and the callback, so that both find the new state in expanded().
    open = !open;
    refreshChevron();
    emit toggled(open);
    options.onExpand();
}

bool SummaryPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == bodyBox && event->type() == QEvent::Resize)
        layoutBody();
    return QWidget::eventFilter(watched, event);
}

void SummaryPanel::setTrailing(QWidget* widget)
{
    trailing->addWidget(widget);
}

void SummaryPanel::setBody(QWidget* body)
{
    content = body;
    // setParent() hides the widget, hence the show() after it. The box now owns the body and, as
    // its parent, clips it.
    body->setParent(bodyBox);
    body->show();
    layoutBody();
}

void SummaryPanel::setBodyHeight(int height, bool animate)
{
    // A height already reached or already being animated to is ignored, so repeated calls do not
    // restart a running animation.
    if (height == targetHeight && (heightAnimation->isRunning() || bodyBox->height() == height))
        return;
    // Starting from the current height lets a reversal go on without a jump: on the way from 0 to
    // 162, t = 0.5 shows 81, and a close then runs from 81 to 0. Both ends are set before the
    // tween's value, because the valueChanged handler reads them.
    fromHeight = bodyBox->height();
    targetHeight = height;
    if (!animate)
    {
        heightAnimation->setValue(1);
        bodyBox->setFixedHeight(height);
        return;
    }
    heightAnimation->setValue(0);
    heightAnimation->forward();
}

int SummaryPanel::bodyHeight() const { return bodyBox->height(); }

void SummaryPanel::layoutBody()
{
    // The content takes the box's width but keeps its own height, so a half-open box shows its top
    // part. A pointer left null by a deleted body is skipped.
    if (content != nullptr)
        content->setGeometry(0, 0, bodyBox->width(), std::max(content->sizeHint().height(), content->minimumHeight()));
}

void SummaryPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath card;
    card.addRoundedRect(QRectF(rect()), radius(), radius());
    painter.fillPath(card, SummaryPanelStyle::cardColour);
}
