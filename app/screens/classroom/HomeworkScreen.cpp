/*
 * Shows the homework of one student as a column of cards under a two-segment control and lets a
 * teacher add more. The homework model is the single source: its changed signal and each segment
 * switch both lead to refresh(), which works out the wanted records and matches the cards to them.
 * Adding and archiving go to the model as coroutines that check the page again after waiting.
 * Playing a part and picking parts are handed to the play flow and the picker page.
 */
#include "HomeworkScreen.h"

#include "HomeworkAssignmentScreen.h"
#include "HomeworkPlayFlow.h"
#include "models/provider/HomeworkModel.h"
#include "utils/AppLocalization.h"
#include "utils/navigation/DismissibleDialogRoute.h"
#include "utils/navigation/TambrixNavigator.h"
#include "widgets/PageScaffold.h"
#include "widgets/account/AccountForm.h"
#include "widgets/classroom/HomeworkWidget.h"
#include "widgets/classroom/NoHomeworkWidget.h"
#include "widgets/dialogs/ConfirmationDialog.h"
#include "widgets/dialogs/ConfirmationDialogs.h"
#include "widgets/elements/ImageButton.h"
#include "widgets/elements/TambrixSegmentedControl.h"

#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

HomeworkScreen::HomeworkScreen(HomeworkModel& model, std::optional<QString> enrollmentId, QWidget* parent)
    : QWidget(parent), model(model), enrollment(std::move(enrollmentId))
{
    setObjectName(QStringLiteral("homeworkScreen"));
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(16, 16, 16, 0);
    column->setSpacing(16);
    control = new TambrixSegmentedControl({ .entries = { { QStringLiteral("Active") }, { QStringLiteral("Archived") } },
        .onSelect = [this](int position) { selectSegment(position == 0 ? HomeworkListType::active : HomeworkListType::archived); } });
    control->setFixedHeight(TambrixSegmentedControl::controlHeight);
    column->addWidget(control);

    listBody = new QWidget;
    listBody->setAttribute(Qt::WA_TranslucentBackground);
    list = new QVBoxLayout(listBody);
    list->setContentsMargins(0, 0, 0, 32);
    list->setSpacing(0);
    // The stretch stays the last item: cards are inserted at 0, 1, 2 and so on, which pushes it
    // down and keeps them at the top.
    list->addStretch();
    auto* scroll = new QScrollArea;
    AccountForm::makeScrolling(scroll);
    scroll->setWidget(listBody);
    // QScrollArea::setWidget turns the background fill on, so it has to be turned off after that
    // call.
    listBody->setAutoFillBackground(false);
    column->addWidget(scroll, 1);

    PageScaffold::Options options;
    options.title = QStringLiteral("Homework");
    // For a student the button is never made, and addButton() returns null.
    if (teacherView())
    {
        add = new ImageButton(addAsset, QSize(30, 30));
        add->setObjectName(QStringLiteral("addHomeworkTopButton"));
        connect(add, &ImageButton::clicked, this, [this] { addPressed(); });
        options.trailing = add;
    }
    options.child = body;
    scaffold = new PageScaffold(std::move(options), this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scaffold);

    connect(&model, &HomeworkModel::changed, this, &HomeworkScreen::refresh);
    // The model may already hold homework, for which no further signal would come, so the first
    // fill is done by hand.
    refresh();
}

void HomeworkScreen::selectSegment(HomeworkListType type)
{
    selected = type;
    control->setSelected(type == HomeworkListType::active ? 0 : 1);
    refresh();
}

std::vector<HomeworkWidget*> HomeworkScreen::cards() const
{
    std::vector<HomeworkWidget*> inOrder;
    // The trailing stretch and the empty card yield null from the cast and are skipped, which
    // leaves the cards from top to bottom.
    for (int i = 0; i < list->count(); ++i)
        if (auto* card = qobject_cast<HomeworkWidget*>(list->itemAt(i)->widget()))
            inOrder.push_back(card);
    return inOrder;
}

