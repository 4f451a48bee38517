// Renders one page of the kit (frame, controls, a toast and a banner) as a test artefact to look at.
#include "utils/Scheduler.h"
#include "utils/navigation/Navigator.h"
#include "utils/navigation/PageRoute.h"
#include "utils/styles/Theme.h"
#include "widgets/PageScaffold.h"
#include "widgets/TambrixNotification.h"
#include "widgets/TambrixToast.h"
#include "widgets/elements/BulletWidget.h"
#include "widgets/elements/CheckboxText.h"
#include "widgets/elements/ImageButton.h"
#include "widgets/elements/TambrixButton.h"
#include "widgets/elements/TambrixSegmentedControl.h"
#include "widgets/elements/TambrixSwitch.h"
#include "widgets/elements/TambrixTextField.h"

#include "SelfFillingPage.h"

#include <QApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// Fonts registered and every animation stepped by hand.
class GalleryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Comes before any widget is built, so that text is measured and drawn with the kit's own
        // fonts.
        Theme::registerFonts();
        Scheduler::setShared(&scheduler);
    }
    // The shared pointer refers to a member of this fixture, so it is cleared before that member
    // is destroyed.
    void TearDown() override { Scheduler::setShared(nullptr); }
    // Each test gets a fixture object of its own and with it a fresh clock.
    ManualScheduler scheduler;
};

// Takes two pictures of the same window: the bare page first, then the page with a toast on the
// left half and a banner on the right. The checks cover size and saving only; how it looks is for
// a person to judge.
TEST_F(GalleryTest, RendersAPageOfTheKit)
{
    {
        // The inner block ends the window, and with it both navigators, before TearDown takes the
        // shared scheduler away.
        QWidget window;
        // Two columns of 375 and the one-pixel gap set by the row's spacing, 751 in all, so that
        // neither half is squeezed.
        window.resize(2 * 375 + 1, 760);
        auto* row = new QHBoxLayout(&window);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(1);

        auto* left = new Navigator(&window);
        // Built without a parent: the scaffold receives it as its child further down.
        auto* body = new QWidget;
        auto* column = new QVBoxLayout(body);
        column->setContentsMargins(16, 16, 16, 16);
        column->setSpacing(12);
        column->addWidget(new TambrixSegmentedControl({ .entries = { { "Day" }, { "Week" }, { "Month" } }, .selected = 1 }));
        column->addWidget(new TambrixTextField({ .hintText = "name@example.com", .labelText = "Email", .input = TambrixTextInput::email }));
        // The validator ignores what it is given and returns an error each time, so the field's
        // failing state can be shown without any typing.
        auto* failing = new TambrixTextField({ .labelText = "Password", .input = TambrixTextInput::password, .obscureText = true,
                                               .validator = [](TambrixTextInput, const QString&) -> std::optional<QString> {
                                                   return QString("Password needs to be 8 characters or more.");
                                               } });
        // Runs the validator now, since nobody edits the field here to bring the message up.
        failing->validate();
        column->addWidget(failing);
        auto* switchRow = new QHBoxLayout;
        // The stretch factor of 1 gives the text all spare width and so keeps the switch at the
        // right edge.
        switchRow->addWidget(new BulletWidget("Private profile"), 1);
        switchRow->addWidget(new TambrixSwitch(true, {}));
        column->addLayout(switchRow);
        auto* consent = new CheckboxText({ "By signing up, you're agreeing to our |.", "Terms of Use", "and", "Privacy Policy" }, {}, {});
        consent->setError(true);
        column->addWidget(consent);
        column->addWidget(new TambrixButton({ .style = TambrixButtonStyle::cancel, .title = "Continue" }));
        column->addWidget(new TambrixButton({ .style = TambrixButtonStyle::selected, .title = "Selected" }));
        column->addWidget(new TambrixButton({ .style = TambrixButtonStyle::primary, .title = "Saving", .isLoading = true }));
        // Takes up the height left over, so the controls above keep their own heights instead of
        // being spread over the page.
        column->addStretch();
        left->push(new PageRoute(new PageScaffold({ .title = QString("Account settings"), .leadingText = QString("Cancel"),
                                                    .trailingStyle = TopBarStyle::close, .onTrailingPressed = [] {},
                                                    .child = body })));
        row->addWidget(left);

        auto* right = new Navigator(&window);
        // The other half shows the variants: an entry with a picture, a field with a trailing button, the two
        // bare field layouts and a trailing space kept visible at the end.
        auto* variants = new QWidget;
        auto* more = new QVBoxLayout(variants);
        more->setContentsMargins(16, 16, 16, 16);
        more->setSpacing(12);
        more->addWidget(new TambrixSegmentedControl({ .entries = { { "Sticks", "assets/images/general/close-button-red.png" }, { "Pads" } },
                                                      .selected = 0 }));
        more->addWidget(new TambrixTextField({ .hintText = "Your name", .labelText = "Name", .trailing = new ImageButton("assets/images/general/close-button-green.png", QSize(24, 24)),
                                               .input = TambrixTextInput::name }));
        auto* start = new TambrixTextField({ .hintText = "Search", .input = TambrixTextInput::username, .style = TextFieldStyle::inlineStart });
        more->addWidget(start);
        auto* end = new TambrixTextField({ .hintText = "Nickname", .input = TambrixTextInput::username, .style = TextFieldStyle::inlineEnd });
        // The text ends in a space on purpose: that is the case the helper exists for, and without
        // it the picture would show nothing special.
        end->lineEdit()->setText(TambrixTextField::keepTrailingSpaceVisible("drummer "));
        more->addWidget(end);
        more->addStretch();
        right->push(new PageRoute(new PageScaffold({ .title = QString("Free play"), .backgroundColor = QColor(0xFFF8F8F8), .child = variants })));
        row->addWidget(right);
        window.show();
        // Lets the show and layout events through, so the grab does not catch a half laid out
        // page.
        QApplication::processEvents();
        // QImage::save() does not create folders. mkpath() also succeeds when the folder is
        // already there, and the path is relative to the working directory.
        QDir().mkpath("artefacts");
        EXPECT_TRUE(window.grab().toImage().save("artefacts/kit-page.png"));

        // The context decides where a card appears: a page of the left navigator keeps the toast
        // in the left half, and the banner likewise goes to the right.
        TambrixToast::showToast(left->current()->page(), "You're offline. Check your connection and try again.");
        TambrixNotification::show(right->current()->page(), "Sensors connected", "Two sticks and one foot sensor are ready.", {});
        // Moves the cards on from their starting places above the edge and well into view; without
        // it they would still be at the beginning of their slide.
        scheduler.advance(std::chrono::milliseconds(400));
        QApplication::processEvents();

        const QImage shot = window.grab().toImage();
        // grab() works in device pixels, so the window's size has to be scaled: at a ratio of 2 a
        // window of 751 × 760 gives a picture of 1502 × 1520.
        EXPECT_EQ(shot.size(), window.size() * window.devicePixelRatioF());
        QDir().mkpath("artefacts");
        EXPECT_TRUE(shot.save("artefacts/kit-gallery.png"));
    }
}

} // namespace

