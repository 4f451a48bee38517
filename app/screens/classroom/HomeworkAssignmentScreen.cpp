/*
 * Loads the assignable courses once, then shows those that pass the chosen difficulty and skill
 * tags. Until the load succeeds the page holds a progress indicator, with the segment control and
 * the list hidden. loadCourses() stores the sorted answer, reveals both and calls refreshBody(),
 * which also runs on a segment choice and on each change of the tag filter. A change in the
 * homework model makes this page update its title. The filter model is shared with the tags page
 * and is reset when this page is destroyed.
 */
#include "HomeworkAssignmentScreen.h"

#include "TagsFilterScreen.h"
#include "models/classes/AssignmentFilter.h"
#include "models/provider/HomeworkModel.h"
#include "models/provider/Providers.h"
#include "models/provider/SkillTagFilterModel.h"
#include "services/api/services/ClassroomApiService.h"
#include "utils/navigation/TambrixNavigator.h"
#include "widgets/PageScaffold.h"
#include "widgets/account/AccountForm.h"
#include "widgets/activity/ActivityText.h"
#include "widgets/classroom/ClassroomTile.h"
#include "widgets/classroom/CourseAssignmentWidget.h"
#include "widgets/elements/ImageButton.h"
#include "widgets/elements/TambrixProgressIndicator.h"
#include "widgets/elements/TambrixSegmentedControl.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// "Tags" with the filter image before it, in the accent blue.
QWidget* tagsButton(std::function<void()> onPressed)
{
    auto* button = new ClassroomTile(nullptr, Qt::transparent);
    button->setObjectName(QStringLiteral("tagsButton"));
    auto* row = new QHBoxLayout(button);
    row->setContentsMargins(4, 4, 4, 4);
    row->setSpacing(8);
    auto* image = new ImageButton(QStringLiteral("assets/images/learn/filter.png"), QSize(20, 20), button);
    // Lets clicks on the image fall through to the tile, which holds the tap handler.
    image->setAttribute(Qt::WA_TransparentForMouseEvents);
    row->addWidget(image);
    row->addWidget(activityLabel(QStringLiteral("Tags"), Theme::text(Theme::TextRole::bodyLarge).withColor(Theme::accentBlue), button));
    button->setOnTap(std::move(onPressed));
    return button;
}

} // namespace

// Without a filter model the one in the registry is read, so the registry must be able to supply
// it in that case. An empty load makes the courses come from ClassroomApiService.
HomeworkAssignmentScreen::HomeworkAssignmentScreen(HomeworkModel& homework, SkillTagFilterModel* filterModel, Load load, QWidget* parent)
    : QWidget(parent), homework(homework), filter(filterModel != nullptr ? *filterModel : Providers::shared().read<SkillTagFilterModel>())
{
    setObjectName(QStringLiteral("homeworkAssignmentScreen"));
    content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(16, 16, 16, 0);
    column->setSpacing(16);
    progress = new TambrixProgressIndicator(24);
    column->addWidget(progress, 1, Qt::AlignCenter);
    // The position is cast straight to AssignmentDifficulty, so the entries must keep the order of
    // the enum's values.
    control = new TambrixSegmentedControl({ .entries = { { QStringLiteral("Beginner") }, { QStringLiteral("Intermediate") }, { QStringLiteral("Advanced") } },
        .onSelect = [this](int position) { selectSegment(static_cast<AssignmentDifficulty>(position)); } });
    control->setFixedHeight(TambrixSegmentedControl::controlHeight);
    control->hide();
    column->addWidget(control);
    listBody = new QWidget;
    listBody->setAttribute(Qt::WA_TranslucentBackground);
    list = new QVBoxLayout(listBody);
    list->setContentsMargins(0, 0, 0, 32);
    list->setSpacing(4);
    empty = activityLabel(noCourses, Theme::text(Theme::TextRole::bodyMedium), listBody);
    empty->setObjectName(QStringLiteral("noCoursesText"));
    empty->setAlignment(Qt::AlignCenter);
    empty->setWordWrap(true);
    empty->setMinimumHeight(80);
    empty->setStyleSheet(QStringLiteral("color: %1; background: #E3E3E3; border-radius: 10px;").arg(Theme::grey.name()));
    empty->hide();
    list->addWidget(empty);
    list->addStretch();
    auto* scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("assignmentScroll"));
    AccountForm::makeScrolling(scroll);
    scroll->setWidget(listBody);
    // Has to follow setWidget(), which turns the fill on for the widget it is given.
    listBody->setAutoFillBackground(false);
    scroll->hide();
    column->addWidget(scroll, 1);

    PageScaffold::Options options;
    options.title = titleFor(homework);
    options.heroTag = QStringLiteral("student assignment");
    options.trailing = tagsButton([this] { openTags(); });
    options.child = content;
    scaffold = new PageScaffold(std::move(options), this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scaffold);

    connect(&homework, &HomeworkModel::changed, this, &HomeworkAssignmentScreen::refreshTitle);
    connect(&filter, &SkillTagFilterModel::changed, this, &HomeworkAssignmentScreen::refreshBody);
    // Both connections are made before the fetch, so a change signalled during it is not missed;
    // refreshBody() does nothing while no courses are stored.
    filter.fetchAllSkillTags();
    if (!load)
        load = [] { return ClassroomApiService::getAllAvailableAssignments(); };
    loadCourses(std::move(load));
}

