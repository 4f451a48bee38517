// Every page of the onboarding flow at both window sizes and in three languages: nothing cut, overlapping or
// scrolling sideways, the finger pads of the how-to page included.
#include "FlowFixture.h"
#include "LayoutCheck.h"
#include "PadGridCheck.h"

#include "screens/onboarding/AvoidHittingScreen.h"
#include "screens/onboarding/CalibrateSensorsScreen.h"
#include "screens/onboarding/CalibrateSensorsScreen1.h"
#include "screens/onboarding/ConnectDeviceScreen.h"
#include "screens/onboarding/ExcessiveMovementScreen.h"
#include "screens/onboarding/ExploreCoursesScreen.h"
#include "screens/onboarding/FingerDrummingScreen.h"
#include "screens/onboarding/HeadphonesScreen.h"
#include "screens/onboarding/HowToFingerDrumScreen.h"
#include "screens/onboarding/HowToPlayScreen.h"
#include "screens/onboarding/IntroScreen.h"
#include "utils/PhraseBreaks.h"
#include "widgets/drum_kit/DrumKitWidget.h"
#include "widgets/drum_kit/FingerDrumPadDesktop.h"
#include "widgets/onboarding/OnboardingSheetWidget.h"

#include <QTest>

using tambrix::test::LayoutPage;

namespace {

// Supplies the kits and the extra inspections that the layout checks need on top of the common
// fixture.
class OnboardingLayoutTest : public FlowFixture
{
protected:
    // The five built-in kits, so the finger pads have a layout to show.
    std::vector<DrumKit> kitsOnFile() const override
    {
        std::vector<DrumKit> kits;
        const char* names[] = { "Standard", "Groove", "Rock", "Metal", "Jazz" };
        // Ids and preset ids start at 1 while the names array starts at 0, so preset 1 is
        // "Standard" and preset 5 is "Jazz".
        for (int preset = 1; preset <= 5; ++preset)
        {
            DrumKit kit;
            kit.id = preset;
            kit.presetId = preset;
            kit.name = QString::fromLatin1(names[preset - 1]);
            kits.push_back(kit);
        }
        return kits;
    }

    // Wraps a page type that can be built from its host alone. Page appears in no parameter, so
    // callers must name it. ExploreCoursesScreen also takes a flag and is therefore written out in
    // the list below.
    template <typename Page>
    static LayoutPage page(const char* name, std::function<void()> settle, std::function<void(QWidget*)> inspect = {})
    {
        return { QString::fromLatin1(name), [](QWidget* host) -> QWidget* { return new Page(host); }, std::move(settle),
            false, std::move(inspect) };
    }

    // Reaches the pads through the how-to page's kit box, so it fits only the entry that shows
    // that page.
    static void expectBalancedPads(QWidget* window)
    {
        auto* view = window->findChild<HowToFingerDrumScreen*>()->kitBox()->findChild<DrumKitWidget*>();
        ASSERT_NE(view, nullptr);
        tambrix::test::expectBalancedPadGrid(view->fingerPads());
    }

