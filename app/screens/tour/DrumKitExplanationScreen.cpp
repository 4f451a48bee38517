/*
 * Builds the pages of the drum-kit tour, first the whole kit and then one drum at a time, from
 * common helpers for texts, kit and buttons. In the onboarding, continueTour() prepares the drum
 * order through DrumKitTourHooks and pushes the item page; its playDrum() opens the hit test and
 * afterwards rebuilds the page for the current drum or replaces it with the explore-courses page.
 * The current drum lives behind the hooks and not in the pages, so shownItem() asks for it afresh.
 * After a co_await the pages check a QPointer before touching themselves, since they may be gone
 * by then.
 */
#include "DrumKitExplanationScreen.h"

#include "DrumKitTourHooks.h"
#include "models/provider/PositionTarget.h"
#include "models/provider/SampleModel.h"
#include "screens/courses/CourseHooks.h"
#include "utils/Scheduler.h"
#include "utils/navigation/Navigator.h"
#include "utils/navigation/TambrixNavigator.h"
#include "utils/styles/Theme.h"
#include "widgets/PageScaffold.h"
#include "widgets/elements/StyledText.h"
#include "widgets/drum_kit/DrumKitWidget.h"
#include "widgets/elements/TambrixButton.h"
#include "widgets/tour/DrumKitExplanationItemWidget.h"
#include "widgets/tour/DrumKitSamplePlayer.h"

#include <QPointer>

#include <algorithm>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

using Item = DrumKitExplanationItemType;

constexpr int compactWidth = 375;
constexpr int markerRoom = 40;

// Measures the whole window and not the widget, whose own width is not settled while a page is
// still being built. A window of exactly 375 counts as compact; without a widget the answer is no.
bool isCompact(const QWidget* widget)
{
    return widget != nullptr && widget->window()->width() <= compactWidth;
}

void closePage(QWidget* page)
{
    if (Navigator* navigator = Navigator::of(page))
        navigator->maybePop();
}

// A centred text at most 480 wide (less on a narrow window), as tall as its lines.
StyledText* centredText(const QString& text, const TextStyle& style, QWidget* parent)
{
    auto* label = new StyledText(text, style, parent);
    label->setAlignment(Qt::AlignHCenter);
    label->setWordWrap(true);
    // The window's width less 16 on each side, kept within 100 and 480: a window of 375 gives 343,
    // one of 600 gives 568 and so 480. The height is fixed from that width, so a later resize does
    // not wrap the text anew.
    const int available = parent != nullptr ? parent->window()->width() - 32 : 480;
    const int width = std::clamp(available, 100, 480);
    label->setFixedWidth(width);
    label->setFixedHeight(label->heightForWidth(width));
    return label;
}

// The on-screen kit in the tour's explanation mode: every item but the emphasised ones washed out.
DrumKitWidget* explanationKit(QWidget* parent, std::vector<DrumKitItem> emphasised, double scale)
{
    DrumKitWidget::Inputs inputs = DrumKitWidget::Inputs::atScale(scale);
    inputs.emphasisedItems = std::move(emphasised);
    inputs.tagPrefix = QStringLiteral("explanation");
    return new DrumKitWidget(std::move(inputs), parent);
}