#include "utils/navigation/FormSheetRoute.h"
#include "utils/navigation/TambrixNavigator.h"

namespace {

TEST_F(GalleryTest, RendersAFormSheetOverAPage)
{
    {
        // This navigator is itself the top-level widget. It lives in the inner block for the same
        // reason as the window above: it must go before the scheduler does.
        Navigator root;
        root.resize(600, 700);
        auto* body = new QWidget;
        auto* column = new QVBoxLayout(body);
        column->addWidget(new TambrixButton({ .style = TambrixButtonStyle::cancel, .title = "Open" }));
        column->addStretch();
        root.push(new PageRoute(new PageScaffold({ .title = QString("Profile"), .child = body })));
        root.show();
        QApplication::processEvents();
        // The context is the page already on the stack, so the sheet opens over it in the same
        // navigator.
        TambrixNavigator::push(root.current()->page(),
                               new PageScaffold({ .title = QString("Edit photo"), .leadingText = QString("Cancel") }),
                               { .showFormSheetModal = true });
        // Runs the rise to its end, so that the page behind has fully receded when the pixel near
        // the corner is read.
        scheduler.advance(std::chrono::milliseconds(FormSheetRoute::riseMs));
        QApplication::processEvents();
        const QImage shot = root.grab().toImage();
        // Black shows beside the receded page.
        EXPECT_EQ(QColor(shot.pixel(2, 2)).rgb(), QColor(Qt::black).rgb());
        QDir().mkpath("artefacts");
        EXPECT_TRUE(shot.save("artefacts/form-sheet.png"));
    }
}

} // namespace

namespace {

// A popup whose page fills its box with white, so the clipped corners show.
TEST_F(GalleryTest, RendersAPopupOverAPage)
{
    {
        Navigator root;
        root.resize(600, 500);
        root.push(new PageRoute(new PageScaffold({ .title = QString("Profile"), .backgroundColor = QColor(0xFFF8F8F8) })));
        root.show();
        QApplication::processEvents();
        // The page paints its whole rectangle, so without clipping its square corners would be
        // plain to see in the picture.
        QWidget* page = selfFillingPage(Qt::white);
        auto* column = new QVBoxLayout(page);
        column->addStretch();
        column->addWidget(new TambrixButton({ .style = TambrixButtonStyle::primary, .title = "Close" }));
        // The layout by itself asks for little more than the button; this makes the box large
        // enough to show all four corners.
        page->setMinimumSize(300, 200);
        TambrixNavigator::showPopup(root.current()->page(), page);
        // Ample time for the popup to finish appearing.
        scheduler.advance(std::chrono::milliseconds(1000));
        QApplication::processEvents();
        QDir().mkpath("artefacts");
        EXPECT_TRUE(root.grab().toImage().save("artefacts/popup.png"));
    }
}

} // namespace
