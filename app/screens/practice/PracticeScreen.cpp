/*
 * Builds the practice page of one chapter and carries a start from the tap to the end of the run.
 * The page's state is the selected mode, the practice options, the loops shown and the loading
 * flag; handlers change it and then call refresh, which copies it into the widgets. refreshData
 * reads the loops anew and rebuilds the path rows. startSong and resetProgress are coroutines that
 * may outlive the page, so they check a QPointer to it after waiting. Models, services and dialogs
 * are reached through replaceable dependencies.
 */
#include "PracticeScreen.h"

#include "PracticeRules.h"
#include "LocalizationScope.h"
#include "models/provider/CourseModel.h"
#include "models/provider/CourseTarget.h"
#include "models/provider/GuidedPracticeModel.h"
#include "models/provider/NotesTarget.h"
#include "models/provider/PlayAlongModel.h"
#include "models/provider/SensorsTarget.h"
#include "models/provider/SharedModelQueries.h"
#include "models/provider/SharedModels.h"
#include "models/provider/UserModel.h"
#include "models/provider/VolumeModel.h"
#include "screens/account/CreateAccountScreen.h"
#include "screens/playalong/PlayAlongPresenter.h"
#include "screens/playalong/PlayAlongScreen.h"
#include "services/api/services/ActivityApiService.h"
#include "services/database/CoursesDatabaseService.h"
#include "services/tracking/ActivityTrackingHandler.h"
#include "utils/AppLocalization.h"
#include "utils/LocaleFormats.h"
#include "utils/SettingsStore.h"
#include "utils/images/AssetPath.h"
#include "utils/navigation/DismissibleDialogRoute.h"
#include "utils/navigation/Navigator.h"
#include "utils/navigation/NavigatorKeys.h"
#include "utils/navigation/TambrixNavigator.h"
#include "utils/styles/Theme.h"
#include "widgets/PageScaffold.h"
#include "widgets/dialogs/ConfirmationDialogs.h"
#include "widgets/elements/ImageButton.h"
#include "widgets/elements/TambrixButton.h"
#include "widgets/elements/TambrixSegmentedControl.h"
#include "widgets/elements/TambrixStepSlider.h"
#include "widgets/elements/TambrixSwitch.h"
#include "widgets/dialogs/TutorialDialogs.h"
#include "widgets/practice/GuidedPathMark.h"
#include "widgets/practice/PracticeSkillTags.h"

#include <QDebug>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

const QColor green(0xFF2F8400);
const QColor grey(0xFFACACAC);
const QString infoImage = QStringLiteral("assets/images/hardware/device-info.png");
// Space below each loop card, kept inside its row and not in the layout's spacing.
constexpr int rowGap = 8;

// The label has no parent yet; the layout it is added to gives it one. Plain text format keeps
// markup in a title or description from being interpreted.
QLabel* textLabel(const QString& text, Theme::TextRole role)
{
    auto* label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    const TextStyle style = Theme::text(role);
    label->setFont(style.font());
    label->setStyleSheet(QStringLiteral("color: %1;").arg(style.color.name()));
    return label;
}

// A loop's card: a click starts that loop unless the path is disabled.
class LoopCard : public QFrame
{
public:
    LoopCard(std::function<void()> onTap) : tap(std::move(onTap))
    {
        setObjectName(QStringLiteral("loopCard"));
        setCursor(Qt::PointingHandCursor);
        setStyleSheet(QStringLiteral("#loopCard { background: white; border-radius: 12px; }"));
    }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        // Fires on release and only inside the card, so dragging off the card before letting go
        // cancels the tap. refresh disables the rows while loading, which disables the cards in
        // them.
        if (isEnabled() && rect().contains(event->position().toPoint()) && tap)
            tap();
    }

private:
    std::function<void()> tap;
};

