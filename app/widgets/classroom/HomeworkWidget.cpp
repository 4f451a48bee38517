/*
 * Shows one homework as a card with its note, the replies to it and its assigned parts. The
 * constructor decides once, from the active state and teacherView(), which editors and buttons
 * exist; refresh() then brings texts and visibility in line with the record and must run after the
 * record changes. Sending goes through the model. Focus on an editor unfolds its send button, and
 * while the note editor has focus the card also filters the whole application's events, so that a
 * press elsewhere sends the note.
 */
#include "HomeworkWidget.h"

#include "ActiveHomeworkAssignmentsWidget.h"
#include "ClassroomDates.h"
#include "ClassroomDivider.h"
#include "ClassroomTile.h"
#include "DisclosureArrow.h"
#include "widgets/activity/ActivityText.h"
#include "widgets/dialogs/HomeworkDialog.h"
#include "widgets/elements/ImageButton.h"
#include "widgets/elements/TambrixButton.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include "widgets/elements/LimitedPlainTextEdit.h"

#include <QPlainTextEdit>
#include <QPointer>
#include <QtMath>
#include <QVBoxLayout>
#include <QVariantAnimation>

#include <algorithm>

namespace {

const QColor accent = Theme::accentBlue;

// A multi-line field inside the white note box: at least two lines, growing with its wrapped text up to
// eight; its length is limited like every multi-line field.
class NoteField : public LimitedPlainTextEdit
{
public:
    NoteField(const QString& hint, QWidget* parent) : LimitedPlainTextEdit(parent)
    {
        setPlaceholderText(hint);
        setFrameShape(QFrame::NoFrame);
        setFont(Theme::text(Theme::TextRole::bodyMedium).font());
        setStyleSheet(QStringLiteral("QPlainTextEdit { background: transparent; color: %1; }").arg(Theme::grey.name()));
        // With the scroll bar off, the height is what shows the user how long the text is, so the
        // field has to grow with it.
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        connect(this, &QPlainTextEdit::textChanged, this, &NoteField::fit);
        fit();
    }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QPlainTextEdit::resizeEvent(event);
        // A new width wraps the text differently, so the height is worked out again.
        fit();
    }

private:
    void fit()
    {
        const QFontMetricsF metrics(font());
        const qreal margin = document()->documentMargin();
        // The floor of 40 keeps the wrapping sensible before the field has been given a real
        // width.
        const qreal room = std::max(40.0, viewport()->width() - 2 * margin);
        // The very tall rectangle lets the text wrap without being limited in height. An empty
        // field is measured with a single letter so that it counts as one line.
        const QRectF text = metrics.boundingRect(QRectF(0, 0, room, 1e6), Qt::TextWordWrap, toPlainText().isEmpty() ? QStringLiteral("x") : toPlainText());
        // With a line spacing of 20, a text 60 high is 3 lines; with a margin of 4 the field
        // becomes 60 + 8 + 4 = 72 high. One line is raised to 2, and ten are cut to 8.
        const int lines = std::clamp(qCeil(text.height() / metrics.lineSpacing()), 2, 8);
        const int height = qCeil(lines * metrics.lineSpacing() + 2 * margin + 4);
        // Setting the height causes another resize event and so another call of this method. The
        // test ends that cycle once the height is in place.
        if (height != this->height() || minimumHeight() != height)
            setFixedHeight(height);
    }
};

QPlainTextEdit* noteField(const QString& hint, QWidget* parent)
{
    return new NoteField(hint, parent);
}

ImageButton* sendButton(QWidget* parent)
{
    auto* button = new ImageButton(HomeworkWidget::sendAsset, QSize(HomeworkWidget::sendButtonWidth, HomeworkWidget::sendButtonWidth), parent);
    // A minimum of zero lets the maximum width alone control the size, which is what grow()
    // animates.
    button->setMinimumWidth(0);
    button->setMaximumWidth(0);
    // Hidden while folded away, so the row keeps no gap for it and the box reaches as far as the tiles below.
    button->hide();
    return button;
}

} // namespace

