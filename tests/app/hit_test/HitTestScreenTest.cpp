/*
 * Checks the page on which a player learns a drum by hitting it, by driving the real position and
 * assignment models with stick rotations and note events. The fixture gives each test drum its own
 * zone and puts both models on the snare. A test then opens the page, aims a stick before it hits,
 * and reads the bars, texts and confetti that result. The assignment model holds the current drum
 * and the position model the note to be hit, so both have to move together. The tests without the
 * fixture check the geometry of sticks, guide line and star, and the confetti's run, on their own.
 */
#include "FlowFixture.h"
#include "LayoutCheck.h"

#include "models/classes/AssignmentStepContent.h"
#include "models/classes/AssignmentStepPlacement.h"
#include "models/classes/HitTestProgress.h"
#include "models/provider/AssignmentModel.h"
#include "models/provider/PositionModel.h"
#include "screens/onboarding/OnboardingPlayDrumScreen.h"
#include "utils/animation/ConfettiController.h"
#include "utils/painters/ConfettiStar.h"
#include "utils/painters/DottedLinePainter.h"
#include "widgets/elements/TambrixButton.h"
#include "widgets/hit_test/HitTestStickLayer.h"
#include "widgets/hit_test/OnboardingPlayDrumBottom.h"
#include "widgets/hit_test/OnboardingPlayDrumScene.h"
#include "widgets/hit_test/TopDownDrumItem.h"
#include "widgets/onboarding/OnboardingBackButton.h"

#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPainter>

#include <cmath>

using Step = AssignmentStepType;

namespace {

// The built-in kit's test drums, in kit order, as the kit tour leaves them.
std::vector<DrumKitItem> kitItems()
{
    // The kick is part of the kit but has no entry in the fixture's notes, so it gets no zone and
    // cannot be aimed at.
    const std::vector<std::pair<QString, int>> items { { "Kick", 36 }, { "Snare", 38 }, { "HiHat", 42 }, { "Ride", 51 },
        { "Crash 1", 49 }, { "Hi Tom", 50 }, { "Low Tom", 45 }, { "Low Floor Tom", 41 } };
    std::vector<DrumKitItem> kit;
    for (const auto& [name, note] : items)
    {
        DrumKitItem item;
        item.name = name;
        item.midiNote = note;
        kit.push_back(item);
    }
    return kit;
}

} // namespace

// The sticks' model in its assignment mode with the target on the snare and the hit test on its first drum,
// as the kit tour leaves them. Sticks aim and hit through the model's own message handlers.
class HitTestScreenTest : public FlowFixture
{
protected:
    static constexpr int rightStick = 2;
    static constexpr int leftStick = 1;

    void SetUp() override
    {
        // The base comes first because the services below take their settings, scheduler and
        // engine from its bed.
        FlowFixture::SetUp();
        auto ownedPosition = std::make_unique<PositionModel>();
        // The plain pointer is taken before ownership moves to the providers. It does not own the
        // model and is valid as long as the providers keep it.
        position = ownedPosition.get();
        Providers::shared().provideAs<PositionTarget>(std::move(ownedPosition));
        AssignmentModel::Services services;
        services.settings = &bed.settings;
        services.scheduler = &bed.scheduler;
        // A callback rather than a stored reference, so the sender is looked up on the bridge each
        // time the model asks for it.
        services.engine = [this]() -> TambrixInteropSender& { return bed.bridge->sender(); };
        auto ownedAssignment = std::make_unique<AssignmentModel>(services);
        assignment = ownedAssignment.get();
        Providers::shared().provideAs<AssignmentTarget>(std::move(ownedAssignment));
        DrumKitModel::Services kitServices;
        kitServices.settings = &bed.settings;
        kitServices.scheduler = &bed.scheduler;
        kitServices.engine = [this]() -> TambrixInteropSender& { return bed.bridge->sender(); };
        kit = std::make_unique<DrumKitModel>(std::vector<DrumKit> {}, kitItems(), 0, kitServices);
        // The kit has to be set up before advance below, which asks the assignment model for its
        // first drum.
        await(assignment->setupDrumKits(*kit));
        // One zone per drum, ten degrees apart.
        QString zones = "[";
        // The pitch is 10 and the yaw 20 degrees times the drum's number: the snare lies at 10 and
        // 20, the floor tom at 70 and 140. A comma is written once the text is longer than its
        // opening bracket.
        for (const auto& [note, k] : notes)
            zones += QString("%1{\"type\":\"Drum\",\"pitch\":%2,\"yaw\":%3,\"note_normal\":%4}")
                         .arg(zones.size() > 1 ? "," : "").arg(10 * k).arg(20 * k).arg(note);
        position->setupDrumKit(zones + "]");
        position->setAssignmentMode(true);
        advance();
    }