// Fills in only the functions the caller left empty, so each dependency can be replaced on its
// own. Afterwards the page can call them without testing for an empty function. The model lookups
// run at each call, so a result may still be null and is checked where it is used.
PracticeScreen::Dependencies withDefaults(PracticeScreen::Dependencies deps)
{
    if (!deps.course)
        deps.course = [] { return SharedModels::find<CourseTarget>(); };
    if (!deps.mixer)
        deps.mixer = [] { return SharedModels::find<VolumeModel>(); };
    if (!deps.notes)
        deps.notes = [] { return SharedModels::find<NotesTarget>(); };
    if (!deps.sensors)
        deps.sensors = SharedModelQueries::connectedSensors;
    if (!deps.verifiedUser)
        deps.verifiedUser = SharedModelQueries::hasVerifiedUser;
    if (!deps.selectedChapterLevel)
        deps.selectedChapterLevel = [] {
            const CourseModel* courses = SharedModels::find<CourseModel>();
            if (courses == nullptr)
                return std::pair { 0, ChapterLevel::basic };
            // Without a selected chapter the id is 0, and without a selected level it is basic,
            // the same pair as when there is no course model at all.
            return std::pair { courses->selectedChapter ? courses->selectedChapter->id : 0,
                courses->selectedLevel.value_or(ChapterLevel::basic) };
        };
    if (!deps.loadSong)
        deps.loadSong = [](QWidget* context, Course course, Chapter chapter, ChapterLevel level) {
            return PlayAlongPresenter::loadSong(context, PlayAlongMode::practice, std::move(course), std::move(chapter),
                level, std::nullopt);
        };
    if (!deps.pushRun)
        deps.pushRun = [](QWidget* context, PlayAlongScreen* run) {
            return TambrixNavigator::push(context, run, PushOptions { .showModal = true });
        };
    if (!deps.confirmReset)
        deps.confirmReset = [](QWidget* context) -> QCoro::Task<bool> {
            // The flag is shared between the dialog's callback and this coroutine, so it stays
            // valid whichever of them ends first. It starts as false, so closing the dialog
            // without confirming counts as a refusal.
            auto remove = std::make_shared<bool>(false);
            auto* dialog = ConfirmationDialogs::resetProgressConfirmationDialog(
                AppLocalization::instance(), [remove] { *remove = true; }, [] {});
            co_await DismissibleDialogRoute::show(context, dialog);
            co_return *remove;
        };
    if (!deps.clearChapterProgress)
        deps.clearChapterProgress = [](int chapterId, ChapterLevel level) {
            return ActivityApiService::clearChapterProgress(chapterId, level);
        };
    if (!deps.clearTagProcess)
        deps.clearTagProcess = [](const std::vector<ChapterLoop>& loops) { CoursesDatabaseService::clearTagProcess(loops); };
    if (!deps.offerAccount)
        deps.offerAccount = [](QWidget* context) -> QCoro::Task<> {
            const AppLocalizations& texts = AppLocalization::instance();
            auto create = std::make_shared<bool>(false);
            auto* dialog = ConfirmationDialogs::saveProgressConfirmationDialog(texts, texts.createAccountButtonTitle(),
                [create] { *create = true; }, [] {});
            // The opener may be destroyed while the dialog is up, so it is watched here and
            // checked again before the account page is pushed over it.
            QPointer<QWidget> opener(context);
            co_await DismissibleDialogRoute::show(context, dialog);
            // The account page opens over the practice page; the offer does not wait for it.
            if (*create && opener)
                TambrixNavigator::push(opener, new CreateAccountScreen, PushOptions { .showModal = true });
        };
    if (!deps.showExplanation)
        deps.showExplanation = [](bool above, double gap, double arrowX, QString title, QString text) {
            return TutorialDialogs::showPanelInfo(above, gap, arrowX, std::move(title), std::move(text));
        };
    return deps;
}

} // namespace

PracticeScreen::PracticeScreen(PlayAlongScreen* run, PracticeMode mode, GuidedPracticeOptions options, QWidget* parent)
    : PracticeScreen(run, mode, options, Dependencies {}, parent)
{
}

