/*
 * Draws the framed panel that shows either a lock with an explanation or the earned drum keys with
 * a title. `refresh` takes the key count from the first chapter's course, and `completed()` then
 * decides which set of child widgets is visible, measured, placed and painted. `change` runs from
 * 0 to 1 when the look switches and is read by the two colour methods at paint time.
 * `heightForWidth` and `place` use the same spacings and must be changed together, or the content
 * no longer fits the height asked for.
 */
#include "DrumKeyBottomWidget.h"

#include "AppLocalizations.h"
#include "DrumKeysWidget.h"
#include "utils/images/AssetPath.h"
#include "utils/styles/Theme.h"
#include "widgets/animation/Tween.h"
#include "widgets/elements/StyledText.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace {

// Linear blend of each channel, alpha included: `t` 0 gives `from`, 1 gives `to`. Halfway between
// `lockedFill` (alpha 229) and the opaque `openFill` the alpha is about 242.
QColor mix(const QColor& from, const QColor& to, double t)
{
    return QColor::fromRgbF(float(from.redF() + (to.redF() - from.redF()) * t), float(from.greenF() + (to.greenF() - from.greenF()) * t),
        float(from.blueF() + (to.blueF() - from.blueF()) * t), float(from.alphaF() + (to.alphaF() - from.alphaF()) * t));
}

// Space kept free on each side of the wrapped texts, inside the inner area. At a width of 343 the
// inner area is 343 - 2 * 11 = 321 wide, which leaves 225 for the text.
constexpr int textSide = 48;

} // namespace

DrumKeyBottomWidget::DrumKeyBottomWidget(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("DrumKeyBottomWidget"));
    change = new Tween(changeMs, this);
    // At 1 the colour methods return the colours of the present look, so nothing blends before the
    // first switch.
    change->setValue(1);
    connect(change, &Tween::valueChanged, this, qOverload<>(&QWidget::update));

    // With no keys earned and `lightSilhouettes` left off, this row paints three dark silhouettes
    // as the backdrop of the lock.
    DrumKeysWidget::Inputs locked;
    locked.keyWidth = 60;
    locked.keyHeight = 95;
    lockedKeys = new DrumKeysWidget(locked, this);
    lock = new QLabel(this);
    lock->setPixmap(AssetPath::pixmap(QStringLiteral("assets/images/courses/course-lock.png"), devicePixelRatioF()));
    lock->setAlignment(Qt::AlignCenter);
    lockedText = new StyledText(QString(), Theme::text(Theme::TextRole::bodyLarge).heavier().withColor(Qt::white), this);
    lockedText->setWordWrap(true);
    lockedText->setAlignment(Qt::AlignHCenter);

    title = new StyledText(QString(), Theme::text(Theme::TextRole::headlineSmall).withColor(goldColour), this);
    title->setAlignment(Qt::AlignHCenter);
    DrumKeysWidget::Inputs open;
    open.keyWidth = 76;
    open.keyHeight = 120;
    open.lightSilhouettes = true;
    openKeys = new DrumKeysWidget(open, this);
    openText = new StyledText(QString(), Theme::text(Theme::TextRole::bodyLarge).heavier(), this);
    openText->setWordWrap(true);
    openText->setAlignment(Qt::AlignHCenter);
    // Gives texts and visibility a valid locked state before data arrives. As there are no
    // chapters, `firstKeys` stays unset and the first call with chapters still counts as the first
    // build.
    refresh({}, {});
}

void DrumKeyBottomWidget::refresh(const std::vector<Course>& courses, const std::vector<Chapter>& chapters)
{
    // Starting from 0 makes the panel locked when there are no chapters or no course has the first
    // chapter's id.
    keyCount = 0;
    if (!chapters.empty())
        for (const Course& course : courses)
            if (chapters.front().courseId == course.id)
                keyCount = course.earnedDrumKeys;
    // The row has three keys and `bodyText` tests for exactly 3, so the count must stay within 0
    // to 3.
    keyCount = std::clamp(keyCount, 0, 3);
    // Calls without chapters don't count as a build; otherwise `firstKeys` would be fixed at 0 and
    // keys held long ago would play as new.
    const bool firstBuild = !firstKeys && !chapters.empty();
    if (firstBuild)
        firstKeys = keyCount;

    // The first build shows its look at once; later changes of look blend over 300 ms.
    const bool done = completed();
    // Compares looks, not counts: going from 1 key to 2 keeps the gold look and starts no blend.
    if (done != wasCompleted)
    {
        wasCompleted = done;
        // `completed()` already reports the new look here, so 0 means the colours of the old one
        // and `forward()` leads to the new one.
        change->setValue(firstBuild ? 1 : 0);
        if (!firstBuild)
            change->forward();
    }
    lockedKeys->setVisible(!done);
    lock->setVisible(!done);
    lockedText->setVisible(!done);
    title->setVisible(done);
    openKeys->setVisible(done);
    openText->setVisible(done);

    const AppLocalizations& t = localizations();
    lockedText->setText(t.earnDrumKeysBody());
    title->setText(t.courseCompleted2Title());
    openText->setText(bodyText());
    if (done)
    {
        // `setInputs` replaces the whole struct, so the sizes from the constructor are repeated;
        // left out, they would fall back to the defaults of 96 by 152.
        DrumKeysWidget::Inputs open;
        open.keyWidth = 76;
        open.keyHeight = 120;
        open.lightSilhouettes = true;
        // Keys beyond the first count are the new ones: first seen 1 and now 3 gives `earned` 1
        // and `newKeys` 2. The minimum keeps `newKeys` from going negative when the count drops,
        // as from 2 to 1.
        const int before = std::min(firstKeys.value_or(keyCount), keyCount);
        open.earned = before;
        open.newKeys = keyCount - before;
        openKeys->setInputs(open);
    }
    // The two looks differ in height, so the parent layout has to ask again. `place` is called
    // directly because no resize event comes if the size stays the same.
    updateGeometry();
    place();
    update();
}