// The kit in its explanation mode with the markers over it, 455 wide at the given scale.
QWidget* kitArea(QWidget* parent, std::vector<DrumKitItem> emphasised, double scale, const std::vector<Item>& items,
    bool hidden, bool coloured, std::vector<DrumKitExplanationItemWidget*>& markers)
{
    auto* area = new QWidget(parent);
    area->setObjectName(QStringLiteral("tourKitArea"));
    // At scale 0.8 the kit is 364 by 239 (455 and 299 scaled, fractions dropped) and the area 319
    // high, with 40 of marker room above and below.
    const int width = int(DrumKitExplanationScreen::kitWidth * scale);
    const int height = int(DrumKitExplanationScreen::kitHeight * scale);
    // The upper markers stand above the kit's top edge and the kick's below its bottom: room for them, since a
    // widget clips its children.
    area->setFixedSize(width, height + 2 * markerRoom);
    DrumKitWidget* kit = explanationKit(area, std::move(emphasised), scale);
    kit->move(0, markerRoom);
    // Half the width lost by scaling: 45.5 at 0.8 and 0 at full size. Together with the kit's
    // vertical middle, 40 + 239 / 2 = 159.5 at 0.8, it tells the markers where the scaled kit
    // lies.
    const double shift = (DrumKitExplanationScreen::kitWidth - width) / 2.0;
    std::vector<DrumKitExplanationItemWidget*> placed;
    for (Item item : items)
        placed.push_back(new DrumKitExplanationItemWidget(item, markerRoom + height / 2.0, shift, hidden, coloured, area));
    // The drums lie close together: each name takes a side where it meets no neighbour.
    DrumKitExplanationItemWidget::placeLabels(placed, QRectF(area->rect()));
    // Appends to the caller's list without emptying it, so a page that builds its kit again must
    // clear the list first, as refresh() does.
    markers.insert(markers.end(), placed.begin(), placed.end());
    return area;
}

TambrixButton* bottomButton(const QString& title, std::function<void()> action, QWidget* parent)
{
    TambrixButton::Options options;
    options.style = TambrixButtonStyle::primary;
    options.size = TambrixButtonSize::regular;
    options.title = title;
    options.onPressed = std::move(action);
    auto* button = new TambrixButton(options, parent);
    // The shadow margin is added on both sides so that it does not eat into the 320 meant for the
    // button itself.
    button->setFixedWidth(320 + 2 * TambrixButton::shadowMargin);
    return button;
}

// Takes the place of the calling page instead of stacking on it, so going back does not lead into
// the tour again. Both Skip and the end of the hit test come through here.
void openExploreCourses(QWidget* from)
{
    QWidget* page = DrumKitTourHooks::shared().exploreCourses(from);
    TambrixNavigator::push(from, page, { .crossDissolve = true, .replace = true, .showModal = true });
}

} // namespace

DrumKitExplanationScreen::DrumKitExplanationScreen(bool fromCourse, QWidget* parent) : QWidget(parent), courseVariant(fromCourse)
{
    setObjectName(QStringLiteral("DrumKitExplanationScreen"));
    CourseHooks& kit = CourseHooks::shared();
    if (kit.fingerDrumming())
        kit.setFingerDrumming(false);

    auto* content = new QWidget(this);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(16);
    column->addWidget(centredText(localizations().explainingDrumKitTitle(), Theme::text(Theme::TextRole::headlineSmall), content),
        0, Qt::AlignHCenter);
    column->addWidget(centredText(localizations().explainingDrumKitBody(), Theme::text(Theme::TextRole::bodyLarge), content), 0,
        Qt::AlignHCenter);
    // The scale is chosen once, from the parent's window at construction; resizing the window
    // later leaves the kit as it is.
    const double scale = isCompact(parent) ? 0.8 : 1.0;
    column->addWidget(kitArea(content, {}, scale, std::vector<Item>(DrumKitExplanationItemContent::all.begin(),
                                                      DrumKitExplanationItemContent::all.end()),
                          false, fromCourse, markerWidgets),
        0, Qt::AlignHCenter);
    column->addStretch(1);
    TambrixButton* button = fromCourse ? bottomButton(localizations().doneTitle(), [this] { closePage(this); }, content)
                                       : bottomButton(localizations().continueButton(), [this] { continueTour(); }, content);
    button->setObjectName(QStringLiteral("tourBottomButton"));
    column->addWidget(button, 0, Qt::AlignHCenter);

    PageScaffold::Options options;
    options.title = localizations().gettingStartedTitle();
    options.heroTag = QStringLiteral("Explanation");
    options.onLeadingPressed = [this] { closePage(this); };
    if (!fromCourse)
    {
        options.trailingText = QStringLiteral("Skip"); // the same text in every language
        options.onTrailingPressed = [this] { skip(); };
    }
    options.child = content;
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new PageScaffold(options, this));
}