// A filter model passed in by the caller is reset just like the shared one, so its selection does
// not outlast the page.
HomeworkAssignmentScreen::~HomeworkAssignmentScreen()
{
    // The tag selection ends with the picker.
    filter.reset();
}

// With 3 assigned parts and a limit of 10 the title reads "Assignments (3/10)"; without a list of
// part ids the count is 0.
QString HomeworkAssignmentScreen::titleFor(const HomeworkModel& homework)
{
    const std::size_t count = homework.assignedPartIds() ? homework.assignedPartIds()->size() : 0;
    return QStringLiteral("Assignments (") + QString::number(count) + QLatin1Char('/') + QString::number(homework.assignmentLimit()) + QLatin1Char(')');
}

// load is taken by value, so the callable stays in the coroutine's frame for as long as its task
// is awaited.
QCoro::Task<> HomeworkAssignmentScreen::loadCourses(Load load)
{
    QPointer<HomeworkAssignmentScreen> self(this);
    std::vector<CourseAssignmentResponse> answer;
    try
    {
        answer = co_await load();
    }
    catch (...)
    {
        // The progress indicator stays; the page's back action leaves.
        co_return;
    }
    // The page may have been destroyed during the wait, so no member is used before this test.
    if (!self)
        co_return;
    // The sort is stable, so courses of the same level keep the order in which they arrived.
    std::stable_sort(answer.begin(), answer.end(), [](const auto& a, const auto& b) { return a.level < b.level; });
    courses = std::move(answer);
    progress->hide();
    control->show();
    // Looked up by the object name set in the constructor; the two strings must stay the same, as
    // the result is used without a null test.
    content->findChild<QScrollArea*>(QStringLiteral("assignmentScroll"))->show();
    refreshBody();
}

// Before the courses arrive this records the choice, and the refreshBody() call after the load
// applies it.
void HomeworkAssignmentScreen::selectSegment(AssignmentDifficulty segment)
{
    selected = segment;
    control->setSelected(static_cast<int>(segment));
    refreshBody();
}

void HomeworkAssignmentScreen::refreshTitle()
{
    scaffold->setTitle(titleFor(homework));
}

void HomeworkAssignmentScreen::refreshBody()
{
    // Not loaded differs from loaded but empty: an empty answer passes this test and ends with the
    // "no courses" text showing.
    if (!courses)
        return;
    std::vector<qint64> tagIds;
    for (const SkillTagFilterModel::SkillTag& tag : filter.selectedTags())
        tagIds.push_back(tag->id);
    const std::vector<CourseAssignmentResponse> passing = AssignmentFilter::filter(*courses, selected, tagIds);
    // Views are reused by position; one that now shows another course collapses.
    while (shown.size() > passing.size())
    {
        delete shown.back();
        shown.pop_back();
    }
    // The view at shown[i] sits at list position i, ahead of the empty text and the stretch. Going
    // from 5 passing courses to 3, the loop above deletes the last two views and this one
    // reassigns the other three; going from 2 to 4, new views are inserted at positions 2 and 3.
    for (std::size_t i = 0; i < passing.size(); ++i)
    {
        if (i == shown.size())
        {
            shown.push_back(new CourseAssignmentWidget(homework, filter, listBody));
            list->insertWidget(static_cast<int>(i), shown.back());
        }
        shown[i]->setCourse(passing[i]);
    }
    empty->setVisible(passing.empty());
}

void HomeworkAssignmentScreen::openTags()
{
    // The tags page works on the same filter model, so a change it makes there comes back through
    // the changed signal and refreshes the list.
    TambrixNavigator::push(this, new TagsFilterScreen(filter), { .showModal = true });
}
