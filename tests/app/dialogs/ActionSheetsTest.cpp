/*
 * Opens the profile, homework and reply sheets, clicks their entries and checks what reaches the
 * callbacks, what stays open and whether the rows fit. A fake graph stands behind the profile
 * sheet: a click calls its handler, the handler changes the state and signals, and the sheet reads
 * the entries again. The homework and reply sheets get plain callbacks that write to local lists.
 * Animations run on the time that advance() lets pass, so each opening or closing is followed by
 * an advance of the matching length before anything is measured.
 */
#include "AppLocalizations.h"
#include "models/provider/SampleModel.h"
#include "utils/navigation/DismissibleDialogRoute.h"
#include "utils/navigation/ModalBottomSheetRoute.h"
#include "widgets/dialogs/ActionSheet.h"
#include "widgets/dialogs/ConfirmationDialog.h"
#include "widgets/dialogs/HomeworkDialog.h"
#include "widgets/dialogs/ProfileDialog.h"
#include "widgets/elements/TambrixButton.h"

#include "DialogsFixture.h"
#include "LayoutCheck.h"

#include <QPushButton>
#include <QTest>

namespace {

using A = ProfileDialogAction;

// The social graph as the sheet sees it: the entries of one profile, and a notification after each change
// (sent through a model that has the same changed() signal).
class FakeFollowModel
{
public:
    // Handed to the sheet as its followModel. Its changed() signal is what makes an open sheet ask
    // entries() again.
    SampleModel notifier;
    bool blocked = false;
    // Actions in the order they arrived, so a test can tell "not asked yet" (empty) from "done
    // once".
    std::vector<A> handled;
    // Only the middle entry depends on the state, so a block followed by an unblock brings back
    // the first list.
    std::vector<A> entries() const
    {
        return blocked ? std::vector<A> { A::report, A::unblock, A::share } : std::vector<A> { A::report, A::block, A::share };
    }
    void handle(A action)
    {
        handled.push_back(action);
        // Any action other than block clears the flag, not just unblock. It must be set before the
        // signal goes out, because a listener that reads entries() straight from its slot would
        // otherwise still get the old list.
        blocked = action == A::block;
        emit notifier.changed();
    }
};

class ActionSheetsTest : public DialogsFixture
{
protected:
    // Clicks the first visible row with exactly this text, so labels are compared in the language
    // now shown. If there is none, the test is marked as failed but runs on.
    void press(QWidget* sheet, const QString& label)
    {
        for (auto* row : sheet->findChildren<QPushButton*>())
            if (row->text() == label && row->isVisible())
            {
                QTest::mouseClick(row, Qt::LeftButton);
                // Leaves the loop at once, since the click may make the sheet rebuild its rows and
                // the other pointers in the list could then be stale.
                return;
            }
        ADD_FAILURE() << "no entry " << label.toStdString();
    }
    // The callbacks hold a reference to the graph and the bare counter pointer, so both must
    // outlive the sheet. Tests therefore declare them before they show it.
    ProfileDialog::Inputs inputsFor(FakeFollowModel& graph, int* reports)
    {
        return { .name = "Robin",
            .entries = [&graph] { return graph.entries(); },
            .followModel = &graph.notifier,
            .handle = [&graph](A action) { graph.handle(action); },
            .report = [reports] { ++*reports; } };
    }
};

TEST_F(ActionSheetsTest, ProfileSheetAsksBeforeBlockingActsAtOnceOnUnblockAndStaysOpen)
{
    FakeFollowModel graph;
    int reports = 0;
    ProfileDialog::show(page, inputsFor(graph, &reports));
    // Lets the sheet rise fully, so that the clicks land on rows at their final place.
    advance(ModalBottomSheetRoute::riseMs);
    auto* sheet = root->findChild<ActionSheet*>("profileDialog");
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->labels(), (QStringList { "Report", "Block", "Share" }));

    press(sheet, "Share");
    press(sheet, "Report");
    // Report has a callback of its own and does not pass through handle(), which is why the
    // handled list is still empty after both clicks.
    EXPECT_EQ(reports, 1);
    EXPECT_TRUE(graph.handled.empty()) << "share does nothing";