HomeworkWidget::HomeworkWidget(HomeworkModel::Homework homework, std::optional<QString> enrollmentId, bool first, HomeworkModel& model,
                               Actions actions, QWidget* parent)
    : QWidget(parent), record(std::move(homework)), enrollment(std::move(enrollmentId)), model(model), actions(std::move(actions))
{
    setObjectName(QStringLiteral("homeworkWidget"));
    // The editors are created or left out according to this value. refresh() reads the record's
    // state again but neither adds nor removes an editor.
    const bool active = record->active;
    auto* column = new QVBoxLayout(this);
    // The first card sits flush with the top; the others keep a gap of 24 to what is above them.
    column->setContentsMargins(0, first ? 0 : 24, 0, 0);
    column->setSpacing(10);

    auto* headerRow = new QHBoxLayout;
    headerRow->addWidget(activityLabel(QStringLiteral("Notes"), Theme::text(Theme::TextRole::titleMedium), this));
    headerRow->addStretch();
    created = activityLabel(QStringLiteral("Created ") + ClassroomDates::dateAndTime(record->createdAt, parent),
        Theme::text(Theme::TextRole::bodySmall), this);
    headerRow->addWidget(created);
    if (teacherView())
    {
        overflow = new ImageButton(overflowAsset, QSize(24, 24), this);
        overflow->setObjectName(QStringLiteral("homeworkOverflowButton"));
        connect(overflow, &ImageButton::clicked, this, [this] {
            QPointer<HomeworkWidget> self(this);
            // The dialog's callbacks hold a copy of the record and a reference to the model, not
            // this card, so they do not depend on the card still existing when they run.
            const HomeworkModel::Homework shown = record;
            HomeworkDialog::show(this, shown->active,
                { .archiveActiveHomework = [&model = this->model] { model.archiveActiveHomework(); },
                    .removeHomework = [&model = this->model, shown] { model.removeHomework(shown); } });
        });
        headerRow->addWidget(overflow);
    }
    column->addLayout(headerRow);

    auto* noteRow = new QHBoxLayout;
    noteRow->setSpacing(8);
    noteBox = new ClassroomTile(this);
    noteBox->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto* noteInside = new QVBoxLayout(noteBox);
    noteInside->setContentsMargins(12, 8, 12, 8);
    // Only an active homework in the teacher view gets an editable note. Otherwise noteEdit,
    // noteSend and noteSendGrowth are not created, and noteText shows the note instead.
    if (active && teacherView())
    {
        noteEdit = noteField(QStringLiteral("Write a note."), noteBox);
        noteEdit->setObjectName(QStringLiteral("noteEditor"));
        noteEdit->setPlainText(record->note ? record->note->note : QString());
        // The filter reports when the editor gains or loses focus, which noteFocusChanged() turns
        // into the growing or shrinking send button.
        noteEdit->installEventFilter(this);
        noteInside->addWidget(noteEdit);
        noteRow->addWidget(noteBox, 1);
        auto* send = sendButton(this);
        send->setObjectName(QStringLiteral("sendNoteButton"));
        connect(send, &ImageButton::clicked, this, &HomeworkWidget::sendNote);
        noteSend = send;
        noteSendGrowth = new QVariantAnimation(this);
        noteRow->addWidget(noteSend, 0, Qt::AlignVCenter);
    }
    else
    {
        noteText = activityLabel({}, Theme::text(Theme::TextRole::bodyMedium), noteBox);
        noteText->setObjectName(QStringLiteral("noteText"));
        noteText->setWordWrap(true);
        noteInside->addWidget(noteText);
        noteRow->addWidget(noteBox, 1);
    }
    column->addLayout(noteRow);

    toggle = new ClassroomTile(this, Qt::transparent);
    toggle->setObjectName(QStringLiteral("repliesToggle"));
    auto* toggleRow = new QHBoxLayout(toggle);
    toggleRow->setContentsMargins(0, 2, 0, 2);
    toggleRow->setSpacing(8);
    toggleLabel = activityLabel({}, Theme::text(Theme::TextRole::bodyMedium).withColor(accent), toggle);
    toggleRow->addWidget(toggleLabel);
    arrow = new DisclosureArrow(false, toggle);
    toggleRow->addWidget(arrow);
    toggleRow->addStretch();
    toggle->setOnTap([this] { setRepliesOpen(!openReplies); });
    column->addWidget(toggle);

    replyStart = new ClassroomTile(this, Qt::transparent);
    replyStart->setObjectName(QStringLiteral("replyButton"));
    auto* replyStartRow = new QHBoxLayout(replyStart);
    replyStartRow->setContentsMargins(0, 2, 0, 2);
    replyStartRow->addWidget(activityLabel(QStringLiteral("Reply"), Theme::text(Theme::TextRole::bodyMedium).withColor(accent), replyStart));
    replyStartRow->addStretch();
    replyStart->setOnTap([this] {
        // Opening the replies first makes the reply row visible, so the editor is on show when it
        // gets the focus.
        setRepliesOpen(true);
        if (replyEdit != nullptr)
            replyEdit->setFocus(Qt::OtherFocusReason);
    });
    column->addWidget(replyStart);

    repliesBox = new QWidget(this);
    repliesColumn = new QVBoxLayout(repliesBox);
    repliesColumn->setContentsMargins(0, 0, 0, 0);
    repliesColumn->setSpacing(6);
    column->addWidget(repliesBox);

    // The reply editor depends on the active state alone, so both the teacher view and the other
    // view have it.
    if (active)
    {
        replyRow = new QWidget(this);
        replyRow->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        auto* line = new QHBoxLayout(replyRow);
        line->setContentsMargins(0, 0, 0, 0);
        line->setSpacing(8);
        auto* box = new ClassroomTile(replyRow);
        box->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        auto* inside = new QVBoxLayout(box);
        inside->setContentsMargins(12, 8, 12, 8);
        replyEdit = noteField(QStringLiteral("Send a reply."), box);
        replyEdit->setObjectName(QStringLiteral("replyEditor"));
        replyEdit->installEventFilter(this);
        inside->addWidget(replyEdit);
        line->addWidget(box, 1);
        auto* send = sendButton(replyRow);
        send->setObjectName(QStringLiteral("sendReplyButton"));
        connect(send, &ImageButton::clicked, this, &HomeworkWidget::sendReply);
        replySend = send;
        replySendGrowth = new QVariantAnimation(this);
        line->addWidget(replySend, 0, Qt::AlignVCenter);
        column->addWidget(replyRow);
    }

    column->addWidget(activityLabel(QStringLiteral("Assignments"), Theme::text(Theme::TextRole::titleMedium), this));
    // Uses the member, as the parameter actions was moved from in the initializer list. The same
    // holds for the add button below.
    parts = new ActiveHomeworkAssignmentsWidget(record->id, teacherView(), model, this->actions.play, this);
    column->addWidget(parts);
    if (active && teacherView())
    {
        auto* content = new QWidget;
        auto* contentRow = new QHBoxLayout(content);
        contentRow->setContentsMargins(0, 0, 0, 0);
        contentRow->setSpacing(8);
        contentRow->addStretch();
        auto* plus = new ImageButton(QStringLiteral("assets/images/learn/add-button.png"), QSize(20, 20), content);
        // The plus is itself a button, so it is made transparent to the mouse; otherwise it would
        // take presses meant for the button around it.
        plus->setAttribute(Qt::WA_TransparentForMouseEvents);
        contentRow->addWidget(plus);
        contentRow->addWidget(activityLabel(QStringLiteral("Add Assignment"), Theme::text(Theme::TextRole::titleSmall).withColor(accent), content));
        contentRow->addStretch();
        addAssignment = new TambrixButton({ .style = TambrixButtonStyle::secondary, .child = content, .onPressed = this->actions.addAssignment }, this);
        addAssignment->setObjectName(QStringLiteral("addAssignmentButton"));
        column->addWidget(addAssignment);
    }
    else
    {
        noAssignments = activityLabel(QStringLiteral("No Assignments"), Theme::text(Theme::TextRole::bodyMedium), this);
        noAssignments->setObjectName(QStringLiteral("noAssignments"));
        column->addWidget(noAssignments);
    }
    // The labels and the reply area were created empty or in their default state; this first call
    // fills them from the record.
    refresh();
}