// The settings reference is chosen from deps, so deps has to be declared before settings in the
// class: members are initialised in declaration order, not in the order of this list. Settings
// given through the dependencies replace the shared store.
PracticeScreen::PracticeScreen(PlayAlongScreen* run, PracticeMode mode, GuidedPracticeOptions options,
    Dependencies dependencies, QWidget* parent)
    : QWidget(parent)
    , deps(withDefaults(std::move(dependencies)))
    , settings(deps.settings != nullptr ? *deps.settings : SettingsStore::instance())
    , selectedMode(mode)
    , practiceOptions(options)
    , runScreen(run)
{
    setObjectName(QStringLiteral("practiceScreen"));
    if (run != nullptr)
    {
        // Course, chapter and difficulty are kept in the page because later starts load a new run
        // from them, when this run page has already been used.
        const PlayAlongModel& reference = run->playAlongModel();
        referenceCourse = reference.course();
        referenceChapter = reference.chapter();
        referenceDifficulty = reference.difficulty();
        for (const Midi& note : reference.midiNotes())
            if (note.note > 29)
                ++referenceNoteCount;
    }
    const AppLocalizations& texts = AppLocalization::instance();

    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(16, 16, 16, 24);
    column->setSpacing(16);

    modes = new TambrixSegmentedControl({ .entries = { ControlItem { texts.guidedPracticeModeName() },
                                              ControlItem { texts.freePracticeModeName() } },
        .selected = int(selectedMode), .enabled = true, .onSelect = [this](int index) {
            // The index is cast straight to the enum, and the enum to the index for the initial
            // selection, so the order of the two entries must follow the values of PracticeMode.
            selectedMode = PracticeMode(index);
            settings.setInt(practiceModeKey, index);
            refresh();
        }, .selectedColor = green });
    modes->setObjectName(QStringLiteral("practiceModeControl"));
    column->addWidget(modes);
    description = textLabel(QString(), Theme::TextRole::bodyMedium);
    column->addWidget(description);

    // The option card: the tempo, adaptive tempo and auto pause.
    optionCard = new QFrame;
    optionCard->setObjectName(QStringLiteral("practiceOptionCard"));
    optionCard->setStyleSheet(QStringLiteral("#practiceOptionCard { background: white; border-radius: 12px; }"));
    auto* card = new QVBoxLayout(optionCard);
    card->setContentsMargins(16, 8, 16, 8);
    auto* tempoRow = new QHBoxLayout;
    // Without a localization scope above the page the default locale formats the percentages.
    const QLocale locale = LocalizationScope::of(this) != nullptr ? LocalizationScope::of(this)->locale() : QLocale();
    QStringList labels;
    for (const int percent : { 70, 80, 90, 100 })
        labels << LocaleFormats::percent(percent / 100.0, locale);
    // The slider works in positions from 0 to 1, the options hold percentages. A move to the
    // second stop, 1/3, stores 0.7 + 0.3 / 3 = 0.8, and refresh turns that back into 1/3 for the
    // slider.
    slider = new TambrixStepSlider({ .value = PracticeRules::sliderPosition(practiceOptions.tempoPercentage),
        .labels = labels, .trackColour = green, .labelColour = QColor(0xFF4A4A4A), .onChanged = [this](double v) {
            practiceOptions.tempoPercentage = PracticeRules::tempoPercentage(v);
            settings.setDouble(tempoPercentageKey, practiceOptions.tempoPercentage);
            refresh();
        } });
    slider->setObjectName(QStringLiteral("tempoSlider"));
    tempoRow->addWidget(slider, 1);
    startTempo = textLabel(QString(), Theme::TextRole::bodyMedium);
    startTempo->setObjectName(QStringLiteral("startTempo"));
    // Wrapping is turned off so that the padding, number and unit stay on one line.
    startTempo->setWordWrap(false);
    // Digits of one width, so the padded tempo does not move as it changes.
    QFont tabular = startTempo->font();
    tabular.setFamily(QStringLiteral("DejaVu Sans Mono"));
    startTempo->setFont(tabular);
    tempoRow->addWidget(startTempo);
    autoTempo = textLabel(texts.autoTempoLabel(), Theme::TextRole::bodySmall);
    // Replaces the colour that textLabel has just set from the text role.
    autoTempo->setStyleSheet(QStringLiteral("color: #ACACAC;"));
    tempoRow->addWidget(autoTempo);
    card->addLayout(tempoRow);
    // Builds one option row of title, info icon, stretch and switch, and returns the switch so
    // that refresh can set its value later.
    const auto switchRow = [&](const QString& title, const QString& body, const QString& iconName, bool value,
                               std::function<void(bool)> onChange) {
        auto* row = new QHBoxLayout;
        row->setSpacing(8);
        row->addWidget(textLabel(title, Theme::TextRole::bodyLarge));
        auto* info = new ImageButton(infoImage, QSize(20, 20));
        info->setObjectName(iconName);
        // title and body are captured by value: the parameters are references that may be gone by
        // the time the icon is clicked.
        connect(info, &QAbstractButton::clicked, this, [this, info, title, body] { openTooltip(info, title, body); });
        row->addWidget(info);
        row->addStretch(1);
        auto* toggle = new TambrixSwitch(value, std::move(onChange), green);
        row->addWidget(toggle);
        card->addLayout(row);
        return toggle;
    };
    // The info icon's object name is the settings key with "Info" appended, so changing the key
    // renames the icon too.
    adaptive = switchRow(texts.adaptiveTempoTitle(), texts.adaptiveTempoDescription(), adaptiveTempoKey + QStringLiteral("Info"),
        practiceOptions.adaptiveTempo, [this](bool value) {
        practiceOptions.adaptiveTempo = value;
        settings.setBool(adaptiveTempoKey, value);
        refresh();
    });
    pauses = switchRow(texts.autoPauseTitle(), texts.autoPauseDescription(), autoPauseKey + QStringLiteral("Info"),
        practiceOptions.autoPause, [this](bool value) {
        practiceOptions.autoPause = value;
        settings.setBool(autoPauseKey, value);
        refresh();
    });
    column->addWidget(optionCard);

    // The guided path, or the free practice start.
    path = new QWidget;
    auto* pathColumn = new QVBoxLayout(path);
    pathColumn->setContentsMargins(0, 0, 0, 0);
    pathColumn->setSpacing(12);
    auto* buttons = new QHBoxLayout;
    start = new TambrixButton({ .style = TambrixButtonStyle::primaryGreen, .title = texts.startButton() });
    start->setObjectName(QStringLiteral("guidedStartButton"));
    // The mode is worked out at the press from the loops shown then. Once all of them are
    // completed this button starts free practice although the guided mode is selected.
    start->setOnPressed([this] { startSong(std::nullopt, PracticeRules::startMode(shownLoops, selectedMode)); });
    buttons->addWidget(start, 1);
    auto* resetImage = new ImageButton(QStringLiteral("assets/images/courses/reset-progress.png"), QSize(24, 24));
    // The image is itself a button; letting mouse events pass through it leaves the click to the
    // surrounding reset button.
    resetImage->setAttribute(Qt::WA_TransparentForMouseEvents);
    reset = new TambrixButton({ .style = TambrixButtonStyle::secondary, .size = TambrixButtonSize::image,
        .child = resetImage, .onPressed = [this] { resetProgress(); } });
    reset->setObjectName(QStringLiteral("resetProgressButton"));
    buttons->addWidget(reset);
    pathColumn->addLayout(buttons);
    // The header: the title, then a ticked box with the count of completed loops of all.
    auto* header = new QHBoxLayout;
    header->setSpacing(6);
    header->addWidget(textLabel(texts.guidedPathTitle(), Theme::TextRole::titleMedium));
    header->addSpacing(8);
    auto* headerBox = new QLabel;
    headerBox->setFixedSize(20, 20);
    headerBox->setScaledContents(true);
    headerBox->setPixmap(AssetPath::pixmap(GuidedPathMark::tickedBox, devicePixelRatioF()));
    header->addWidget(headerBox);
    pathHeader = textLabel(QString(), Theme::TextRole::titleMedium);
    pathHeader->setObjectName(QStringLiteral("guidedPathCount"));
    pathHeader->setWordWrap(false);
    header->addWidget(pathHeader);
    header->addStretch(1);
    pathColumn->addLayout(header);
    pathRows = new QVBoxLayout;
    pathRows->setSpacing(0);
    pathColumn->addLayout(pathRows);
    column->addWidget(path);
    // Shown only in free mode, so selectedMode is free practice whenever this button can be
    // pressed.
    freeStart = new TambrixButton({ .style = TambrixButtonStyle::primaryGreen, .title = texts.startButton(),
        .onPressed = [this] { startSong(std::nullopt, selectedMode); } });
    freeStart->setObjectName(QStringLiteral("freeStartButton"));
    column->addWidget(freeStart);
    column->addStretch(1);

    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(body);
    scroll->setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget#qt_scrollarea_viewport > QWidget { background: transparent; }"));
    PageScaffold::Options frame;
    frame.title = referenceChapter.songTitle;
    frame.automaticallyImplyLeading = false;
    frame.trailingStyle = TopBarStyle::close;
    frame.onTrailingPressed = [this] {
        // Looked up at the press, because the page may be placed under a navigator only after its
        // construction.
        if (Navigator* navigator = Navigator::of(parentWidget()))
            navigator->maybePop();
    };
    frame.child = scroll;
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(new PageScaffold(std::move(frame)));

    // The page is the connection's context object, so the connection ends with the page and a
    // later change cannot reach a destroyed one.
    if (CourseTarget* courses = deps.course())
        connect(courses, &CourseTarget::changed, this, [this] { refreshData(); });
    // The first call draws the page with no loops, which hides the path; the second reads the
    // loops and shows it once they have arrived.
    refresh();
    refreshData();
}