// The drum order is reset when the page is destroyed, not when another page covers it, so it
// survives while item pages and the hit test are open on top.
DrumKitExplanationScreen::~DrumKitExplanationScreen()
{
    DrumKitTourHooks::shared().resetAssignments();
}

void DrumKitExplanationScreen::skip()
{
    openExploreCourses(this);
}

// Runs in a fixed order: the kits are set up first, then pad-assignment mode goes on, a first drum
// is fetched if none is current, and its note becomes the target. If the setup throws a
// std::exception, nothing after it happens and Continue can be pressed again.
QCoro::Task<> DrumKitExplanationScreen::continueTour()
{
    QPointer<DrumKitExplanationScreen> self(this);
    DrumKitTourHooks& hooks = DrumKitTourHooks::shared();
    try
    {
        co_await hooks.setupDrumKits();
    }
    catch (const std::exception&)
    {
        co_return; // the first page stays open
    }
    DrumKitTourHooks& after = DrumKitTourHooks::shared();
    after.setPadAssignmentMode(true);
    if (!after.currentDrum())
        co_await after.nextAssignment();
    // Asked again because nextAssignment() may have set a drum just now. If there is still none,
    // the target is note 38, the snare, which is also what the item page falls back to.
    const std::optional<DrumKitItem> drum = after.currentDrum();
    after.setTargetNote(drum ? drum->midiNote : 38);
    if (!self)
        co_return;
    TambrixNavigator::push(self, new DrumKitItemExplanationScreen(self), { .animated = false });
}