HomeworkWidget::~HomeworkWidget()
{
    // The card may go away while its note is being written, when the application-wide filter is
    // still installed. Removing a filter that is not installed has no effect.
    qApp->removeEventFilter(this);
}

namespace {

// Replies nest to any depth (a reply to a reply): the card shows them all in one list.
void collectReplies(const std::vector<HomeworkModel::Note>& level, std::vector<HomeworkModel::Note>& into)
{
    for (const HomeworkModel::Note& reply : level)
    {
        // An empty entry is skipped before it is dereferenced.
        if (!reply)
            continue;
        // A reply is added before its own children, so the list starts out with each parent ahead
        // of its answers.
        into.push_back(reply);
        collectReplies(reply->childrenNotes, into);
    }
}

} // namespace

std::vector<HomeworkModel::Note> HomeworkWidget::replies() const
{
    // Replies hang below the note, so without a note there are none.
    if (!record->note)
        return {};
    std::vector<HomeworkModel::Note> list;
    collectReplies(record->note->childrenNotes, list);
    // Orders the flattened tree by date. If A of 10:00 has a child C of 10:20 and B is of 10:10,
    // the list is collected as A, C, B and sorted to A, B, C. Being stable, the sort keeps a
    // parent ahead of a child with the same date.
    std::stable_sort(list.begin(), list.end(), [](const HomeworkModel::Note& a, const HomeworkModel::Note& b) { return a->noteDate < b->noteDate; });
    return list;
}