// Whether the run belongs to this page depends on runScreenUsed and on its parent. startSong sets
// the flag before it pushes the run, so an opened run is not deleted here, and a run with a parent
// is left to that parent.
PracticeScreen::~PracticeScreen()
{
    // The run page that was never opened goes with this page; the bridge lets go of its models.
    if (runScreen && !runScreenUsed && runScreen->parentWidget() == nullptr)
        delete runScreen.data();
}

// Never passes on a std::exception from the read: a missing course target and a failed read both
// give an empty list. Callers therefore cannot tell a failure from a chapter without loops.
QCoro::Task<std::vector<ChapterLoop>> PracticeScreen::getData()
{
    CourseTarget* courses = deps.course();
    if (courses == nullptr)
        co_return std::vector<ChapterLoop> {};
    std::vector<ChapterLoop> loops;
    try
    {
        // Named locals: g++ 12 may destroy a temporary argument of a coroutine inside co_await twice.
        QString difficulty = referenceDifficulty.difficulty;
        loops = co_await courses->getTagsForChapterPart(referenceChapter.id, std::move(difficulty));
    }
    catch (const std::exception& error)
    {
        // Loops that cannot be read give an empty path.
        qWarning() << "Practice loops:" << error.what();
    }
    co_return PracticeRules::sortedLoops(std::move(loops));
}

