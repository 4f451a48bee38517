/*
 * Presents one enrolment in two stages: the header and the actions are built at once from the
 * short record, and loadDetail() later fetches the detail from which showDetail() builds the tiles
 * or the locked card. The stored detail decides what is possible, since its enrolment date marks
 * the student as accepted and its ids feed the profile, activity and homework pages. The
 * coroutines hold a guarded pointer and check it after waiting, because the page may be gone by
 * then.
 */
#include "StudentScreen.h"

#include "HomeworkScreen.h"
#include "models/classes/ProfileUser.h"
#include "models/enums/ActivityType.h"
#include "models/provider/ActivityModel.h"
#include "models/provider/ClassroomModel.h"
#include "models/provider/FollowModel.h"
#include "models/provider/HomeworkModel.h"
#include "models/provider/Providers.h"
#include "models/provider/UserModel.h"
#include "screens/activity/ActivityScreen.h"
#include "screens/profile/ProfileScreen.h"
#include "services/api/services/ClassroomApiService.h"
#include "services/api/services/ProfileApiService.h"
#include "utils/LocaleFormats.h"
#include "utils/AppLocalization.h"
#include "utils/navigation/DismissibleDialogRoute.h"
#include "utils/navigation/Navigator.h"
#include "utils/navigation/PageLife.h"
#include "utils/navigation/TambrixNavigator.h"
#include "widgets/PageScaffold.h"
#include "widgets/account/AccountForm.h"
#include "widgets/TambrixToast.h"
#include "widgets/classroom/StudentActivityWidget.h"
#include "widgets/classroom/StudentHomeworkWidget.h"
#include "widgets/classroom/StudentLockedWidget.h"
#include "widgets/classroom/StudentProfileActionWidget.h"
#include "widgets/classroom/StudentProfileWidget.h"
#include "widgets/dialogs/ConfirmationDialog.h"
#include "widgets/dialogs/ConfirmationDialogs.h"

#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

StudentScreen::StudentScreen(ShortStudentEnrollmentResponse enrollment, QString heroTag, ClassroomModel& classroom, QWidget* parent)
    : QWidget(parent), enrollment(std::move(enrollment)), classroom(classroom)
{
    setObjectName(QStringLiteral("studentScreen"));
    auto* body = new QWidget;
    body->setAttribute(Qt::WA_TranslucentBackground);
    column = new QVBoxLayout(body);
    column->setContentsMargins(16, 16, 16, 32);
    column->setSpacing(16);
    // Needs this->: the parameter of the same name was moved from in the initialiser list, so the
    // plain name would give the header an emptied record.
    header = new StudentProfileWidget(this->enrollment, std::move(heroTag), body);
    column->addWidget(header);
    actionRow = new StudentProfileActionWidget([this] { viewProfile(); }, [this] { removeStudent(); }, body);
    column->addWidget(actionRow);
    column->addStretch();
    auto* scroll = new QScrollArea;
    AccountForm::makeScrolling(scroll);
    scroll->setWidget(body);
    body->setAutoFillBackground(false);

    PageScaffold::Options options;
    options.title = QStringLiteral("Student");
    options.child = scroll;
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new PageScaffold(std::move(options), this));
    // Comes last because showDetail() uses the header, the action row and the column. The task is
    // not awaited, so the constructor returns while the request runs.
    loadDetail();
}

QCoro::Task<> StudentScreen::loadDetail()
{
    QPointer<QWidget> self(this);
    std::optional<DetailedStudentEnrollmentResponse> answer;
    try
    {
        answer = co_await ClassroomApiService::getEnrollmentDetails(enrollment.id);
    }
    catch (...)
    {
        // The page keeps its header and actions; nothing is shown.
    }
    // After a failed reload the earlier detail and its tiles stay as they were.
    if (!self || !answer)
        co_return;
    loaded = std::move(answer);
    showDetail();
}