    // The task is taken by value, which keeps it alive while the event loop runs. A failed wait is
    // recorded but returns from here alone, so the calling test carries on.
    static void await(QCoro::Task<> task)
    {
        ASSERT_TRUE(tambrix::test::runEventLoopUntil([&] { return task.isReady(); }));
    }

    // The tour's step to the next drum, as its explanation page makes it.
    void advance()
    {
        await(assignment->nextAssignment());
        // With no drum left, the note falls back to 38, the snare.
        position->setAssignmentNote(assignment->currentDrum() ? assignment->currentDrum()->item.midiNote : 38);
    }

    // Points the stick (1 left, 2 right) at the zone of that note.
    void aim(int stick, int note)
    {
        // The note has to be one of those in notes, since the entry found is used directly.
        const auto found = std::find_if(notes.begin(), notes.end(), [&](const auto& entry) { return entry.first == note; });
        const double yaw = 20 * found->second * M_PI / 180;
        const double pitch = 10 * found->second * M_PI / 180;
        // The yaw is sent as its complement to a full turn: the hi-hat's 40 degrees go in as 320.
        // The same sample is repeated for the whole rotation window, so that nothing of the
        // earlier direction is left in it.
        for (size_t sample = 0; sample < PositionModel::rotationWindowSize; ++sample)
            position->onRotateEvent(stick, nullptr, nullptr, 2 * M_PI - yaw, pitch);
    }

    // A note event names the stick but no drum, so the hits count for whatever the stick was last
    // aimed at.
    void hit(int stick, int count)
    {
        for (int i = 0; i < count; ++i)
            position->onNoteEvent({ 0, 0, 0, stick, stick, 0 });
    }

    OnboardingPlayDrumScreen* openPage()
    {
        PushOptions options;
        options.crossDissolve = true;
        static_cast<void>(TambrixNavigator::push(home, new OnboardingPlayDrumScreen, options));
        // The cross dissolve needs time to finish before the page is used. The cast gives null if
        // another page is on top.
        step(400);
        return qobject_cast<OnboardingPlayDrumScreen*>(top());
    }

    void save(const QString& name)
    {
        QDir().mkpath("artefacts");
        window.grab().toImage().save("artefacts/" + name + ".png");
    }

    // Pairs of MIDI note and drum number. SetUp builds the zones from them and aim computes the
    // same angles, so both follow a change made here.
    const std::vector<std::pair<int, int>> notes { { 38, 1 }, { 42, 2 }, { 51, 3 }, { 49, 4 }, { 50, 5 }, { 45, 6 }, { 41, 7 } };
    PositionModel* position = nullptr;
    AssignmentModel* assignment = nullptr;
    std::unique_ptr<DrumKitModel> kit;
};

