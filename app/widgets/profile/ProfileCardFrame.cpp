/*
 * Draws a rounded white card with a title and icon rows, and swaps all of its content for a
 * spinner while loading. The owner adds rows with addRow() and fills them through the returned
 * pointers. An action given to setOnTap() makes the whole card clickable and shows a chevron; taps
 * are ignored while the card is loading.
 */
#include "ProfileCardFrame.h"

#include "ProfileCardRow.h"
#include "utils/images/AssetPath.h"
#include "utils/images/TintedImage.h"
#include "utils/styles/Theme.h"
#include "widgets/elements/TambrixProgressIndicator.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>

// main has to be initialised before titleText and chevron, which take it as their parent; the
// order of the member declarations decides this, not the order of this list.
ProfileCardFrame::ProfileCardFrame(QWidget* parent)
    : QWidget(parent), main(new QWidget(this)), titleText(new QLabel(main)), chevron(new QLabel(main)),
      indicator(new TambrixProgressIndicator(24, TambrixProgressIndicator::Brightness::light))
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(inset, inset, inset, inset);
    outer->setSpacing(0);
    indicator->setParent(this);
    indicator->setObjectName(QStringLiteral("profileCardSpinner"));
    indicator->hide();
    outer->addWidget(indicator, 0, Qt::AlignCenter);
    outer->addWidget(main);

    body = new QVBoxLayout(main);
    body->setContentsMargins(0, 0, 0, 0);
    body->setSpacing(0);
    auto* titleRow = new QHBoxLayout;
    titleRow->setContentsMargins(0, 0, 0, 6);
    titleText->setObjectName(QStringLiteral("profileCardTitle"));
    titleText->setFont(Theme::text(Theme::TextRole::titleMedium).font());
    titleText->setTextFormat(Qt::PlainText);
    titleRow->addWidget(titleText, 1);
    chevron->setObjectName(QStringLiteral("profileCardChevron"));
    const QPixmap up = AssetPath::pixmap(chevronAsset, devicePixelRatioF());
    // If the image cannot be loaded, the label just stays empty and the card works without it.
    if (!up.isNull())
    {
        // The chevron points up; a quarter turn makes it point to the right.
        QPixmap turned = up.transformed(QTransform().rotate(90), Qt::SmoothTransformation);
        // Gives the turned pixmap the pixel density of its source, so it keeps the same size in
        // points on dense screens.
        turned.setDevicePixelRatio(up.devicePixelRatio());
        // Drawn white for the dark highway; grey on the card.
        chevron->setPixmap(TintedImage::tinted(turned, Theme::grey));
    }
    chevron->hide();
    titleRow->addWidget(chevron);
    body->addLayout(titleRow);
}

void ProfileCardFrame::setOnTap(std::function<void()> action)
{
    onTap = std::move(action);
    // An empty function makes the card plain again: the chevron goes and the arrow cursor returns.
    chevron->setVisible(bool(onTap));
    setCursor(onTap ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void ProfileCardFrame::setTitle(const QString& text, Qt::Alignment alignment)
{
    titleText->setText(text);
    titleText->setAlignment(alignment | Qt::AlignVCenter);
}

QString ProfileCardFrame::title() const
{
    return titleText->text();
}

ProfileCardRow* ProfileCardFrame::addRow(const QString& iconAsset)
{
    // The line goes in front of each row but the first, so three rows get two lines and none is
    // left at the end.
    if (!rowList.empty())
    {
        auto* line = new QWidget(main);
        line->setObjectName(QStringLiteral("profileCardDivider"));
        line->setFixedHeight(1);
        // A plain widget fills itself with its palette's Window colour only when this is on;
        // without it the line would not show.
        line->setAutoFillBackground(true);
        QPalette palette = line->palette();
        palette.setColor(QPalette::Window, Theme::background);
        line->setPalette(palette);
        body->addWidget(line);
    }
    auto* row = new ProfileCardRow(iconAsset, main);
    body->addWidget(row);
    rowList.push_back(row);
    return row;
}

void ProfileCardFrame::setLoading(bool isLoading)
{
    loading = isLoading;
    // Just one of the two is shown at a time. The hidden one takes no room in the layout, so the
    // card's height can change with the state.
    indicator->setVisible(loading);
    main->setVisible(!loading);
}

void ProfileCardFrame::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath box;
    box.addRoundedRect(QRectF(rect()), cornerRadius, cornerRadius);
    painter.fillPath(box, Qt::white);
}

void ProfileCardFrame::mouseReleaseEvent(QMouseEvent* event)
{
    // The release has to fall inside the card, so moving off it before letting go cancels the tap.
    // Releases that do not count go on to the base class.
    if (onTap && !loading && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
    {
        event->accept();
        onTap();
        return;
    }
    QWidget::mouseReleaseEvent(event);
}
