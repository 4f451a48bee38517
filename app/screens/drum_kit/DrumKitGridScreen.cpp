/*
 * Shows the kits as a two-column grid of tiles below a bar that shrinks while the grid scrolls.
 * Texts, tile count and tile contents are all derived again from the shared models in refresh(),
 * which runs on changes of the kit model, the sensors and the language, so no tile keeps state of
 * its own that must be merged. Scrolling takes a separate path: scrolled() sets the bar's height
 * and starts the colour fade, whose steps end in applyColour(). A tap carries a position of the
 * model's full list, not of the grid, and either loads that kit or hands it to a load already
 * under way.
 */
#include "DrumKitGridScreen.h"

#include "DrumKitSettingsScreen.h"
#include "LocalizationScope.h"
#include "models/enums/FormValidationStateExtension.h"
#include "models/provider/DrumKitModel.h"
#include "models/provider/NotesTarget.h"
#include "models/provider/PositionTarget.h"
#include "models/provider/SensorsModel.h"
#include "models/provider/SharedModels.h"
#include "models/provider/UserModel.h"
#include "models/responses/ErrorResponse.h"
#include "utils/LocalizationRefresh.h"
#include "utils/images/AssetPath.h"
#include "utils/navigation/Navigator.h"
#include "utils/navigation/PageRoute.h"
#include "utils/styles/Theme.h"
#include "widgets/TambrixToast.h"
#include "widgets/drum_kit/DrumKitGridItem.h"
#include "widgets/elements/TambrixButton.h"
#include "widgets/elements/TambrixSegmentedControl.h"

#include <QGridLayout>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QVariantAnimation>

namespace {

// Without autoFillBackground a plain child widget lets its parent show through and the palette
// colour has no effect. The widget's own palette is copied and one role replaced, so its other
// colours stay.
void setBackground(QWidget* widget, const QColor& colour)
{
    widget->setAutoFillBackground(true);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
}

} // namespace

// The header and the grid start without a parent and get one when they join the column layout
// below. The order matters at the end: scrolled(0) places the bar's contents and so needs the
// overflow button and the segmented control to exist.
DrumKitGridScreen::DrumKitGridScreen(QWidget* parent)
    : QWidget(parent),
      model(SharedModels::find<DrumKitModel>()),
      bar(new QWidget(this)),
      title(new QLabel(bar)),
      segmented(nullptr),
      scroll(new QScrollArea(this)),
      header(new QWidget),
      presets(new QLabel(header)),
      count(new QLabel(header)),
      grid(new QGridLayout),
      colourAnimation(new QVariantAnimation(this))
{
    setObjectName("drumKitGridScreen");
    setBackground(this, Theme::background);
    setBackground(bar, Theme::background);

    title->setObjectName("drumKitsTitle");
    title->setFont(Theme::text(Theme::TextRole::headlineSmall).font());
    // A round "more" button in the look of a profile's: three dots alone on the bar read as text.
    overflow = new TambrixButton({ .style = TambrixButtonStyle::secondary, .size = TambrixButtonSize::image,
                                     .child = TambrixButton::picture(overflowAsset, QSize(16, 16)),
                                     .onPressed =
                                         [this] {
                                             // The sensors are read at the press, so each opening
                                             // of the settings decides afresh which rows it lists.
                                             if (Navigator* navigator = Navigator::of(this); navigator != nullptr && model)
                                                 navigator->push(new PageRoute(new DrumKitSettingsScreen(*model, ListedSensorKinds::current())));
                                         } },
                                 bar);
    overflow->setObjectName("kitSettingsButton");
    TambrixSegmentedControl::Options entries;
    // Two empty entries hold the places, 0 for the drum kit and 1 for the pads; refresh() fills in
    // the texts.
    entries.entries = { { QString() }, { QString() } };
    entries.selectedColor = Theme::accentBlue;
    entries.glowColor = Theme::background;
    // Only the entry that is not selected reacts: it switches finger drumming.
    entries.onSelect = [this](int position) {
        // The model can only be toggled, not set, from here, so a tap on the entry already in
        // force must be dropped. With the pads on, the current entry is 1: a tap on 1 does nothing
        // and a tap on 0 toggles.
        if (model && position != (model->fingerDrummingEnabled() ? 1 : 0))
            model->toggleFingerDrumming();
    };
    segmented = new TambrixSegmentedControl(entries, bar);
    segmented->setFixedHeight(TambrixSegmentedControl::controlHeight);

    auto* content = new QWidget;
    content->setObjectName("drumKitGridContent");
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 16);
    column->setSpacing(0);
    auto* headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(16, 12, 24, 6);
    presets->setFont(Theme::text(Theme::TextRole::titleMedium).withSize(Theme::text(Theme::TextRole::titleMedium).size + 1).font());
    count->setObjectName("drumKitCount");
    count->setFont(Theme::text(Theme::TextRole::bodyMedium).font());
    headerRow->addWidget(presets);
    headerRow->addStretch(1);
    headerRow->addWidget(count);
    column->addWidget(header);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    column->addLayout(grid);
    // The stretch takes the spare height, so a short list stays at the top instead of spreading
    // its rows.
    column->addStretch(1);
    scroll->setObjectName("drumKitGrid");
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(content);
    connect(scroll->verticalScrollBar(), &QScrollBar::valueChanged, this, &DrumKitGridScreen::scrolled);

    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    page->addWidget(bar);
    page->addWidget(scroll, 1);

    colourAnimation->setDuration(300);
    // Each step is stored in `colour`, which lets a fade that is interrupted start again from the
    // shade on screen and lets refresh() paint new tiles in it.
    connect(colourAnimation, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        colour = v.value<QColor>();
        applyColour();
    });
    if (model)
        connect(model, &DrumKitTarget::changed, this, &DrumKitGridScreen::refresh);
    // The sensors matter because a connected electronic kit shortens the list of kits.
    if (auto* sensors = SharedModels::find<SensorsModel>())
        connect(sensors, &SensorsModel::changed, this, &DrumKitGridScreen::refresh);
    LocalizationRefresh::install(this, [this] { refresh(); });
    // Gives the bar its first height, max(56, 120 - 0) = 120. No fade starts, since offset 0
    // agrees with the initial towardsScrolled.
    scrolled(0);
}

