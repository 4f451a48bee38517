/*
 * Paints a course card and opens its course page, from a tap or from a pending one-shot request.
 * Both the constructor and setCourse() end in build(), which sets the cover address, creates,
 * updates or removes the progress row, and then checks the requests. openCourse() is a coroutine
 * that downloads chapters only if none are stored, showing the overlay meanwhile, and then hands
 * them to the model and opens the page. Without a course the card paints only the shimmer, driven
 * by an endlessly reversing tween.
 */
#include "CourseCard.h"

#include "CourseProgressWidget.h"
#include "CoverArtSource.h"
#include "models/enums/FormValidationStateExtension.h"
#include "models/provider/CourseModel.h"
#include "screens/courses/CourseHooks.h"
#include "services/analytics/AnalyticsSink.h"
#include "services/api/CourseAddresses.h"
#include "services/api/services/CoursesApiService.h"
#include "services/database/CoursesDatabaseService.h"
#include "utils/images/AssetPath.h"
#include "utils/styles/Theme.h"
#include "widgets/TambrixToast.h"
#include "widgets/animation/Tween.h"
#include "widgets/elements/TambrixProgressIndicator.h"

#include <QDebug>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>

namespace {

const QColor shimmerFrom { 0xFFE3E3E3 };
const QColor shimmerTo { 0xFFD8D8D8 };

// Linear in each channel: t = 0 gives a and t = 1 gives b. With the shimmer's greys, 227 and 216,
// a t of 0.5 lands halfway, near 221. Alpha is not blended; the result is opaque.
QColor blend(const QColor& a, const QColor& b, double t)
{
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t), float(a.greenF() + (b.greenF() - a.greenF()) * t),
        float(a.blueF() + (b.blueF() - a.blueF()) * t));
}

// The loading overlay: a dark rounded box with a light progress indicator, which swallows taps.
class LoadingOverlay : public QWidget
{
public:
    explicit LoadingOverlay(QWidget* parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("courseLoadingOverlay"));
        auto* indicator = new TambrixProgressIndicator(40, TambrixProgressIndicator::Brightness::light, std::nullopt, this);
        // Centred by hand in the fixed box: (100 - 40) / 2 = 30.
        indicator->setGeometry(30, 30, 40, 40);
        setFixedSize(100, 100);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath box;
        box.addRoundedRect(QRectF(rect()), 20, 20);
        painter.fillPath(box, QColor(0, 0, 0, 180));
    }
};

} // namespace

// The model is held by reference and must outlive the card. The request pointers may be null, and
// the flags they point to must outlive the card too.
CourseCard::CourseCard(std::optional<Course> course, CourseModel& courseModel, CourseOpeningRequests oneShots, QWidget* parent)
    : QWidget(parent), shown(std::move(course)), model(courseModel), requests(oneShots), shimmer(new Tween(shimmerMs, this)),
      cover(new CoverArtSource(this)), overlay(new LoadingOverlay(this))
{
    setObjectName(QStringLiteral("CourseCard"));
    setCursor(Qt::PointingHandCursor);
    setFixedHeight(imageHeight + progressHeight);
    overlay->hide();
    // Connected before build() sets the address, since a picture already in memory is announced
    // during that call.
    connect(cover, &CoverArtSource::changed, this, qOverload<>(&QWidget::update));
    // Back and forth without end, 1 s each way; it runs for every card although only placeholders show it.
    connect(shimmer, &Tween::valueChanged, this, [this] {
        if (!shown)
            update();
    });
    connect(shimmer, &Tween::finished, this, [this] {
        // The value at the end tells the direction just finished: 1 means forward, so it runs
        // back; otherwise it starts forward again.
        if (shimmer->value() >= 1)
            shimmer->reverse();
        else
            shimmer->forward();
    });
    shimmer->forward();
    build();
}

void CourseCard::setCourse(std::optional<Course> course)
{
    shown = std::move(course);
    build();
}

void CourseCard::build()
{
    // An empty address drops the old picture. An unchanged one is ignored by the source, so
    // rebuilding with the same course loads nothing again.
    cover->setAddress(shown ? CourseAddresses::courseImage(shown->id) : QUrl());
    if (shown)
    {
        if (!progress)
        {
            progress = new CourseProgressWidget(*shown, this);
            progress->setGeometry(0, imageHeight, width(), progressHeight);
            // A child added to a parent that is already visible stays hidden until shown.
            progress->show();
        }
        else
            progress->setCourse(*shown);
    }
    else if (progress)
    {
        // Cleared along with the deferred deletion, so that resizeEvent() and the next build() do
        // not touch the dying row.
        progress->deleteLater();
        progress = nullptr;
    }
    consumeRequests();
    update();
}

void CourseCard::consumeRequests()
{
    if (!shown)
        return;
    // The flag belongs to the caller and can be seen by other cards, so it is lowered before
    // opening: the next build anywhere then finds nothing to consume.
    if (requests.openTutorialCourseOnShow && *requests.openTutorialCourseOnShow && shown->isTutorial == 1)
    {
        *requests.openTutorialCourseOnShow = false; // cleared without a notification
        openCourse(*shown);
    }
    if (requests.openCourse31OnShow && *requests.openCourse31OnShow && shown->id == 31)
    {
        *requests.openCourse31OnShow = false;
        openCourse(*shown);
    }
}

bool CourseCard::showsCover() const
{
    return cover->image().has_value();
}

QColor CourseCard::shimmerColour() const
{
    return blend(shimmerFrom, shimmerTo, shimmer->value());
}

// The flag makes mouseReleaseEvent() ignore taps while the overlay is up.
void CourseCard::setLoading(bool on)
{
    loading = on;
    overlay->setVisible(on);
    // The progress row may have been created after the overlay and would otherwise lie above it.
    overlay->raise();
    update();
}