QString DrumKeyBottomWidget::bodyText() const
{
    const AppLocalizations& t = localizations();
    if (keyCount == 3)
        return t.allDrumKeysEarnedBody();
    const QString earned = keyCount == 1 ? t.earnedDrumKeyTitle() : t.earnedDrumKeysTitle(keyCount);
    return earned + QLatin1Char(' ') + t.drumKeysEarnedBody();
}

// `from` is the colour of the opposite look, which works because there are just two looks and
// `change` restarts at 0 on each switch between them.
QColor DrumKeyBottomWidget::borderColour() const
{
    const QColor target = completed() ? goldColour : lockedBorder;
    const QColor from = completed() ? lockedBorder : goldColour;
    return mix(from, target, change->value());
}

QColor DrumKeyBottomWidget::fillColour() const
{
    const QColor target = completed() ? openFill : lockedFill;
    const QColor from = completed() ? lockedFill : openFill;
    return mix(from, target, change->value());
}

// Adds up the same rows and gaps that `place` sets out. Gold: 22 for the frame, 96 of gaps and 120
// for the keys make 238 plus title and text. Locked: 22 + 54 + 24 + 54 make 154 plus lock and
// text.
int DrumKeyBottomWidget::heightForWidth(int width) const
{
    const int inner = width - 2 * (innerSpace + borderWidth);
    // The lower limit keeps the wrap width positive when the panel is very narrow.
    const int textWidth = std::max(10, inner - 2 * textSide);
    const int frame = 2 * (innerSpace + borderWidth);
    if (completed())
        return frame + 24 + title->sizeHint().height() + 24 + 120 + 24 + openText->heightForWidth(textWidth) + 24;
    return frame + 54 + lock->sizeHint().height() + 24 + lockedText->heightForWidth(textWidth) + 54;
}

QSize DrumKeyBottomWidget::sizeHint() const
{
    return QSize(343, heightForWidth(343));
}

void DrumKeyBottomWidget::resizeEvent(QResizeEvent*)
{
    place();
}

void DrumKeyBottomWidget::place()
{
    const int edge = innerSpace + borderWidth;
    const QRect inner = rect().adjusted(edge, edge, -edge, -edge);
    const int textWidth = std::max(10, inner.width() - 2 * textSide);
    if (completed())
    {
        int y = inner.top() + 24;
        const int titleHeight = title->sizeHint().height();
        title->setGeometry(inner.left(), y, inner.width(), titleHeight);
        y += titleHeight + 24;
        // Three keys of 76 take 228 of the 246, and the row spreads the remaining 18 as four gaps
        // of 4.5.
        openKeys->setGeometry(inner.left() + (inner.width() - 246) / 2, y, 246, 120);
        y += 120 + 24;
        openText->setGeometry(inner.left() + textSide, y, textWidth, openText->heightForWidth(textWidth));
        return;
    }
    lockedKeys->setGeometry(inner);
    const int lockHeight = lock->sizeHint().height();
    const int textHeight = lockedText->heightForWidth(textWidth);
    // Centres lock, gap and text as one block. At the height from `heightForWidth` this gives the
    // 54 above and below that it allowed for.
    int y = inner.top() + (inner.height() - (lockHeight + 24 + textHeight)) / 2;
    lock->setGeometry(inner.left(), y, inner.width(), lockHeight);
    y += lockHeight + 24;
    lockedText->setGeometry(inner.left() + textSide, y, textWidth, textHeight);
    // The silhouettes fill the whole inner area, so lock and text must lie above them to be seen.
    lock->raise();
    lockedText->raise();
}

void DrumKeyBottomWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // A pen is centred on its path, so the path is moved in by half the border, 1.5, to keep the
    // full stroke inside the widget.
    const QRectF outer = QRectF(rect()).adjusted(borderWidth / 2.0, borderWidth / 2.0, -borderWidth / 2.0, -borderWidth / 2.0);
    painter.setPen(QPen(borderColour(), borderWidth));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(outer, outerRadius, outerRadius);
    // The fill starts 11 in from the edge, past the border of 3 and a ring of 8 that is left
    // unpainted.
    const qreal edge = innerSpace + borderWidth;
    QPainterPath inner;
    inner.addRoundedRect(QRectF(rect()).adjusted(edge, edge, -edge, -edge), innerRadius, innerRadius);
    painter.fillPath(inner, fillColour());
}