void HomeworkScreen::refresh()
{
    std::vector<HomeworkModel::Homework> wanted;
    // Tells "not fetched yet" from "fetched but nothing there". The empty card is for the second
    // case alone, so nothing flashes up while the fetch runs.
    const bool fetched = model.homeworkList().has_value();
    if (selected == HomeworkListType::active)
    {
        if (model.currentHomework())
            wanted.push_back(model.currentHomework());
    }
    else if (fetched)
    {
        for (const HomeworkModel::Homework& homework : *model.homeworkList())
            if (!homework->active)
                wanted.push_back(homework);
        // Sorted oldest first, then reversed to newest first. Records with equal times end up in
        // the reverse of the model's order: a at 1, b at 3, c at 3 becomes c, b, a.
        std::stable_sort(wanted.begin(), wanted.end(), [](const auto& a, const auto& b) { return a->createdAt < b->createdAt; });
        std::reverse(wanted.begin(), wanted.end());
    }

    // Cards are kept while they show the same record, so their inputs and open replies survive a refresh.
    std::map<qint64, HomeworkWidget*> kept;
    for (const HomeworkModel::Homework& homework : wanted)
    {
        auto found = shown.find(homework->id);
        // The id alone is not enough: when the model holds a different record under the same id,
        // the old card is dropped and a new one built.
        if (found != shown.end() && found->second->homework() == homework)
        {
            kept[homework->id] = found->second;
            shown.erase(found);
        }
    }
    // Reused cards were taken out of the map above, so what remains has no wanted record. Deleting
    // a widget also takes it out of the layout.
    for (auto& [id, card] : shown)
        delete card;
    shown = std::move(kept);
    delete empty;
    empty = nullptr;

    for (int i = 0; i < static_cast<int>(wanted.size()); ++i)
    {
        const HomeworkModel::Homework& homework = wanted[i];
        // For a new id the lookup adds a null entry, and the reference lets the new card be stored
        // straight into the map.
        HomeworkWidget*& card = shown[homework->id];
        if (card == nullptr)
            card = new HomeworkWidget(homework, enrollment, i == 0, model,
                { .play = [this](const HomeworkAssignmentResponse& part) { play(part); }, .addAssignment = [this] { openAssignmentPicker(); } },
                listBody);
        else
            card->refresh();
        // A kept card is moved, not doubled: when a new record comes first, its card goes in at 0
        // and the old first card is put at 1.
        list->insertWidget(i, card);
    }
    if (wanted.empty() && fetched)
    {
        empty = new NoHomeworkWidget([this] { addPressed(); }, selected, teacherView(), listBody);
        list->insertWidget(0, empty);
    }
}

QCoro::Task<> HomeworkScreen::addPressed()
{
    // The page can be closed during either wait below, so the callback holds a guarded pointer
    // instead of this.
    QPointer<HomeworkScreen> self(this);
    if (model.currentHomework() && model.currentHomework()->active)
    {
        // With homework still active, nothing is created here. Confirming archives it and then
        // calls addPressed() again, which finds no active homework and goes on to the creation
        // below.
        ConfirmationDialog* dialog = ConfirmationDialogs::addHomeworkDialog(AppLocalization::instance(), [self] {
            // The page comes in as a parameter, not a capture: parameters are copied into the
            // coroutine's frame, while captures would die with the lambda object at the first
            // suspension.
            [](QPointer<HomeworkScreen> page) -> QCoro::Task<> {
                if (!page)
                    co_return;
                HomeworkModel& homework = page->model;
                try
                {
                    co_await homework.archiveActiveHomework();
                }
                catch (...)
                {
                    // If archiving fails the active homework stays, and no new one is created.
                    co_return;
                }
                if (page)
                    page->addPressed();
            }(self);
        });
        co_await DismissibleDialogRoute::show(this, dialog);
        co_return;
    }
    // New homework belongs to the active segment, so the page goes there before the wait.
    if (selected == HomeworkListType::archived)
        selectSegment(HomeworkListType::active);
    try
    {
        co_await model.createNewHomework();
    }
    catch (...)
    {
        // The page shows no errors of its own.
    }
}

void HomeworkScreen::play(const HomeworkAssignmentResponse& assignment)
{
    // The task is not awaited; the flow runs on by itself. It takes the steps by value, so
    // replacing the shared set does not affect a flow already under way.
    HomeworkPlayFlow::play(QPointer<QWidget>(this), assignment, HomeworkPlayFlow::shared());
}

void HomeworkScreen::openAssignmentPicker()
{
    TambrixNavigator::push(this, new HomeworkAssignmentScreen(model));
}