// The course is taken by value because setCourse() may replace the shown one while the coroutine
// waits.
QCoro::Task<> CourseCard::openCourse(Course course)
{
    QPointer<CourseCard> self(this);
    try
    {
        std::vector<Chapter> chapters = CoursesDatabaseService::getChapters(course.id);
        if (chapters.empty())
        {
            setLoading(true);
            co_await CoursesApiService::getCourse(course.id);
            // Read again from the database, since the list fetched before the download was empty.
            chapters = CoursesDatabaseService::getChapters(course.id);
            if (self)
                self->setLoading(false);
        }
        // The card may have been destroyed during the download; beyond this point its members are
        // used.
        if (!self)
            co_return;
        model.updateChapters(std::move(chapters));
        AnalyticsSink::shared().logEvent(QStringLiteral("course_tapped"), { { QStringLiteral("course"), course.title } });
        std::vector<Tooltip> tooltips = CoursesDatabaseService::getTooltips();
        if (!self)
            co_return;
        co_await CourseHooks::shared().openCoursePage(this, std::move(course), std::move(tooltips));
    }
    catch (const std::exception& error)
    {
        qDebug() << "Course not opened:" << error.what();
        if (self)
        {
            // A failed download skips the call above, and without this one the overlay would stay
            // and taps would remain blocked.
            self->setLoading(false);
            TambrixToast::showFailureToast(self, FormValidationStateExtension::failureMessage(
                error, self->localizations(), self->localizations().offlineChapterTitle()), error);
        }
    }
}

void CourseCard::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint()))
        return;
    // A placeholder, or a card already loading, does nothing.
    if (shown && !loading)
        openCourse(*shown);
}

void CourseCard::resizeEvent(QResizeEvent*)
{
    if (progress)
        progress->setGeometry(0, imageHeight, width(), progressHeight);
    // Centred over the whole card: at 343 by 192 the 100 point box goes to (121, 46).
    overlay->move((width() - overlay->width()) / 2, (height() - overlay->height()) / 2);
}

void CourseCard::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QPainterPath card;
    card.addRoundedRect(QRectF(rect()), cornerRadius, cornerRadius);
    // Rounds the corners of everything painted below.
    painter.setClipPath(card);
    const QRectF imageArea(0, 0, width(), imageHeight);
    const QRectF progressArea(0, imageHeight, width(), progressHeight);

    if (!shown)
    {
        const QColor colour = shimmerColour();
        painter.fillRect(imageArea, colour);
        painter.setOpacity(0.75);
        painter.fillRect(progressArea, colour);
        return;
    }

    painter.fillRect(progressArea, Theme::surface);
    if (const auto& image = cover->image())
    {
        // Covering the area: scaled to fill it, the overflow cut off around the centre.
        const QSizeF scaled = QSizeF(image->size()).scaled(imageArea.size(), Qt::KeepAspectRatioByExpanding);
        // A 400 by 300 picture in an area of 343 by 144 is scaled to 343 by 257.25; centring puts
        // its top at about -56.6, so equal strips are lost above and below.
        QRectF target(QPointF(0, 0), scaled);
        target.moveCenter(imageArea.center());
        painter.save();
        // Intersecting keeps the rounded corners; a plain replacement of the clip would let the
        // picture paint over them.
        painter.setClipRect(imageArea, Qt::IntersectClip);
        painter.drawImage(target, *image);
        painter.restore();
    }
    else
        painter.fillRect(imageArea, loadingImageColour);

    if (shown->news && !shown->news->isEmpty())
    {
        const TextStyle badgeStyle = Theme::text(Theme::TextRole::bodySmall).withColor(Qt::white);
        painter.setFont(badgeStyle.font());
        const QFontMetricsF metrics(badgeStyle.font());
        const QSizeF textSize(metrics.horizontalAdvance(*shown->news), metrics.height());
        // Padding of 8 at each side and a margin of 16 to the right edge: a text 40 wide on a 343
        // wide card gives x = 271 and a badge 56 wide, ending at 327.
        const QRectF badge(width() - textSize.width() - 16 - 16, 16, textSize.width() + 16, textSize.height() + 8);
        QPainterPath box;
        box.addRoundedRect(badge, 6, 6);
        painter.fillPath(box, Theme::orange);
        painter.setPen(Qt::white);
        painter.drawText(badge, Qt::AlignCenter, *shown->news);
    }

    const TextStyle titleStyle = Theme::text(Theme::TextRole::headlineSmall).withColor(Qt::white);
    painter.setFont(titleStyle.font());
    painter.setPen(Qt::white);
    // The line ends 16 above the cover's bottom. The extra 20 taken from the width keep a long
    // title, which is elided, clear of the chevron.
    const QRectF titleArea(16, imageHeight - 16 - titleStyle.lineHeightPixels(), width() - 32 - 20, titleStyle.lineHeightPixels());
    painter.drawText(titleArea, Qt::AlignLeft | Qt::AlignVCenter,
        QFontMetricsF(titleStyle.font()).elidedText(shown->title, Qt::ElideRight, titleArea.width()));
    const QPixmap chevron = AssetPath::pixmap(QStringLiteral("assets/images/highway/chevron.png"), devicePixelRatioF());
    painter.save();
    // The origin moves to the chevron's centre so that it turns in place. Turned, its 12 by 8 box
    // is 8 wide, so the centre lies 16 + 4 from the right edge.
    painter.translate(width() - 16 - 4, titleArea.center().y());
    painter.rotate(90); // a quarter turn clockwise
    painter.drawPixmap(QRectF(-6, -4, 12, 8), chevron, QRectF(QPointF(0, 0), chevron.size()));
    painter.restore();
}