// Brings the card in line with the record and openReplies. It leaves the text of both editors
// alone, so a refresh while someone is typing does not overwrite what they wrote.
void HomeworkWidget::refresh()
{
    const bool active = record->active;
    const bool hasNote = record->note.has_value();
    if (noteText != nullptr)
    {
        // A missing note and an empty one are treated alike. The "No Note" text appears only on an
        // inactive homework; on an active one the label is left blank.
        const bool empty = !hasNote || record->note->note.isEmpty();
        if (!active && empty)
        {
            noteText->setText(QStringLiteral("No Note"));
            noteText->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(Theme::lightGrey.name()));
        }
        else
            noteText->setText(hasNote ? record->note->note : QString());
    }
    const std::size_t count = replies().size();
    // The toggle and the Reply link exclude each other: with replies the toggle shows, and without
    // them the link does, provided the homework is active. Neither shows while there is no note.
    toggle->setVisible(hasNote && count > 0);
    toggleLabel->setText(QString::number(count) + (count == 1 ? QStringLiteral(" reply") : QStringLiteral(" replies")));
    replyStart->setVisible(hasNote && count == 0 && active);
    arrow->setOpen(openReplies);
    repliesBox->setVisible(openReplies);
    if (replyRow != nullptr)
        replyRow->setVisible(openReplies && active);
    rebuildReplies();
    parts->refresh();
    if (noAssignments != nullptr)
        noAssignments->setVisible(record->assignments.empty());
}

void HomeworkWidget::rebuildReplies()
{
    // The list is rebuilt from scratch on each refresh, so pointers to reply widgets do not
    // outlast it.
    while (QLayoutItem* item = repliesColumn->takeAt(0))
    {
        delete item->widget();
        delete item;
    }
    // Closed replies have no widgets at all, so replyLines() and replyOverflowButtons() return
    // empty lists then.
    if (!openReplies)
        return;
    for (const HomeworkModel::Note& reply : replies())
    {
        auto* entry = new QWidget(repliesBox);
        auto* entryColumn = new QVBoxLayout(entry);
        entryColumn->setContentsMargins(0, 0, 0, 0);
        entryColumn->setSpacing(4);
        entryColumn->addWidget(new ClassroomDivider(entry));
        auto* line = new QHBoxLayout;
        const bool own = ownReply(*reply);
        QLabel* author = activityLabel((own ? QStringLiteral("You") : reply->name) + QStringLiteral(" replied ")
                + ClassroomDates::dateAndTime(reply->noteDate, this),
            Theme::text(Theme::TextRole::bodySmall), entry);
        author->setObjectName(QStringLiteral("replyAuthor"));
        line->addWidget(author, 1);
        // Only one's own replies can be acted on, and only while the homework is active.
        if (own && record->active)
        {
            auto* more = new ImageButton(overflowAsset, QSize(24, 24), entry);
            more->setObjectName(QStringLiteral("replyOverflowButton"));
            // The id is copied for the click handler, which therefore does not rely on the list
            // that this loop runs over.
            const QString id = reply->id;
            connect(more, &ImageButton::clicked, this, [this, id] {
                HomeworkDialog::showReplySheet(this, id, [&model = this->model](QString replyId) { model.removeReply(std::move(replyId)); });
            });
            line->addWidget(more);
        }
        entryColumn->addLayout(line);
        QLabel* text = activityLabel(reply->note, Theme::text(Theme::TextRole::bodyMedium), entry);
        text->setWordWrap(true);
        entryColumn->addWidget(text);
        repliesColumn->addWidget(entry);
    }
}

// Stores the state before refreshing, because refresh() and rebuildReplies() read it to decide
// what to show. Called with the current state, it still refreshes.
void HomeworkWidget::setRepliesOpen(bool open)
{
    openReplies = open;
    refresh();
}

void HomeworkWidget::sendNote()
{
    // Without an enrollment there is nobody to post to, so the text and the focus stay as they
    // are.
    if (noteEdit == nullptr || !enrollment)
        return;
    model.postNote(*enrollment, record->id, noteEdit->toPlainText());
    noteEdit->clearFocus();
    // Clearing the focus normally reports the change through the event filter already. This call
    // covers an editor that had no focus, and is ignored when the state is already false.
    noteFocusChanged(false);
}