QCoro::Task<> PracticeScreen::refreshData()
{
    // The page can be closed during the read, and its members must not be touched after that. The
    // loops are held in a local until the check has passed.
    QPointer<PracticeScreen> self(this);
    std::vector<ChapterLoop> loops = co_await getData();
    if (!self)
        co_return;
    shownLoops = std::move(loops);
    rebuildPath();
    refresh();
}

bool PracticeScreen::rowTicked(const QWidget* row) { return row->property("ticked").toBool(); }

// Rows are thrown away and built anew, never updated in place. New rows start out enabled, so
// refresh must follow to disable them if a start is still loading.
void PracticeScreen::rebuildPath()
{
    // Deleting a row also takes it out of the layout and deletes its card; the list is cleared
    // afterwards so that no dangling pointer stays in it.
    for (QWidget* row : rows)
        delete row;
    rows.clear();
    const AppLocalizations& texts = AppLocalization::instance();
    const auto completed = std::count_if(shownLoops.begin(), shownLoops.end(), [](const ChapterLoop& l) { return l.completed; });
    pathHeader->setText(QString::number(completed) + QStringLiteral(" / ") + QString::number(shownLoops.size()));
    for (size_t k = 0; k < shownLoops.size(); ++k)
    {
        const ChapterLoop& loop = shownLoops[k];
        auto* row = new QWidget;
        row->setObjectName(QStringLiteral("loopRow"));
        // Stored on the row so that rowTicked can read the state back without the loop.
        row->setProperty("ticked", loop.completed);
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(0, 0, 0, 0);
        line->setSpacing(12);
        // The second argument is true while another row follows: three loops give true, true,
        // false.
        line->addWidget(new GuidedPathMark(loop.completed, k + 1 < shownLoops.size()));
        // The loop is captured by value because shownLoops is replaced at each refresh. It is
        // passed as an explicit choice, so a completed loop can be practised again from its card.
        auto* cardWidget = new LoopCard([this, loop] { startSong(std::vector<ChapterLoop> { loop }, selectedMode); });
        auto* cardColumn = new QVBoxLayout(cardWidget);
        cardColumn->setContentsMargins(16, 10, 12, 10);
        cardColumn->setSpacing(8);
        auto* cardRow = new QHBoxLayout;
        cardRow->addWidget(textLabel(PracticeRules::loopTitle(loop, texts), Theme::TextRole::bodyLarge), 1);
        auto* play = new QLabel;
        play->setFixedSize(32, 32);
        play->setScaledContents(true);
        play->setPixmap(AssetPath::pixmap(QStringLiteral("assets/images/learn/play-homework-button.png"), devicePixelRatioF()));
        cardRow->addWidget(play);
        cardColumn->addLayout(cardRow);
        if (!loop.tags.empty())
            cardColumn->addWidget(new PracticeSkillTags(loop.tags));
        // The space between the cards belongs to the rows, so the dashed line runs on to the next box.
        auto* cardSide = new QVBoxLayout;
        cardSide->setContentsMargins(0, 0, 0, rowGap);
        cardSide->addWidget(cardWidget);
        line->addLayout(cardSide, 1);
        pathRows->addWidget(row);
        rows.push_back(row);
    }
}