    press(sheet, "Block");
    advance(DismissibleDialogRoute::fadeMs);
    // The question lies on top of the sheet as the root navigator's current route. The graph must
    // hear nothing until its confirm button is clicked.
    auto* confirmation = qobject_cast<ConfirmationDialog*>(root->current()->page());
    ASSERT_NE(confirmation, nullptr);
    EXPECT_TRUE(graph.handled.empty()) << "asked first";
    QTest::mouseClick(confirmation->findChild<TambrixButton*>("confirmButton"), Qt::LeftButton);
    advance(DismissibleDialogRoute::fadeMs);
    EXPECT_EQ(graph.handled, std::vector<A> { A::block });
    // Delivers events still queued by the change before the labels are read. The handled list
    // needs no such step, as it is filled in the handler itself.
    QApplication::processEvents();
    EXPECT_EQ(sheet->labels(), (QStringList { "Report", "Unblock", "Share" })) << "the list follows the graph";

    press(sheet, "Unblock");
    // No time passes between the click and this check: unblocking runs without a question in
    // between.
    EXPECT_EQ(graph.handled, (std::vector<A> { A::block, A::unblock }));
    EXPECT_EQ(qobject_cast<ModalBottomSheetRoute*>(root->current())->content(), sheet) << "still open";
}

TEST_F(ActionSheetsTest, HomeworkSheetOffersArchiveOnlyWhileActiveAndACancelledRemovalStillCloses)
{
    // Both actions write here by reference, so one list shows which of them ran and in what order.
    std::vector<QString> calls;
    HomeworkDialog::Actions actions { .archiveActiveHomework = [&] { calls.push_back("archive"); },
        .removeHomework = [&] { calls.push_back("remove"); } };
    // With false the sheet has no archive entry, and its remove entry calls the action directly.
    // With true, further down, it offers both and puts a confirmation before the removal.
    HomeworkDialog::show(page, false, actions);
    advance(ModalBottomSheetRoute::riseMs);
    auto* archived = root->findChild<ActionSheet*>("homeworkDialog");
    EXPECT_EQ(archived->labels(), QStringList { "Remove" });
    press(archived, "Remove");
    advance(ModalBottomSheetRoute::riseMs);
    EXPECT_EQ(calls, std::vector<QString> { "remove" }) << "removed without asking";
    // Depth 1 is the page alone, so the sheet has closed itself after the choice.
    EXPECT_EQ(root->depth(), 1);

    calls.clear();
    HomeworkDialog::show(page, true, actions);
    advance(ModalBottomSheetRoute::riseMs);
    // Taken from the current route and not by name, because the first sheet had the same object
    // name.
    auto* active = qobject_cast<ActionSheet*>(qobject_cast<ModalBottomSheetRoute*>(root->current())->content());
    ASSERT_NE(active, nullptr);
    EXPECT_EQ(active->labels(), (QStringList { "Archive", "Remove" }));
    press(active, "Remove");
    advance(DismissibleDialogRoute::fadeMs);
    auto* confirmation = qobject_cast<ConfirmationDialog*>(root->current()->page());
    ASSERT_NE(confirmation, nullptr);
    QTest::mouseClick(confirmation->findChild<TambrixButton*>("secondButton"), Qt::LeftButton);
    // Two closings follow each other: first the confirmation fades, then the waiting code goes on
    // when events are processed, and only then does the sheet leave in its own time. Checking the
    // depth earlier could still count the sheet.
    advance(DismissibleDialogRoute::fadeMs);
    QApplication::processEvents();
    advance(ModalBottomSheetRoute::riseMs);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(root->depth(), 1) << "the sheet closed too";

    std::vector<QString> removedReplies;
    // The sheet hands back the id it was opened with, so the callback needs no knowledge of which
    // reply was meant.
    HomeworkDialog::showReplySheet(page, "r-7", [&](QString id) { removedReplies.push_back(id); });
    advance(ModalBottomSheetRoute::riseMs);
    press(qobject_cast<ModalBottomSheetRoute*>(root->current())->content(), "Remove");
    advance(ModalBottomSheetRoute::riseMs);
    EXPECT_EQ(removedReplies, std::vector<QString> { "r-7" });
    EXPECT_EQ(root->depth(), 1);
}