void HomeworkWidget::sendReply()
{
    if (replyEdit == nullptr)
        return;
    // The text is taken before the field is cleared. Posting comes last, so anything the model
    // sets off in response finds the editor empty and without focus.
    const QString text = replyEdit->toPlainText();
    replyEdit->clear();
    replyEdit->clearFocus();
    replyFocusChanged(false);
    model.postReply(record->id, text);
}

// Animates the send button's maximum width between zero and its full width. It begins at the
// present width, so losing focus halfway through the growth shrinks the button from there.
void HomeworkWidget::grow(QVariantAnimation* animation, QWidget* button, bool shown)
{
    animation->stop();
    // The animation is reused, so the handler of the previous run is removed; otherwise each call
    // would add another one.
    animation->disconnect(button);
    animation->setDuration(sendGrowMs);
    animation->setEasingCurve(QEasingCurve::OutCubic);
    animation->setStartValue(button->maximumWidth());
    animation->setEndValue(shown ? sendButtonWidth : 0);
    QObject::connect(animation, &QVariantAnimation::valueChanged, button, [button](const QVariant& value) {
        button->setMaximumWidth(value.toInt());
        // Hiding the button at width zero also removes the row's spacing for it, which lets the
        // note or reply box use the full width.
        button->setVisible(value.toInt() > 0);
    });
    animation->start();
}

void HomeworkWidget::noteFocusChanged(bool focused)
{
    // The same change can be reported more than once, by the editor's filter, the application's
    // filter and sendNote(). Only the first report acts, so noteFocused stays in step with the
    // installed filter.
    if (focused == noteFocused)
        return;
    noteFocused = focused;
    // While the note is being written, a press anywhere outside it sends it.
    if (focused)
        qApp->installEventFilter(this);
    else
        qApp->removeEventFilter(this);
    grow(noteSendGrowth, noteSend, focused);
}

// Unlike the note, a reply is not sent by a press elsewhere, so there is no application-wide
// filter here. Unsent text stays in the field.
void HomeworkWidget::replyFocusChanged(bool focused)
{
    if (focused == replyFocused)
        return;
    replyFocused = focused;
    grow(replySendGrowth, replySend, focused);
}

bool HomeworkWidget::eventFilter(QObject* watched, QEvent* event)
{
    // Called for events of the two editors, and for those of every object in the application while
    // the note has focus. The focus cases come first so that they are handled before the test for
    // a press.
    if (watched == noteEdit && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
        noteFocusChanged(event->type() == QEvent::FocusIn);
    else if (watched == replyEdit && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
        replyFocusChanged(event->type() == QEvent::FocusIn);
    else if (noteFocused && event->type() == QEvent::MouseButtonPress && noteEdit != nullptr)
    {
        // The press may belong to another widget, so its position is compared in global
        // coordinates.
        const QPoint at = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
        const auto inside = [at](const QWidget* widget) { return widget->isVisible() && widget->rect().contains(widget->mapFromGlobal(at)); };
        // A press on the send button is left to its own click handler, which would otherwise send
        // the note a second time. Once the note is sent noteFocused is false, so the same press
        // passing through the filter again for another object does nothing.
        if (!inside(noteEdit) && !inside(noteSend))
            sendNote();
    }
    // The event is passed on, so the press that sent the note still reaches the widget it was
    // aimed at.
    return QWidget::eventFilter(watched, event);
}

QString HomeworkWidget::createdText() const
{
    return created->text();
}

QString HomeworkWidget::repliesToggleText() const
{
    // isVisibleTo() asks whether the toggle would show with the card, so the answer is right even
    // while the card itself is not on screen.
    return toggle->isVisibleTo(this) ? toggleLabel->text() : QString();
}

QStringList HomeworkWidget::replyLines() const
{
    QStringList lines;
    // The labels are found by object name in the order they were created, which is the date order
    // of replies().
    for (const QLabel* label : repliesBox->findChildren<QLabel*>(QStringLiteral("replyAuthor")))
        lines.push_back(label->text());
    return lines;
}

std::vector<ImageButton*> HomeworkWidget::replyOverflowButtons() const
{
    // Holds one button per own reply of an active homework, so its indexes need not match those of
    // replyLines(). The pointers are valid until the next refresh.
    const QList<ImageButton*> found = repliesBox->findChildren<ImageButton*>(QStringLiteral("replyOverflowButton"));
    return { found.begin(), found.end() };
}
