/*
 * Shows the course list and keeps it in step with the course model. The constructor builds the
 * fixed parts, connects the model's signals, starts a fetch for whatever the model lacks and draws
 * once; from then on a model or language change runs refresh(), which fits the existing cards to
 * the list. A change of appearance replaces only the appearance button.
 */
#include "CoursesScreen.h"

#include "CourseHooks.h"
#include "LocalizationScope.h"
#include "models/provider/AppearanceModel.h"
#include "models/provider/CourseModel.h"
#include "models/provider/UserModel.h"
#include "services/analytics/AnalyticsSink.h"
#include "services/api/services/CoursesApiService.h"
#include "utils/images/AssetPath.h"
#include "widgets/PageScaffold.h"
#include "widgets/TambrixToast.h"
#include "widgets/courses/SheetMusicRowWidget.h"
#include "widgets/elements/TambrixButton.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>

namespace {

// Started, not awaited: a failed list leaves the model as it was.
QCoro::Task<> fetchQuietly(std::function<QCoro::Task<>()> fetch)
{
    // The callers drop the task, so an exception has to be caught in here or nobody would see it.
    // The function is taken by value, which keeps it and its captures in the coroutine's frame
    // while the fetch is suspended.
    try
    {
        co_await fetch();
    }
    catch (const std::exception& error)
    {
        qDebug() << "Courses tab fetch failed:" << error.what();
    }
}

// Recolours a picture by its shape: SourceIn takes the colour from the fill and the opacity from
// the pixels already there, so a half-transparent edge pixel stays half transparent. Painting
// detaches the copy, which leaves the source pixmap unchanged.
QPixmap tinted(const QPixmap& source, const QColor& colour)
{
    QPixmap result = source;
    QPainter painter(&result);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(result.rect(), colour);
    return result;
}

} // namespace

// The course model is required and dereferenced at once; the appearance and user models may be
// null.
CoursesScreen::CoursesScreen(Models given, QWidget* parent) : QWidget(parent), models(given)
{
    setObjectName(QStringLiteral("CoursesScreen"));
    CourseModel& courses = *models.courses;

    auto* body = new QWidget(this);
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* row = new QHBoxLayout;
    row->setContentsMargins(16, 16, 16, 0);
    row->setSpacing(16);
    sheetMusic = new SheetMusicRowWidget(courses, body);
    row->addWidget(sheetMusic, 1);
    column->addLayout(row);
    // Must run before the next line, because it creates the button that the row then takes.
    refreshAppearanceButton();
    row->addWidget(appearanceButton);

    auto* scroll = new QScrollArea(body);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* content = new QWidget(body);
    content->setObjectName(QStringLiteral("courseList"));
    list = new QVBoxLayout(content);
    list->setContentsMargins(16, 8, 16, 0);
    list->setSpacing(16);
    // This stretch stays the last item and pushes the cards to the top; refresh() relies on it
    // when it inserts.
    list->addStretch(1);
    scroll->setWidget(content);
    // Has to follow setWidget(), which turns the content's background filling on; switched off
    // again, the scaffold's grey shows between the cards.
    scroll->viewport()->setAutoFillBackground(false);
    content->setAutoFillBackground(false);
    column->addWidget(scroll, 1);

    PageScaffold::Options options;
    options.title = localizations().coursesTitle();
    options.automaticallyImplyLeading = false;
    options.backgroundColor = QColor(0xFFEFEFEF);
    options.child = body;
    scaffold = new PageScaffold(options, this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scaffold);

    // Connected before the fetches below start, so a model change they cause can't be missed.
    connect(&courses, &CourseModel::changed, this, &CoursesScreen::refresh);
    connect(&courses, &CourseModel::coursesNotStoredOnce, this,
        [this] { TambrixToast::showToastWithImage(this, localizations().coursesNotStoredError(), TambrixToast::errorImage); });
    if (LocalizationScope* scope = LocalizationScope::of(this))
        connect(scope, &LocalizationScope::changed, this, &CoursesScreen::refresh);
    if (models.appearance)
        connect(models.appearance, &AppearanceModel::changed, this, [this, row] {
            TambrixButton* old = appearanceButton;
            appearanceButton = nullptr;
            refreshAppearanceButton();
            delete row->replaceWidget(old, appearanceButton); // the layout hands the old item back to us
            old->deleteLater();
        });

    // Once, when the page is created.
    const auto& user = models.user ? models.user->user() : std::nullopt;
    // Only a user whose verified field is 1 is logged as signed in; no model, no user or an
    // unverified one gives "No".
    const bool verified = user && user->verified == 1;
    AnalyticsSink::shared().logEvent(QStringLiteral("courses_tapped"),
        { { QStringLiteral("signed_in"), verified ? QStringLiteral("Yes") : QStringLiteral("No") } });
    if (courses.courses().empty())
        fetchQuietly([&courses] { return CoursesApiService::getCourses(courses); });
    if (courses.tooltips().empty())
        fetchQuietly([&courses] { return CoursesApiService::getTooltips(courses); });
    // Draws the first state without waiting for the fetches: the stored courses, or the loading
    // cards.
    refresh();
}