int DrumKitGridScreen::barHeight() const { return bar->height(); }

// The results are indexes into model->drumKits(). If the presets 1 and 5 sit at indexes 0 and 4,
// an electronic kit gives {0, 4}, and the second tile stands for position 4. Without a model the
// list is empty.
std::vector<int> DrumKitGridScreen::listedPositions() const
{
    std::vector<int> positions;
    if (!model)
        return positions;
    const auto* sensors = SharedModels::find<SensorsModel>();
    const bool electronicKit = sensors != nullptr && sensors->electronicDrumKitConnected();
    const auto& kits = model->drumKits();
    for (int i = 0; i < static_cast<int>(kits.size()); ++i)
        if (!electronicKit || kits[i].presetId == 1 || kits[i].presetId == 5)
            positions.push_back(i);
    return positions;
}

// Tiles come back in the order in which they were added to the layout. refresh() relies on this:
// entry i is the tile in row i / 2, column i % 2.
std::vector<DrumKitGridItem*> DrumKitGridScreen::tiles() const
{
    std::vector<DrumKitGridItem*> result;
    for (int i = 0; i < grid->count(); ++i)
        if (auto* tile = qobject_cast<DrumKitGridItem*>(grid->itemAt(i)->widget()))
            result.push_back(tile);
    return result;
}

// Existing tiles are reused and given new contents; tiles are created or deleted just for the
// difference in number.
void DrumKitGridScreen::refresh()
{
    if (!LocalizationRefresh::available(this))
        return;
    const AppLocalizations& texts = localizations();
    title->setText(texts.drumKits());
    presets->setText(texts.drumKitPresetsTitle());
    const bool pads = model && model->fingerDrummingEnabled();
    segmented->setEntries({ { texts.drumSetsTitle() }, { texts.drumPadsTitle() } });
    segmented->setSelected(pads ? 1 : 0);

    const std::vector<int> positions = listedPositions();
    count->setText(texts.drumKitsTitle(static_cast<int>(positions.size())));
    std::vector<DrumKitGridItem*> existing = tiles();
    // Surplus tiles go from the end, so those that remain keep their cells. Deleting a widget also
    // takes it out of its layout.
    while (existing.size() > positions.size())
    {
        delete existing.back();
        existing.pop_back();
    }
    const QLocale locale = LocalizationScope::of(this)->locale();
    // Without a model there are no positions, so the loop body can use the model unchecked.
    for (size_t i = 0; i < positions.size(); ++i)
    {
        DrumKitGridItem* tile = i < existing.size() ? existing[i] : nullptr;
        if (tile == nullptr)
        {
            tile = new DrumKitGridItem;
            // Two tiles to a row: i = 3 lands in row 1, column 1.
            grid->addWidget(tile, static_cast<int>(i / 2), static_cast<int>(i % 2));
        }
        const int position = positions[i];
        const DrumKit& kit = model->drumKits()[position];
        DrumKitGridItem::Content content;
        content.title = texts.kitTitle(kit.translatedName(locale));
        content.selected = kit.id.value_or(-1) == model->selectedDrumKitId();
        content.leftHanded = kit.leftHanded == 1;
        content.leftColumn = i % 2 == 0;
        // Pads are looked up by the kit's id less one, so id 3 asks for 2. The picture path uses
        // the untranslated name for both folder and file: a kit named "Jazz" gives
        // assets/SampleLibraries/Jazz/Jazz.png.
        if (pads)
            content.pads = model->getFingerDrummingPads(kit.id.value_or(0) - 1);
        else
            content.pictureAsset = QStringLiteral("assets/SampleLibraries/") + kit.name + "/" + kit.name + ".png";
        tile->setContent(std::move(content));
        // Bound again on each refresh, because a reused tile may stand for another kit once the
        // list has grown or shrunk.
        tile->onTap = [this, position] { drumKitItemTapped(position); };
    }
    // Tiles created above have not been given the current shade yet.
    applyColour();
}