// Copies the page's state into the widgets and changes none of that state itself. It neither reads
// loops nor rebuilds rows, so after a change of shownLoops rebuildPath has to run first.
void PracticeScreen::refresh()
{
    const AppLocalizations& texts = AppLocalization::instance();
    const bool guided = selectedMode == PracticeMode::guidedPractice;
    modes->setSelected(int(selectedMode));
    modes->setControlEnabled(!loading);
    description->setText(guided ? texts.practiceModeGuidedDescription() : texts.practiceModeFreeDescription());
    optionCard->setVisible(guided);
    optionCard->setEnabled(!loading);
    slider->setValue(PracticeRules::sliderPosition(practiceOptions.tempoPercentage));
    // With adaptive tempo on, the slider is locked and grey and the automatic label replaces the
    // start tempo; the stored percentage is kept and shows again when the option is turned off.
    slider->setEnabled(!practiceOptions.adaptiveTempo && !loading);
    slider->setTrackColour(practiceOptions.adaptiveTempo ? grey : green);
    slider->setLabelColour(practiceOptions.adaptiveTempo ? grey : QColor(0xFF4A4A4A));
    startTempo->setVisible(!practiceOptions.adaptiveTempo);
    startTempo->setText(PracticeRules::startTempoText(practiceOptions.bpm, practiceOptions.tempoPercentage, texts.bpm()));
    autoTempo->setVisible(practiceOptions.adaptiveTempo);
    adaptive->setValue(practiceOptions.adaptiveTempo);
    pauses->setValue(practiceOptions.autoPause);
    adaptive->setEnabled(!loading);
    pauses->setEnabled(!loading);

    // The guided start and reset buttons are inside this widget, so they disappear with the path
    // when there are no loops.
    path->setVisible(guided && !shownLoops.empty());
    start->setTitle(PracticeRules::startTextOf(PracticeRules::startText(shownLoops), texts));
    start->setLoading(loading);
    const bool anyCompleted = std::any_of(shownLoops.begin(), shownLoops.end(), [](const ChapterLoop& l) { return l.completed; });
    // There is something to reset as soon as one loop is completed.
    reset->setVisible(anyCompleted);
    reset->setLoading(loading);
    for (QWidget* row : rows)
        row->setEnabled(!loading);
    freeStart->setVisible(!guided);
    freeStart->setLoading(loading);
}