// The snare is learnt when both sticks have eight hits. The right one is given twelve and its bar
// stays at 8, which must not make up for the left one's seven; the left one's eighth hit completes
// the drum.
TEST_F(HitTestScreenTest, EightHitsWithEachStickLearnTheDrumAndTheBarsStopAtTheirLastPicture)
{
    auto* page = openPage();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->drum() && page->drum()->step == Step::snare);
    // The 18 bar pictures are decoded when the page opens.
    ASSERT_EQ(page->bottom()->barPictures().size(), 18u);
    for (const auto& [path, picture] : page->bottom()->barPictures())
        EXPECT_FALSE(picture.isNull()) << path.toStdString();
    EXPECT_EQ(page->bottom()->title()->text(), "Play the Snare Drum");
    EXPECT_TRUE(page->bottom()->text()->text().contains("Play the Snare Drum until you fill up the bars."));
    // Only the snare is on the scene.
    for (const Step step : AssignmentStepContent::layers)
        EXPECT_EQ(page->scene()->drum(step)->isVisibleTo(page->scene()), step == Step::snare);
    EXPECT_TRUE(page->scene()->drum(Step::snare)->isHighlighted());
    EXPECT_EQ(page->scene()->x() - (page->findChild<QWidget*>("onboardingPlayDrumCard")->width() - 944) / 2, 0);
    save("hit-test-snare");

    // A stick that does not point at the snare scores nothing.
    aim(rightStick, 42);
    // These hits land while the stick points at the hi-hat, so the bar must still read 0
    // afterwards.
    hit(rightStick, 3);
    EXPECT_EQ(page->bottom()->rightBarShown(), OnboardingPlayDrumBottom::barPicture(false, 0));
    aim(rightStick, 38);
    aim(leftStick, 38);
    hit(rightStick, 12);
    EXPECT_EQ(page->bottom()->rightBarShown(), OnboardingPlayDrumBottom::barPicture(false, 8));
    hit(leftStick, 7);
    EXPECT_EQ(page->bottom()->leftBarShown(), OnboardingPlayDrumBottom::barPicture(true, 7));
    EXPECT_FALSE(page->isLearnt());
    EXPECT_FALSE(page->confetti().hasPlayed());
    hit(leftStick, 1);
    EXPECT_TRUE(page->isLearnt());
    EXPECT_TRUE(page->confetti().isRunning());
    EXPECT_EQ(page->bottom()->title()->text(), "Great Job, Awesome!");
    EXPECT_EQ(page->bottom()->text()->text(), "You have learned how to play the Snare Drum. Press next to learn the Hi-Hat.");
    EXPECT_EQ(page->bottom()->nextButton()->text(), "Next");
    EXPECT_FALSE(page->bottom()->bars()->isVisibleTo(page->bottom()));
    step(300);
    save("hit-test-snare-learnt");

    // The confetti plays its ten seconds once, however many hits follow.
    hit(leftStick, 8);
    step(10000);
    // Particles may still be in the air after the ten seconds, so running is allowed here, but not
    // running with no particles left.
    EXPECT_FALSE(page->confetti().isRunning() && page->confetti().particles().empty());

    bed.clearEngineCalls();
    page->bottom()->nextButton()->click();
    step(400);
    // Next has to move the drum and the note together and also close the page, which leaves home
    // on top.
    EXPECT_EQ(assignment->currentDrum()->step, Step::hiHat);
    EXPECT_EQ(position->assignmentNote(), 42);
    EXPECT_EQ(top(), home);
}

// The five hits belong to the visit and not to the drum: going back keeps the snare as the current
// drum but drops the count.
TEST_F(HitTestScreenTest, BackLeavesTheDrumAndAnOpeningStartsWithEmptyBars)
{
    auto* page = openPage();
    aim(rightStick, 38);
    aim(leftStick, 38);
    hit(rightStick, 5);
    page->backButton()->click();
    step(400);
    EXPECT_EQ(top(), home);
    EXPECT_EQ(assignment->currentDrum()->step, Step::snare);
    page = openPage();
    EXPECT_EQ(page->bottom()->rightBarShown(), OnboardingPlayDrumBottom::barPicture(false, 0));
}

TEST_F(HitTestScreenTest, TheLastDrumReadsDoneAndTheSceneShowsEveryDrumAtTheSamePlace)
{
    // SetUp has already made the first step to the snare, so six more reach the seventh drum.
    for (int drum = 0; drum < 6; ++drum)
        advance();
    ASSERT_EQ(assignment->currentDrum()->step, Step::lowFloorTom);
    EXPECT_EQ(position->assignmentNote(), 41);
    auto* page = openPage();
    EXPECT_EQ(page->bottom()->title()->text(), "Play the Floor Tom");
    for (const Step step : AssignmentStepContent::layers)
        EXPECT_TRUE(page->scene()->drum(step)->isVisibleTo(page->scene()));
    const int centred = (page->findChild<QWidget*>("onboardingPlayDrumCard")->width() - 944) / 2;
    // For this drum the scene lies 167 to the left of its centred place, since 388 - 555 is -167;
    // for the snare the offset is 0.
    EXPECT_EQ(page->scene()->x(), centred + 388 - 555);
    // The right stick points at the floor tom and has no guide; the left one keeps its line.
    aim(rightStick, 41);
    aim(leftStick, 38);
    step(50);
    save("hit-test-all-drums");
    aim(leftStick, 41);
    hit(rightStick, 8);
    hit(leftStick, 8);
    EXPECT_EQ(page->bottom()->text()->text(), "You have learned how to play all the drums and cymbals.");
    EXPECT_EQ(page->bottom()->nextButton()->text(), "Done");
    page->bottom()->nextButton()->click();
    step(400);
    // After the last drum there is no current one, and the note to be hit returns to the snare's
    // 38.
    EXPECT_EQ(assignment->currentDrum(), std::nullopt);
    EXPECT_EQ(position->assignmentNote(), 38);
}

