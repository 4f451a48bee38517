/*
 * Declares the card for one homework record, whose labels, editors and buttons are held as child
 * pointers and handed out through getters. The card stores its own record, enrollment id and
 * callbacks but only a reference to the model. Whether the id is present decides between the
 * teacher's and the student's side, and ownReply() builds on that same test.
 */
#pragma once

#include "models/provider/HomeworkModel.h"

#include <QWidget>

#include <functional>
#include <optional>

// Forward declarations suffice because these types appear here only as pointers; code that calls
// into one of them through a getter needs that type's own header.
class ActiveHomeworkAssignmentsWidget;
class ClassroomTile;
class DisclosureArrow;
class ImageButton;
class QLabel;
class QPlainTextEdit;
class QVBoxLayout;
class QVariantAnimation;
class TambrixButton;

// One homework card: the teacher's note (editable by the teacher while the homework is active), the replies
// to it, a reply field, and the assigned parts. Its inputs and flags live as long as the card; refresh()
// brings the rest in line with the model.
class HomeworkWidget : public QWidget
{
    Q_OBJECT
public:
    static constexpr int sendButtonWidth = 32;
    static constexpr int sendGrowMs = 300;
    static inline const QString sendAsset = QStringLiteral("assets/images/learn/send-button.png");
    static inline const QString overflowAsset = QStringLiteral("assets/images/config/overflow-icon-horizontal.png");

    // Both callbacks start empty, and calling an empty std::function throws, so each has to be
    // tested before it is called.
    struct Actions
    {
        std::function<void(const HomeworkAssignmentResponse&)> play {};
        std::function<void()> addAssignment {};
    };

    // The model is taken by reference and must outlive the card, while the homework and the
    // actions are taken by value and belong to it.
    HomeworkWidget(HomeworkModel::Homework homework, std::optional<QString> enrollmentId, bool first, HomeworkModel& model,
                   Actions actions, QWidget* parent = nullptr);
    ~HomeworkWidget() override;

    // The reference points into the card, so a caller that needs the record after the card is gone
    // must copy it.
    const HomeworkModel::Homework& homework() const { return record; }
    void refresh();

    void sendNote();
    void sendReply();
    void setRepliesOpen(bool open);
    bool repliesOpen() const { return openReplies; }

    // What the card shows, for its tests.
    QString createdText() const;
    QPlainTextEdit* noteEditor() const { return noteEdit; }
    QLabel* noteLabel() const { return noteText; }
    ClassroomTile* repliesToggle() const { return toggle; }
    QString repliesToggleText() const;
    ClassroomTile* replyButton() const { return replyStart; }
    QPlainTextEdit* replyEditor() const { return replyEdit; }
    QWidget* noteSendButton() const { return noteSend; }
    QWidget* replySendButton() const { return replySend; }
    ImageButton* overflowButton() const { return overflow; }
    // "<author> replied <date>" of each shown reply, oldest first.
    QStringList replyLines() const;
    std::vector<ImageButton*> replyOverflowButtons() const;
    TambrixButton* addAssignmentButton() const { return addAssignment; }
    QLabel* noAssignmentsLabel() const { return noAssignments; }
    ActiveHomeworkAssignmentsWidget* assignments() const { return parts; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Tests only that an id is present, so an id holding an empty string would still count as the
    // teacher's view.
    bool teacherView() const { return enrollment.has_value(); }
    // A reply is the viewer's own when its side matches the viewer's: with teacherNote true it is
    // own in the teacher's view and not in the student's, and with teacherNote false the other way
    // round.
    bool ownReply(const ClassroomNoteResponse& reply) const { return teacherView() ? reply.teacherNote : !reply.teacherNote; }
    std::vector<HomeworkModel::Note> replies() const;
    void noteFocusChanged(bool focused);
    void replyFocusChanged(bool focused);
    void rebuildReplies();
    // Static, so it sees only the animation and button passed in; the note and the reply each have
    // such a pair of their own.
    static void grow(QVariantAnimation* animation, QWidget* button, bool shown);

    HomeworkModel::Homework record;
    std::optional<QString> enrollment;
    HomeworkModel& model;
    Actions actions;
    // A new card starts with its replies closed and neither field marked as focused.
    bool openReplies = false;
    bool noteFocused = false;
    bool replyFocused = false;

    // These pointers start as null, so a getter for a part that has not been built returns null
    // rather than a stray address.
    QLabel* created = nullptr;
    ImageButton* overflow = nullptr;
    ClassroomTile* noteBox = nullptr;
    QPlainTextEdit* noteEdit = nullptr;
    QLabel* noteText = nullptr;
    QWidget* noteSend = nullptr;
    QVariantAnimation* noteSendGrowth = nullptr;
    ClassroomTile* toggle = nullptr;
    QLabel* toggleLabel = nullptr;
    DisclosureArrow* arrow = nullptr;
    ClassroomTile* replyStart = nullptr;
    QWidget* repliesBox = nullptr;
    QVBoxLayout* repliesColumn = nullptr;
    QWidget* replyRow = nullptr;
    QPlainTextEdit* replyEdit = nullptr;
    QWidget* replySend = nullptr;
    QVariantAnimation* replySendGrowth = nullptr;
    ActiveHomeworkAssignmentsWidget* parts = nullptr;
    TambrixButton* addAssignment = nullptr;
    QLabel* noAssignments = nullptr;
};