void DrumKitGridScreen::drumKitItemTapped(int position)
{
    if (!model || model->selectedIndex() == position)
        return;
    if (model->selection() == DrumKitSelection::loaded)
    {
        // Moving the scroll bar also runs scrolled(), which opens the bar to its full height
        // again.
        scroll->verticalScrollBar()->setValue(0);
        // The returned task is not awaited: a QCoro task starts at once and goes on by itself, so
        // failures have to be handled inside switchKit().
        switchKit(position);
    }
    else
        // A load under way: a load still in its wait takes this kit; one past it keeps its own.
        model->setSelectedIndex(position);
}

// Needs a model; drumKitItemTapped() checks for one before it calls.
QCoro::Task<> DrumKitGridScreen::switchKit(int position)
{
    // The screen may be destroyed while the load is awaited, so after it the code reaches the
    // screen through this pointer alone.
    QPointer<DrumKitGridScreen> self(this);
    try
    {
        co_await model->loadSelectedDrumKit(position, SharedModels::find<UserModel>(), SharedModels::find<NotesTarget>(),
            SharedModels::find<PositionTarget>(), true);
    }
    catch (const ErrorResponse&)
    {
        // No answer: the kit is switched here and the choice waits in the offline queue.
    }
    catch (const std::exception& error)
    {
        // The kit stays as it was; say why, a full disk above all.
        qWarning("The kit was not switched: %s", error.what());
        if (!self.isNull())
            TambrixToast::showFailureToast(self, FormValidationStateExtension::failureMessage(error, self->localizations()), error);
    }
}

void DrumKitGridScreen::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeBarContents();
}

// The bar has no layout, so its children are placed by hand after each change of the screen's size
// or the bar's height.
void DrumKitGridScreen::placeBarContents()
{
    const int barWidth = width();
    // At a width of 400 the title spans 16 to 336, which leaves the last 64 for the button.
    title->setGeometry(16, 8, barWidth - 80, 40);
    // Its body's right edge lines up with the right tiles' cards, its middle with the title's.
    const int side = overflow->sizeHint().height(); // a round button: as wide as it is high
    // The button's widget is larger than its visible body by the shadow margin. Pushing the widget
    // out by that margin puts the body's edge 16 from the side.
    const int right = barWidth - 16 + TambrixButton::shadowMargin;
    // QRect::center() rounds down: for top 8 and height 40 it gives 27, and the + 1 restores the
    // true middle, 28. A button 40 high then starts at 28 - 20 = 8.
    overflow->setGeometry(right - side, title->geometry().center().y() + 1 - side / 2, side, side);
    segmented->setGeometry(48, 48 + 8, barWidth - 96, TambrixSegmentedControl::controlHeight);
    // The control shows only when it fits whole. It starts at 56, the height of the collapsed bar,
    // so it is hidden before the bar has closed.
    segmented->setVisible(bar->height() >= 48 + 8 + TambrixSegmentedControl::controlHeight);
}

void DrumKitGridScreen::scrolled(int offset)
{
    // The bar loses one pixel for each pixel scrolled: offset 30 gives 90, and from offset 64 on
    // it stays at 56.
    bar->setFixedHeight(std::max(collapsedBarHeight, expandedBarHeight - offset));
    placeBarContents();
    const bool wantScrolled = offset >= colourScrollOffset;
    // towardsScrolled holds the shade being faded to, not the one shown. Only crossing the
    // threshold gets past here; otherwise every scroll step would restart the fade.
    if (wantScrolled == towardsScrolled)
        return;
    towardsScrolled = wantScrolled;
    colourAnimation->stop();
    // Starting from the shade on screen avoids a jump when the direction turns in the middle of a
    // fade.
    colourAnimation->setStartValue(colour);
    colourAnimation->setEndValue(wantScrolled ? scrolledColour : restColour);
    colourAnimation->start();
}

// The header, the scrolled content and the tiles each fill their own background, so each needs the
// colour. The bar keeps the theme's background.
void DrumKitGridScreen::applyColour()
{
    setBackground(header, colour);
    setBackground(scroll->widget(), colour);
    for (DrumKitGridItem* tile : tiles())
        tile->setBackground(colour);
}