// The page on its first drum with both sticks aiming elsewhere, learnt, and on its last drum learnt, at both
// window sizes and in three languages: the bars, texts and Next or Done fit under the scene, which may run
// past the card's sides by design.
TEST_F(HitTestScreenTest, EveryStateOfThePageFitsItsWindow)
{
    // Aims both sticks before hitting, so that all eight hits of each one count, then gives the
    // learnt state time to appear.
    const auto learn = [this](int note) {
        aim(rightStick, note);
        aim(leftStick, note);
        hit(rightStick, 8);
        hit(leftStick, 8);
        step(300);
    };
    const auto build = [](QWidget* host) -> QWidget* { return new OnboardingPlayDrumScreen(host); };
    tambrix::test::checkLayouts({
        { "hit-test-snare", build,
            [this] {
                aim(rightStick, 42);
                aim(leftStick, 51);
                hit(rightStick, 3);
                step(100);
            } },
        { "hit-test-snare-learnt", build, [learn] { learn(38); } },
        { "hit-test-floor-tom-learnt",
            [this, build](QWidget* host) {
                // When the builder runs again, the floor tom is already current and the loop does
                // nothing. The first condition ends it if the tour has no drum left.
                while (assignment->currentDrum() && assignment->currentDrum()->step != Step::lowFloorTom)
                    advance();
                return build(host);
            },
            [learn] { learn(41); } },
    });
}

// The step is called lowTom in code but shown as Mid Tom, and no step gives an empty name.
TEST_F(HitTestScreenTest, MidTomIsTheLowTomsName)
{
    EXPECT_EQ(AssignmentStepPlacement::name(Step::lowTom), "Mid Tom");
    EXPECT_EQ(AssignmentStepPlacement::name(std::nullopt), "");
}

// At rest the top left corner is half the width left of the pivot and the full length above it:
// 502 - 12 = 490 and 535 - 260 = 275. A quarter turn takes the offset (-12, -260) to (260, -12),
// which gives (762, 523). A pitch of 0.5 moves the corner up by 100.
TEST(HitTestSticks, AStickTurnsAboutItsBottomAndNotANumberLeavesItAtRest)
{
    struct Case
    {
        double yaw;
        double pitch;
        QPointF corner;
    };
    // Stick 0 is 24 wide and 260 long, its pivot at (502, 535).
    const std::vector<Case> cases {
        { 0, 0, { 490, 275 } },
        { NAN, NAN, { 490, 275 } },
        { INFINITY, 0, { 490, 275 } },
        { 0, 0.5, { 490, 175 } },
        { M_PI / 2, 0, { 762, 523 } },
        { -M_PI / 2, 0, { 242, 547 } },
    };
    for (const Case& c : cases)
    {
        const QPointF corner = HitTestStickLayer::stickCorner(0, c.yaw, c.pitch);
        EXPECT_NEAR(corner.x(), c.corner.x(), 1e-6) << c.yaw << " " << c.pitch;
        EXPECT_NEAR(corner.y(), c.corner.y(), 1e-6) << c.yaw << " " << c.pitch;
    }
}