// A sheet is as tall as its entries: every row shows in full inside the sheet, so each can be chosen.
TEST_F(ActionSheetsTest, EverySheetIsAsTallAsItsEntries)
{
    FakeFollowModel graph;
    int reports = 0;
    struct Case
    {
        const char* name;
        std::function<void()> open;
        // Number of visible rows expected. The profile sheet has three because nothing in this
        // test blocks the fake graph.
        int entries;
    };
    const Case cases[] = {
        { "profileDialog", [&] { ProfileDialog::show(page, inputsFor(graph, &reports)); }, 3 },
        { "homeworkDialog", [&] { HomeworkDialog::show(page, true, {}); }, 2 },
        { "replyDialog", [&] { HomeworkDialog::showReplySheet(page, "r-1", [](QString) {}); }, 1 },
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        c.open();
        advance(ModalBottomSheetRoute::riseMs);
        ActionSheet* sheet = nullptr;
        for (auto* candidate : root->findChildren<ActionSheet*>(c.name))
            if (candidate->isVisible())
                sheet = candidate;
        ASSERT_NE(sheet, nullptr);
        // Sheet and rows are both mapped to the window's coordinates, since each geometry alone is
        // relative to its own parent and could not be compared.
        const QRect sheetBox(sheet->mapTo(&window, QPoint(0, 0)), sheet->size());
        int shown = 0;
        for (auto* row : sheet->findChildren<QPushButton*>())
        {
            // Buttons that are hidden or carry no text are not entries and would spoil the count.
            if (!row->isVisible() || row->text().isEmpty())
                continue;
            ++shown;
            EXPECT_GE(row->height(), 52) << row->text().toStdString();
            const QRect rowBox(row->mapTo(&window, QPoint(0, 0)), row->size());
            EXPECT_TRUE(sheetBox.contains(rowBox)) << row->text().toStdString();
        }
        EXPECT_EQ(shown, c.entries);
        // With three entries the sheet must be at least 48 + 3 * 52 = 204 high, with one entry 48
        // + 52 = 100.
        EXPECT_GE(sheet->height(), 48 + c.entries * 52);
        root->pop();
        advance(ModalBottomSheetRoute::riseMs);
    }
}

// The three sheets at both window sizes and in three languages, each over a page of its own navigator.
TEST_F(ActionSheetsTest, EverySheetFitsEveryWindow)
{
    FakeFollowModel graph;
    int reports = 0;
    // Builds a navigator inside the given host with a page at the bottom, then opens the sheet
    // from that page, so the sheet lands on this navigator and not on the fixture's. Events are
    // processed in between so that the page is in place before the sheet goes over it.
    const auto onNavigator = [](QWidget* host, const std::function<void(QWidget* page)>& open) {
        auto* navigator = new Navigator(host);
        auto* below = new QLabel(QStringLiteral("page"));
        navigator->push(new PageRoute(below));
        QApplication::processEvents();
        open(below);
        return navigator;
    };
    // Run after a layout is built, so the sheet is measured at rest and not while rising.
    const auto settle = [this] { advance(ModalBottomSheetRoute::riseMs); };
    tambrix::test::checkLayouts({
        { "sheet-profile",
          [&](QWidget* host) {
              return onNavigator(host, [&](QWidget* below) { ProfileDialog::show(below, inputsFor(graph, &reports)); });
          },
          settle },
        { "sheet-homework",
          [&](QWidget* host) { return onNavigator(host, [](QWidget* below) { HomeworkDialog::show(below, true, {}); }); },
          settle },
        { "sheet-reply",
          [&](QWidget* host) {
              return onNavigator(host, [](QWidget* below) { HomeworkDialog::showReplySheet(below, "r-1", [](QString) {}); });
          },
          settle, true },
    });
}

} // namespace