void PracticeScreen::openTooltip(QWidget* icon, const QString& title, const QString& body)
{
    // A disabled card's icons do nothing (the button takes no clicks then; a direct call is refused too).
    if (icon == nullptr || !icon->isEnabled())
        return;
    const QWidget* root = NavigatorKeys::applicationKey();
    // The icon's top-left corner in window coordinates, the form infoBubble expects.
    const QPointF at = icon->mapTo(icon->window(), QPointF(0, 0));
    // Without a root navigator the height passed on is 0.
    const PracticeRules::InfoBubble place = PracticeRules::infoBubble(at, root != nullptr ? root->height() : 0);
    deps.showExplanation(place.above, place.gap, place.arrowX, title, body);
}

// A page outside any navigator counts as shown; otherwise its navigator must still hold it. Work
// that finishes late uses this to avoid opening a run or reading loops for a page already left.
bool PracticeScreen::isShown() const
{
    const Navigator* navigator = Navigator::of(parentWidget());
    return navigator == nullptr || navigator->holds(this);
}

// Prefers the root navigator, so that dialogs and runs are opened from there, and falls back to
// the page itself when there is none.
QWidget* PracticeScreen::pushContext()
{
    if (Navigator* root = NavigatorKeys::applicationKey())
        return root;
    return this;
}

// Works in a fixed order: confirmation, the service call, the local loops, then a new read. A
// failed service call returns early, so the local progress is cleared only after the service call
// has succeeded.
QCoro::Task<> PracticeScreen::resetProgress()
{
    QPointer<PracticeScreen> self(this);
    const bool confirmed = co_await deps.confirmReset(pushContext()); // named: see UserSession::clearHeldUserState
    if (!confirmed || !self)
        co_return;
    const auto [chapterId, level] = deps.selectedChapterLevel();
    try
    {
        co_await deps.clearChapterProgress(chapterId, level);
    }
    catch (const std::exception& error)
    {
        qWarning() << "Clearing the chapter progress failed:" << error.what();
        co_return;
    }
    // The page may have gone during the call, and shownLoops below belongs to it.
    if (!self)
        co_return;
    deps.clearTagProcess(shownLoops);
    // Reads the loops again so that ticks, count and button text follow the cleared state.
    if (self && isShown())
        co_await refreshData();
}