void CoursesScreen::refreshAppearanceButton()
{
    // Creates a new button and stores it in the member, without touching the layout or a previous
    // button. The caller places it and disposes of the old one.
    const bool dark = models.appearance && models.appearance->appearanceType() == AppearanceType::dark;
    auto* icon = new QLabel;
    icon->setPixmap(tinted(AssetPath::pixmap(QStringLiteral("assets/images/courses/appearance-light.png"), devicePixelRatioF()),
        dark ? QColor(Qt::white) : QColor(0xFF696969)));
    icon->setFixedSize(18, 16);
    icon->setScaledContents(true);
    TambrixButton::Options options;
    options.style = dark ? TambrixButtonStyle::tertiary : TambrixButtonStyle::secondary;
    options.size = TambrixButtonSize::regularImage;
    options.child = icon;
    options.onPressed = [this] { CourseHooks::shared().openAppearancePage(this); };
    appearanceButton = new TambrixButton(options, this);
    appearanceButton->setObjectName(QStringLiteral("appearanceButton"));
}

// Works out the wanted cards first, then shrinks, reuses and extends the existing ones. With 4
// loading cards and 6 courses, one of them without chapters, 5 are wanted: the 4 cards get new
// content and one is created.
void CoursesScreen::refresh()
{
    scaffold->setTitle(localizations().coursesTitle());
    sheetMusic->refresh();
    const CourseModel& courses = *models.courses;
    std::vector<std::optional<Course>> shown;
    // An empty entry makes a loading card. These appear only when the model has no courses at all;
    // a list whose courses are all filtered out shows nothing.
    if (courses.courses().empty())
        shown.assign(loadingCards, std::nullopt);
    for (const Course& course : courses.courses())
    {
        if (course.chapterCount == 0)
            continue;
        if (course.isTutorial == 1 && courses.sheetMusicEnabled())
            continue;
        shown.push_back(course);
    }
    while (courseCards.size() > shown.size())
    {
        // Deletion waits for the event loop, so the card is hidden as well to vanish from the list
        // at once.
        courseCards.back()->deleteLater();
        courseCards.back()->hide();
        courseCards.pop_back();
    }
    for (size_t i = 0; i < shown.size(); ++i)
    {
        if (i < courseCards.size())
        {
            // Cards are matched by position, not by course, so one card may show a different
            // course after each refresh.
            courseCards[i]->setCourse(shown[i]);
            continue;
        }
        auto* card = new CourseCard(shown[i], *models.courses, models.requests, list->parentWidget());
        // The index count() - 1 is the place just before the closing stretch, which keeps the
        // cards in list order.
        list->insertWidget(list->count() - 1, card);
        courseCards.push_back(card);
    }
}
