/*
 * Checks the error popup's texts, icon, button action and privacy link by showing it over the
 * fixture's page and reading its child widgets. Each popup goes through the dismissible route and
 * is given its fade time on the way in and, before another is shown, on the way out. The
 * navigator's depth tells whether a popup is up: 1 is the page alone, 2 the page with a popup.
 */
#include "AppLocalizations.h"
#include "utils/navigation/DismissibleDialogRoute.h"
#include "widgets/dialogs/ErrorDialog.h"
#include "widgets/elements/TambrixButton.h"

#include "DialogsFixture.h"

#include <QTest>

namespace {

class ErrorDialogTest : public DialogsFixture
{
protected:
    // Returns the dialog after its fade-in. The route is what closes it, so callers stop using the
    // pointer once that route is popped.
    ErrorDialog* show(ErrorDialog::Options options)
    {
        auto* dialog = new ErrorDialog(page, std::move(options));
        DismissibleDialogRoute::show(page, dialog);
        advance(DismissibleDialogRoute::fadeMs);
        return dialog;
    }
    // Children are found by object name, so renaming one in the dialog makes these lookups return
    // null.
    static QString title(QWidget* dialog) { return dialog->findChild<QLabel*>("popupTitle")->text(); }
    static TambrixButton* button(QWidget* dialog) { return dialog->findChild<TambrixButton*>("errorDialogButton"); }
};

TEST_F(ErrorDialogTest, DefaultsAndGivenTextsWithTheKindsIcon)
{
    struct Case
    {
        ErrorDialog::Options options;
        QString title, button, icon;
    };
    // The first case leaves title and button title unset and gets the defaults, in English because
    // the fixture starts in en-US. The second sets both and must get them back unchanged.
    const Case cases[] = {
        { { .kind = DialogType::error, .description = "x" }, "Oops", "Close", "assets/images/general/icon-alert.png" },
        { { .kind = DialogType::warning, .description = "x", .title = "We need your permission.", .buttonTitle = "Next" },
            "We need your permission.", "Next", "assets/images/general/icon-warning.png" },
    };
    for (const Case& c : cases)
    {
        ErrorDialog* dialog = show(c.options);
        EXPECT_EQ(title(dialog), c.title);
        EXPECT_EQ(button(dialog)->text(), c.button);
        EXPECT_EQ(dialog->findChild<QLabel*>("popupPicture")->property("assetPath").toString(), c.icon);
        EXPECT_EQ(button(dialog)->buttonStyle(), TambrixButtonStyle::cancel);
        root->pop();
        advance(DismissibleDialogRoute::fadeMs);
    }
}

TEST_F(ErrorDialogTest, ButtonRunsItsActionBeforeClosingAndAnOutsideClickRunsNothing)
{
    std::vector<int> depths;
    // The action records the depth at the moment it runs. A 2 proves that the popup was still on
    // the navigator then, and the check for 1 after the click proves that it was popped straight
    // afterwards, without waiting for the fade.
    ErrorDialog* dialog = show({ .description = "d", .buttonAction = [&] { depths.push_back(root->depth()); } });
    QTest::mouseClick(button(dialog), Qt::LeftButton);
    EXPECT_EQ(depths, std::vector<int> { 2 }) << "the action runs while the popup is shown";
    EXPECT_EQ(root->depth(), 1);
    advance(DismissibleDialogRoute::fadeMs);

    show({ .description = "d", .buttonAction = [&] { depths.push_back(root->depth()); } });
    // The point (2, 2) lies in the corner of the stage, outside the popup. The popup closes, but
    // the list of depths keeps its one entry from the first half.
    QTest::mouseClick(root->current()->stage(), Qt::LeftButton, {}, QPoint(2, 2));
    advance(DismissibleDialogRoute::fadeMs);
    EXPECT_EQ(root->depth(), 1);
    EXPECT_EQ(depths.size(), 1u);
}

// The description is text, never markup; the link words are the only link.
TEST_F(ErrorDialogTest, BodyEscapesTheDescriptionAndAppendsTheLinkWords)
{
    EXPECT_EQ(ErrorDialog::bodyHtml("a <b>&", ""), "a &lt;b&gt;&amp;");
    const QString html = ErrorDialog::bodyHtml("Read more about our ", "privacy policy");
    EXPECT_TRUE(html.startsWith("Read more about our <a href=\"privacy\""));
    EXPECT_TRUE(html.endsWith(">privacy policy</a>"));
    EXPECT_EQ(html.count("<a "), 1);
}

TEST_F(ErrorDialogTest, PrivacyWordsOpenThePrivacyNoticeInTheShownLanguage)
{
    // English has to come first, because the switch to German is not undone within the test.
    for (bool german : { false, true })
    {
        if (german)
            useGerman();
        // Emptied for each pass, so that the size check below counts this pass's link alone.
        opened.clear();
        ErrorDialog* dialog = show({ .kind = DialogType::warning,
            .description = texts().permissionRequestDescription(),
            .title = texts().permissionRequestTitle(),
            .buttonTitle = texts().nextTitle(),
            .privacyLink = true });
        QLabel* body = dialog->body();
        EXPECT_TRUE(body->text().contains(">" + texts().privacyPolicyTitle().toLower() + "</a>"));
        if (!german)
        {
            EXPECT_TRUE(body->text().contains(">privacy policy</a>"));
            saveArtefact(root->grab().toImage(), "error-dialog.png");
            const QImage shot = root->grab().toImage();
            const QRect box = dialog->geometry();
            // The point is 20 pixels in from the box's top left corner, on its plain background.
            // The box is given in its parent's coordinates and the shot in the navigator's, so the
            // check relies on both starting at the same point.
            EXPECT_EQ(shot.pixelColor(box.left() + 20, box.top() + 20), QColor(0xFFEFEFEF));
        }
        // Raises the label's signal directly instead of aiming a click at the words; the argument
        // is the href that bodyHtml writes.
        emit body->linkActivated("privacy");
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_TRUE(opened[0].toString().endsWith("/pages/privacy-notice"));
        EXPECT_EQ(opened[0].path().startsWith("/de/"), german) << opened[0].toString().toStdString();
        EXPECT_TRUE(analytics->events.empty()) << "the link sends no event";
        root->pop();
        advance(DismissibleDialogRoute::fadeMs);
    }
}

} // namespace