void StudentScreen::showDetail()
{
    header->setDetail(loaded);
    actionRow->setAccepted(isAccepted());
    // The tiles are rebuilt on each load, as they are made from the detail. Deleting null does
    // nothing, which covers the first load.
    for (QWidget* old : std::initializer_list<QWidget*> { activity, homework, locked })
        delete old;
    // Cleared because the accessors hand these pointers out and the next load deletes them again.
    activity = nullptr;
    homework = nullptr;
    locked = nullptr;
    if (!loaded)
        return;
    QWidget* body = header->parentWidget();
    // With header, actions and stretch the count is 3, so end is 2: activity goes to 2, homework
    // to 3 and the stretch moves to 4. On a reload the old tiles have already left the layout, so
    // the count is 3 again.
    const int end = column->count() - 1; // before the stretch
    if (isAccepted())
    {
        activity = new StudentActivityWidget(*loaded, [this] { openActivity(); }, body);
        homework = new StudentHomeworkWidget(*loaded, [this] { openHomework(); }, body);
        column->insertWidget(end, activity);
        column->insertWidget(end + 1, homework);
    }
    else
    {
        locked = new StudentLockedWidget(body);
        locked->setMinimumHeight(320);
        column->insertWidget(end, locked);
    }
}

QCoro::Task<> StudentScreen::viewProfile()
{
    // isAccepted() is true just when a detail is loaded, so it must be tested before loaded is
    // dereferenced.
    if (!isAccepted() || !loaded->userId)
        co_return;
    QPointer<QWidget> self(this);
    actionRow->setLoading(true);
    std::optional<ProfileUser> profile;
    try
    {
        profile = co_await ProfileApiService::getOtherProfile(*loaded->userId);
    }
    catch (...)
    {
        // The loading state ends; the button can be pressed again.
    }
    if (profile && PageLife::isShown(self))
    {
        Providers& shared = Providers::shared();
        auto* page = new ProfileScreen(shared.read<UserModel>(), shared.read<FollowModel>(), std::make_shared<ProfileUser>(std::move(*profile)));
        // The loading state lasts until the awaited push is over, not merely until the profile has
        // arrived.
        co_await TambrixNavigator::push(this, page);
    }
    // Reached after success and failure alike; the guard is needed because the page may have gone
    // in either wait.
    if (self)
        actionRow->setLoading(false);
}

QCoro::Task<> StudentScreen::removeStudent()
{
    QPointer<StudentScreen> self(this);
    // The wording can depend on acceptance, so that state is passed along. The removal itself
    // starts from the callback, which does nothing once the page has gone.
    ConfirmationDialog* dialog = ConfirmationDialogs::removeStudentConfirmationDialog(
        AppLocalization::instance(), isAccepted(), [self] {
            if (self)
                self->removeConfirmed();
        });
    co_await DismissibleDialogRoute::show(this, dialog);
}

QCoro::Task<> StudentScreen::removeConfirmed()
{
    QPointer<QWidget> self(this);
    // A local copy lives in the coroutine's frame, so the id stays valid for the request even if
    // the page is destroyed meanwhile.
    const QString id = enrollment.id;
    try
    {
        co_await classroom.removeEnrollment(id);
    }
    catch (...)
    {
        if (PageLife::isShown(self))
            TambrixToast::showToastWithImage(this, QStringLiteral("Something went wrong"), QStringLiteral("assets/images/learn/limit-assignments.png"));
        co_return;
    }
    // Both the navigator lookup and the pop work from this page, so they must not run once it is
    // no longer shown.
    if (!PageLife::isShown(self))
        co_return;
    if (Navigator* navigator = Navigator::of(this))
        navigator->pop();
}

void StudentScreen::openActivity()
{
    if (!loaded)
        return;
    // The model is made for this one student and handed to the activity page, which takes
    // ownership. The week is chosen before the page is built, so it starts with that selection.
    auto model = std::make_unique<ActivityModel>(LocaleFormats::firstDayOfWeek(AppLocalization::locale()), loaded->id);
    model->setActivityType(ActivityType::week);
    TambrixNavigator::push(this, new ActivityScreen(std::move(model)));
}

QCoro::Task<> StudentScreen::openHomework()
{
    if (!loaded)
        co_return;
    QPointer<StudentScreen> self(this);
    const QString id = loaded->id;
    HomeworkModel& model = Providers::shared().read<HomeworkModel>();
    // Not awaited: the homework page opens at once and redraws itself on the model's changed
    // signal.
    model.fetchHomework(id);
    // Passing the enrolment id is what puts the homework page into its teacher view.
    co_await TambrixNavigator::push(this, new HomeworkScreen(model, id));
    // The model is shared across the app, so it is reset even if this page has gone; otherwise the
    // next user of it would start with this student's homework.
    model.reset();
    // Homework may have changed on the page just left, so the detail is fetched again and the
    // tiles rebuilt.
    if (self)
        co_await self->loadDetail();
}