// Runs one start: sets the mixer, reads the loops, gets an unused run page, switches the activity
// tracking, opens the run and restores the mixer afterwards. given holds an explicit choice of
// loops; without it chosenLoops picks the open ones, or all if none is open. The mode is a
// parameter because the guided button may start free practice.
QCoro::Task<> PracticeScreen::startSong(std::optional<std::vector<ChapterLoop>> given, PracticeMode mode)
{
    QPointer<PracticeScreen> self(this);
    VolumeModel* mixer = deps.mixer();
    CourseTarget* courses = deps.course();
    NotesTarget* notes = deps.notes();
    const bool guided = mode == PracticeMode::guidedPractice;
    // The three mixer values a guided run changes, put back after the run.
    const bool vocalsMuted = mixer != nullptr && mixer->vocalsMuted();
    const bool guideMuted = mixer != nullptr && mixer->drumsPlaybackMuted();
    const double guideVolume = mixer != nullptr ? mixer->drumsPlaybackVolume() : 0;
    // Holds copies of the old values and its own guarded mixer pointer and uses nothing of the
    // page, so it can still run after the page is gone. For a free run it does nothing.
    const auto restoreMixer = [mixer = QPointer<VolumeModel>(mixer), guided, vocalsMuted, guideMuted, guideVolume] {
        if (!guided || !mixer)
            return;
        mixer->muteVolume(VolumeType::vocalTrack, vocalsMuted);
        mixer->muteVolume(VolumeType::drumsPlayback, guideMuted);
        mixer->updateVolume(VolumeType::drumsPlayback, guideVolume);
    };
    // Must come after the three values above are read, or the changed ones would be restored. The
    // vocals are muted, and the guide drums are made audible at half the drums volume.
    if (guided && mixer != nullptr)
    {
        mixer->muteVolume(VolumeType::vocalTrack, true);
        mixer->muteVolume(VolumeType::drumsPlayback, false);
        mixer->updateVolume(VolumeType::drumsPlayback, mixer->drumsVolume() / 2);
    }
    // Passed to the guided model below, which otherwise could not tell chosen loops from the
    // default selection.
    const bool customSelection = given.has_value();
    // Shows the buttons as loading and disables the rows and options while the loops are read.
    loading = true;
    refresh();
    // Read anew and not taken from shownLoops, so the choice rests on the current completion
    // state.
    std::vector<ChapterLoop> all = co_await getData();
    if (!self)
        co_return;
    const std::vector<ChapterLoop> chosen = PracticeRules::chosenLoops(all, given);
    loading = false;
    refresh();

    // A guided start that opens no run puts the mixer back, as the after-run steps do.
    const auto endWithoutRun = [&] {
        restoreMixer();
        if (self)
        {
            loading = false;
            refresh();
        }
    };
    // A run page serves for one run only. The first start takes the page given to the constructor;
    // later ones load a fresh page here from the stored course, chapter and level. loading then
    // stays on until the run opens or the start is given up.
    if (runScreenUsed)
    {
        loading = true;
        refresh();
        PlayAlongScreen* loaded = nullptr;
        if (isShown())
        {
            Course course = referenceCourse;
            Chapter chapter = referenceChapter;
            loaded = co_await deps.loadSong(this, std::move(course), std::move(chapter), referenceDifficulty.level());
        }
        if (!self)
        {
            // The new run page has not been handed to anyone yet, so it must be deleted here;
            // deleting null does nothing.
            delete loaded;
            restoreMixer();
            co_return;
        }
        // If nothing was loaded, runScreenUsed stays true and the check before opening ends the
        // start. Otherwise the page takes over the new run, and its destructor deletes it if it is
        // never opened.
        if (loaded != nullptr)
        {
            runScreen = loaded;
            runScreenUsed = false;
        }
    }

    if (notes != nullptr)
    {
        ActivityTrackingHandler& tracking = notes->activityTrackingHandler();
        try
        {
            ConnectedSensors sensors = deps.sensors();
            // The earlier tracking has to end before a new one starts below; if that throws, no
            // run is opened.
            co_await tracking.endActivityTracking(nullptr, std::move(sensors), courses, std::nullopt, std::nullopt);
        }
        catch (const std::exception& error)
        {
            qWarning() << "Ending the practice tracking failed:" << error.what();
            endWithoutRun();
            co_return;
        }
        if (!self)
        {
            restoreMixer();
            co_return;
        }
        // A guided run is tracked from its first chosen loop, a free run as a whole song with the
        // note count taken in the constructor. A guided start without loops begins no tracking.
        if (guided && !chosen.empty())
            tracking.startLoopActivityTracking(nullptr, deps.sensors(), chosen.front());
        else if (!guided)
            tracking.startSongActivityTracking(TrackingPlayMode::practiceSong, referenceDifficulty.id, referenceNoteCount);
    }
    // Gives up when a guided start has no loops, the page has been left, the run page is missing,
    // or the only one at hand was already used because loading gave no new one.
    if ((guided && chosen.empty()) || !isShown() || !runScreen || runScreenUsed)
    {
        endWithoutRun();
        co_return;
    }

    PlayAlongModel& run = runScreen->playAlongModel();
    if (guided)
    {
        // The model gets the chosen loops, the number of all loops and the place of the first
        // chosen one among them. With loops A, B and C of which only A is completed, these are B
        // and C, 3 and index 1.
        run.setGuidedPractice(GuidedPracticeModel::createModel(chosen, customSelection, practiceOptions, int(all.size()),
            PracticeRules::firstChosenIndex(all, chosen)));
        run.setupLoop(true, courses != nullptr && courses->sheetMusicEnabled());
    }
    QWidget* context = pushContext();
    QPointer<QWidget> pushedFrom(context);
    PlayAlongScreen* opened = runScreen;
    loading = false;
    // Set before the push: from here on the destructor leaves the run alone, even if this page is
    // closed first, and the next start loads a new one.
    runScreenUsed = true;
    refresh();
    co_await deps.pushRun(context, opened);

    // After the run: the offer to keep the progress with an account, then the mixer as it was (also when the
    // page has gone meanwhile).
    if (self && pushedFrom && !deps.verifiedUser())
        co_await deps.offerAccount(pushedFrom);
    restoreMixer();
}