DrumKitItemExplanationScreen::DrumKitItemExplanationScreen(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("DrumKitItemExplanationScreen"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // Needs the layout made above, because build() adds the page body to layout().
    build();
    // The position model notifies with every motion of the sticks: only a change of the drum rebuilds.
    if (PositionTarget* position = DrumKitTourHooks::shared().positionModel())
        connect(position, &PositionTarget::changed, this, [this] {
            // Compares item types and not names: moving between two kit items that map to the same
            // type leaves the page as it stands.
            if (shownItem() != builtItem)
                refresh();
        });
    // The flag is kept as well as applied to the present markers, because build() passes it on: a
    // page rebuilt after these 300 ms starts with its markers hidden instead of showing them
    // again.
    Scheduler::shared().schedule(std::chrono::milliseconds(hideMarkersAfterMs), this, [this] {
        hidden = true;
        for (DrumKitExplanationItemWidget* marker : markerWidgets)
            marker->setHidden(true);
    });
}

// Leaving the page in the middle of a preview would let the sample play on, so the engine is
// stopped and the shared preview state ended. A sample still loading counts too; with neither, the
// engine is left alone.
DrumKitItemExplanationScreen::~DrumKitItemExplanationScreen()
{
    DrumKitTourHooks& hooks = DrumKitTourHooks::shared();
    SampleModel& sample = hooks.sampleModel();
    if (sample.loadingIndex() || sample.playingIndex())
    {
        hooks.stopSong();
        sample.endPlaying(false);
    }
}

// Falls back in two steps when no drum is current: first the kit's item named exactly "Snare",
// then the plain snare type if the kit has none, as with an empty kit. There is therefore an item
// to show in every case.
DrumKitExplanationItemType DrumKitItemExplanationScreen::shownItem() const
{
    DrumKitTourHooks& hooks = DrumKitTourHooks::shared();
    std::optional<DrumKitItem> drum = hooks.currentDrum();
    if (!drum)
        for (const DrumKitItem& kitItem : hooks.kitItems())
            if (kitItem.name == QLatin1String("Snare"))
            {
                drum = kitItem;
                break;
            }
    return drum ? DrumKitExplanationItemContent::fromKitItemType(drum->itemType()) : Item::snare;
}

void DrumKitItemExplanationScreen::refresh()
{
    if (body)
    {
        layout()->removeWidget(body);
        // Deleted later and not at once, since a rebuild can be started from a button inside this
        // very body. The marker list is cleared because its pointers belong to the old body and
        // the hide timer walks through them.
        body->deleteLater();
    }
    markerWidgets.clear();
    build();
}

void DrumKitItemExplanationScreen::build()
{
    DrumKitTourHooks& hooks = DrumKitTourHooks::shared();
    const Item item = shownItem();
    builtItem = item;
    const QString fullName = DrumKitExplanationItemContent::fullName(item, localizations());

    // The kit items whose names hold the shown item's name ("HiHat" also lights "HiHat Open").
    std::optional<DrumKitItem> drum = hooks.currentDrum();
    // The match runs one way and heeds case: with "HiHat Open" as the current drum, the plain
    // "HiHat" is not lit, as its name does not hold the longer one.
    QString shownName = drum ? drum->name : QStringLiteral("Snare");
    highlighted.clear();
    std::vector<DrumKitItem> emphasised;
    for (const DrumKitItem& kitItem : hooks.kitItems())
        if (kitItem.name.contains(shownName))
        {
            highlighted << kitItem.name;
            emphasised.push_back(kitItem);
        }

    auto* content = new QWidget(this);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(16);
    column->addWidget(centredText(localizations().explainingDrumKitItem(fullName), Theme::text(Theme::TextRole::headlineSmall), content),
        0, Qt::AlignHCenter);
    auto* scroll = new QScrollArea(content);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Long descriptions scroll within 110 or 170, which keeps the kit and the buttons below from
    // being pushed down by them.
    scroll->setMaximumHeight(isCompact(parentWidget()) ? 110 : 170);
    auto* description = centredText(DrumKitExplanationItemContent::description(item, localizations()),
        Theme::text(Theme::TextRole::bodyLarge), scroll);
    // With the horizontal bar off the text has to fit across, so the area is 12 wider than it: 492
    // for a text of 480.
    scroll->setFixedWidth(description->width() + 12);
    description->setObjectName(QStringLiteral("tourDescription"));
    scroll->setWidget(description);
    scroll->viewport()->setAutoFillBackground(false);
    column->addWidget(scroll, 0, Qt::AlignHCenter);
    std::vector<Item> markers;
    for (Item marker : DrumKitExplanationItemContent::all)
        if (marker != Item::kick)
            markers.push_back(marker);
    column->addWidget(kitArea(content, std::move(emphasised), 1.0, markers, hidden, false, markerWidgets), 0, Qt::AlignHCenter);
    column->addStretch(1);
    auto* player = new DrumKitSamplePlayer(item, content);
    player->setFixedWidth(320);
    column->addWidget(player, 0, Qt::AlignHCenter);
    TambrixButton* play = bottomButton(localizations().letsPlayTheDrumKitItem(fullName), [this] { playDrum(); }, content);
    play->setObjectName(QStringLiteral("letsPlayButton"));
    column->addWidget(play, 0, Qt::AlignHCenter);

    PageScaffold::Options options;
    options.title = localizations().practiceMode();
    options.heroTag = QStringLiteral("Explanation 2");
    options.onLeadingPressed = [this] { closePage(this); };
    options.child = content;
    body = new PageScaffold(options, this);
    layout()->addWidget(body);
}

// Waits until the hit test has closed, and only then reads the current drum, which the test may
// have moved on. No drum means that the order is finished; otherwise the page is rebuilt in place,
// even if the drum is the same as before.
QCoro::Task<> DrumKitItemExplanationScreen::playDrum()
{
    QPointer<DrumKitItemExplanationScreen> self(this);
    co_await DrumKitTourHooks::shared().openHitTest(this);
    if (!self)
        co_return;
    if (!DrumKitTourHooks::shared().currentDrum())
    {
        openExploreCourses(self); // the test is over
        co_return;
    }
    self->refresh();
}