    // The headphones title as the label lays it out: no line ends inside one of its words.
    static void expectTitleWordsWhole(QWidget* window)
    {
        const auto* title = window->findChild<QLabel*>("onboardingTitle");
        ASSERT_NE(title, nullptr);
        // The title and its lines both go through plain(), so that positions counted in the lines
        // match positions in the whole text.
        const QString plain = PhraseBreaks::plain(title->text());
        const QStringList lines = tambrix::test::wrappedLines(title);
        EXPECT_GT(lines.size(), 1) << "the title wraps at both sizes";
        // Running offset in the plain title at which the current line ends. It is right only as
        // long as the lines together give back the whole text.
        qsizetype end = 0;
        for (const QString& line : lines)
        {
            end += PhraseBreaks::plain(line).size();
            // Words from all three languages are tried on every title; one that does not occur
            // gives -1 and its loop is skipped. A line may end just before or just after a word,
            // but not within it: for a word of 10 characters at position 4, ends at 4 and 14 pass
            // and ends from 5 to 13 fail.
            for (const QString& word : { QStringLiteral("ヘッドホン"), QStringLiteral("スピーカー"), QStringLiteral("使いましょう"),
                     QStringLiteral("kabelgebundene"), QStringLiteral("Lautsprecher"), QStringLiteral("headphones") })
                for (qsizetype at = plain.indexOf(word); at >= 0; at = plain.indexOf(word, at + 1))
                    EXPECT_FALSE(end > at && end < at + word.size())
                        << "a line ends inside " << word.toStdString() << ": " << line.toStdString();
        }
    }
};

TEST_F(OnboardingLayoutTest, EveryPageOfTheFlowFits)
{
    // Gives a page 120 scheduler steps of 10 ms, three times what open() allows, before it is
    // measured. It captures the fixture, so it must not outlive the test.
    const auto settle = [this] { step(1200); };
    tambrix::test::checkLayouts({
        page<IntroScreen>("onboarding-intro", settle),
        page<ConnectDeviceScreen>("onboarding-device-choice", settle),
        page<HeadphonesScreen>("onboarding-headphones", settle, expectTitleWordsWhole),
        page<FingerDrummingScreen>("onboarding-finger-drumming", settle),
        page<HowToFingerDrumScreen>("onboarding-how-to-finger-drum", settle, expectBalancedPads),
        page<CalibrateSensorsScreen1>("onboarding-calibrate-first-generation", settle),
        page<CalibrateSensorsScreen>("onboarding-calibrate-drumsticks", settle),
        page<HowToPlayScreen>("onboarding-how-to-play", settle),
        page<AvoidHittingScreen>("onboarding-avoid-hitting", settle),
        page<ExcessiveMovementScreen>("onboarding-excessive-movement", settle),
        { "onboarding-getting-started", [](QWidget* host) -> QWidget* { return new ExploreCoursesScreen(false, host); }, settle },
        { "onboarding-whats-next", [](QWidget* host) -> QWidget* { return new ExploreCoursesScreen(true, host); }, settle },
    });
}

// The how-to page lays the pads into the kit's whole width, above the card with its title.
TEST_F(OnboardingLayoutTest, TheHowToPageShowsTheWholePadGridAboveItsTitle)
{
    // The last size keeps the narrow width but is the shortest, which leaves the box the least
    // room above the title.
    for (const QSize size : { QSize(831, 751), QSize(1440, 900), QSize(831, 600) })
    {
        SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height());
        window.resize(size);
        root->resize(size);
        // Opening the how-to page directly skips the finger-drumming page, after which the flow
        // has this mode on, so it is set here before the page is built.
        drumKit->toggleFingerDrummingWithValue(true);
        auto* page = open(new HowToFingerDrumScreen);
        auto* view = page->kitBox()->findChild<DrumKitWidget*>();
        ASSERT_NE(view, nullptr);
        ASSERT_NE(view->fingerPads(), nullptr);
        // The box and the title have different parents. Mapping both into the page's coordinates
        // is what makes the intersection test below meaningful.
        const QRect box(page->kitBox()->mapTo(page, QPoint(0, 0)), page->kitBox()->size());
        EXPECT_EQ(view->geometry(), page->kitBox()->rect()) << "the pads take the box";
        // Found by its English text, which works because the fixture sets the window's language to
        // "en". If several labels had this text, the last one would be taken.
        const QLabel* title = nullptr;
        for (const QLabel* label : page->findChildren<QLabel*>())
            if (label->text() == "How to Finger Drum?")
                title = label;
        ASSERT_NE(title, nullptr);
        const QRect titleBox(title->mapTo(page, QPoint(0, 0)), title->size());
        EXPECT_FALSE(box.intersects(titleBox)) << "the box ends above the title";
        tambrix::test::expectBalancedPadGrid(view->fingerPads());
        // Closes the page so that the next size starts from "home" with a newly built page instead
        // of a resized one.
        root->popToFirst();
        step(400);
    }
}

} // namespace