// The dots are the way there and back divided by 7, rounded down: a length of 200 gives 400 / 7,
// so 57. The stop is 1 less half the target size over the length, as in 1 - 50 / 200 = 0.75. For a
// target of 170 and a length of 5 that would be -16, so it is held at 0, and a line without length
// gives 0 too.
TEST(DottedLinePainter, DotsEverySevenPointsThereAndBackWithAStopInsideTheUnitRange)
{
    struct Case
    {
        QPointF start;
        QPointF end;
        double target;
        size_t dots;
        double stop;
        bool horizontal;
    };
    const std::vector<Case> cases {
        { { 0, 0 }, { 70, 0 }, 20, 20, 1 - 10.0 / 70, false },
        { { 0, 0 }, { 140, 0 }, 20, 40, 1 - 10.0 / 140, true },
        { { 0, 0 }, { 0, 200 }, 100, 57, 0.75, false },
        { { 0, 0 }, { 3, 4 }, 170, 1, 0, false },
        { { 5, 5 }, { 5, 5 }, 20, 0, 0, false },
        { { 0, 0 }, { 3, 0 }, 0, 0, 1, false },
    };
    for (const Case& c : cases)
    {
        const DottedLinePainter line(c.start, c.end, c.target);
        EXPECT_EQ(line.dots().size(), c.dots) << c.end.x() << "," << c.end.y();
        EXPECT_NEAR(line.transparentStop(), c.stop, 1e-9) << c.end.x() << "," << c.end.y();
        EXPECT_EQ(line.horizontal(), c.horizontal) << c.end.x();
    }
    // The path runs out and back: the dot half-way round lies at the far end.
    const auto dots = DottedLinePainter({ 0, 0 }, { 70, 0 }, 20).dots();
    // Dot 10 lies 10 * 7 = 70 along the path, at the far end. Dot 15 lies at 105, which is 35 into
    // the way back.
    EXPECT_NEAR(dots[10].x(), 70, 1e-9);
    EXPECT_NEAR(dots[15].x(), 35, 1e-9);

    // Solid at the stick, gone at the target.
    QImage image(200, 20, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    // 196 is 28 * 7, so a dot falls exactly on the far end, where the pixel is read. The start is
    // the target's end and the end is the stick's.
    DottedLinePainter({ 0, 10 }, { 196, 10 }, 40).paint(painter, image.size());
    painter.end();
    EXPECT_LT(qGray(image.pixel(196, 10)), 120);
    EXPECT_EQ(image.pixel(0, 10), qRgb(255, 255, 255));
}

// The radii follow from the width of 30 and not from the height of 15: the outer one is 15 and the
// inner one 6, both around (15, 15).
TEST(ConfettiStar, FivePointsOnTheOuterCircleAndFiveInside)
{
    const QPainterPath star = drawStar({ 30, 15 });
    EXPECT_EQ(QPointF(star.elementAt(0)), QPointF(30, 15));
    const QPointF centre(15, 15);
    QList<QPointF> outer;
    QList<QPointF> inner;
    for (int index = 0; index < star.elementCount(); ++index)
    {
        const QPointF point = star.elementAt(index);
        const double radius = std::hypot(point.x() - centre.x(), point.y() - centre.y());
        // The path may pass a point more than once, so repeated ones are left out of the counts.
        // They then reach the last branch, which still checks that they lie on one of the two
        // circles.
        if (std::abs(radius - 15) < 1e-9 && !outer.contains(point))
            outer << point;
        else if (std::abs(radius - 6) < 1e-9 && !inner.contains(point))
            inner << point;
        else
            EXPECT_TRUE(std::abs(radius - 15) < 1e-9 || std::abs(radius - 6) < 1e-9) << index;
    }
    EXPECT_EQ(outer.size(), 5);
    EXPECT_EQ(inner.size(), 5);
    // Outer points are 72 degrees apart and inner ones lie half-way between, the first at 36
    // degrees. That gives about (19.64, 29.27) and (19.85, 18.53).
    EXPECT_TRUE(outer.contains(QPointF(15 + 15 * std::cos(2 * M_PI / 5), 15 + 15 * std::sin(2 * M_PI / 5))));
    EXPECT_TRUE(inner.contains(QPointF(15 + 6 * std::cos(M_PI / 5), 15 + 6 * std::sin(M_PI / 5))));
    EXPECT_NEAR(star.boundingRect().right(), 30, 1e-9);
}

TEST(ConfettiController, PlaysOnceForTenSecondsFromItsOriginWithItsOwnColours)
{
    ManualScheduler scheduler;
    Scheduler::setShared(&scheduler);
    {
        ConfettiController confetti(7);
        confetti.setOrigin({ 470, 300 });
        confetti.play();
        ASSERT_EQ(confetti.particles().size(), size_t(ConfettiController::particlesPerBurst));
        // No time has passed since play, so the particles are still at the origin with their
        // starting speed.
        for (const auto& particle : confetti.particles())
        {
            EXPECT_EQ(particle.position, QPointF(470, 300));
            const double speed = std::hypot(particle.velocity.x(), particle.velocity.y());
            EXPECT_GE(speed, 5);
            EXPECT_LE(speed, 20);
            EXPECT_GE(particle.size.width(), 20);
            EXPECT_LE(particle.size.width(), 30);
            EXPECT_NE(std::find(ConfettiController::colours().begin(), ConfettiController::colours().end(), particle.colour),
                ConfettiController::colours().end());
        }
        // A second play during the run must not add another burst.
        confetti.play();
        EXPECT_EQ(confetti.particles().size(), size_t(ConfettiController::particlesPerBurst));
        scheduler.advance(std::chrono::milliseconds(9000));
        EXPECT_TRUE(confetti.isRunning());
        // After its ten seconds it bursts no more and stops once the last particle has left.
        scheduler.advance(std::chrono::milliseconds(60000));
        EXPECT_FALSE(confetti.isRunning());
        EXPECT_TRUE(confetti.particles().empty());
        EXPECT_TRUE(confetti.hasPlayed());
    }
    // The controller went out of scope above, while the scheduler it runs on was still installed.
    Scheduler::setShared(nullptr);
}
