#pragma once

#include "models/enums/PlayAlongMode.h"
#include "models/responses/ChapterProgressResponse.h"
#include "models/run/NoteHighwaySummary.h"
#include "utils/navigation/TambrixNavigator.h"

#include <QCoroTask>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

class AppLocalizations;
class CourseTarget;
class QLabel;
class QScrollArea;
class SettingsStore;
class SummaryDynamicConsistencyWidget;
class SummaryPanel;
class SummaryProgressWidget;
class SummarySectionWidget;
class SummaryTimingWidget;
class TambrixButton;
class TopScrubberWidget;
class Tween;

// The page after a finished performance run: the run's reward (tension rods, or the chapter's drum head at
// the challenging level), the grade bar filling up, whether the run passed, and a card of the progress,
// section, timing and dynamics panels. Its buttons play again or lead on; a guest is offered an account
// instead, and the section panel starts a practice run of one section.
class PlayAlongSummaryScreen : public QWidget
{
    Q_OBJECT
    // The entries the grade was computed from, read from outside the program (the end-to-end tests' probe).
    Q_PROPERTY(QStringList judgements READ judgements)
public:
    static inline const QString tutorialShownKey = QStringLiteral("summary_tutorial_shown");
    static constexpr int gradeDelayMs = 300;
    static constexpr int gradeMs = 1000;
    static constexpr int scrollDelayMs = 300;
    static constexpr int scrollMs = 300;
    static constexpr int columnWidth = 360;
    static constexpr int buttonWidth = 232;

    enum class Bubble
    {
        progress,
        songSection,
        timingAccuracy,
        dynamicConsistency,
    };

    // What the page reaches beyond its inputs; each member left empty takes the application's own piece.
    struct Services
    {
        // The new run's page, or none when it could not start (the user has seen why).
        std::function<QCoro::Task<QWidget*>(QWidget* context, PlayAlongMode, Course, Chapter, ChapterLevel,
            std::optional<Midi> section)>
            loadSong;
        std::function<QCoro::Task<>(QWidget* context, QWidget* page, PushOptions options)> push;
        // Opens the sign-up page as a modal page; completes when it has closed.
        std::function<QCoro::Task<>(QWidget* context)> createAccount;
        // Shows one tutorial bubble lifted `distance` points from the window's bottom; completes when dismissed.
        std::function<QCoro::Task<>(Bubble bubble, QWidget* context, int distance)> showBubble;
        std::function<void()> clearNoteHighway;
        // The selected kit's position in the kit list, and selecting the kit at a position again (not
        // waited for): a run started here selects its own kit, the user's comes back once it is left.
        std::function<int()> selectedKitPosition;
        std::function<void(int position)> restoreDrumKit;
        std::function<bool()> verifiedUser;
        std::function<CourseTarget*()> course;
        // Uploads the run and takes its rewards into the course model.
        std::function<QCoro::Task<>(const NoteHighwaySummary& summary)> calculateAchievements;
        // The level's progress points once the run is uploaded; none when they could not be fetched.
        std::function<QCoro::Task<std::optional<std::vector<ChapterProgressResponse>>>(const NoteHighwaySummary& summary)>
            fetchProgress;
        // The reward header of a challenging run: the flipping drum head, or the still grey one.
        std::function<QWidget*(const QString& coverArt, bool passed)> drumHead;
        // Closes the summary page.
        std::function<void(QWidget* page)> close;
        SettingsStore* settings = nullptr; // none: the process's store
    };

    // Tests put their services in place; an empty set restores the application's.
    static void setServices(Services services);
    PlayAlongSummaryScreen(NoteHighwaySummary summary, std::optional<std::vector<ChapterProgressResponse>> progress,
        QWidget* parent = nullptr);
    ~PlayAlongSummaryScreen() override;

    // A guest run: a free course without a verified user, as long as the page shows it so. Once the guest has
    // signed up or logged in from here and the run is uploaded, the page shows an account run.
    bool guestRun() const { return guest; }
    // Starts a new run of the same level: of the section (practice, over this page) or whole (in its place).
    QCoro::Task<> playSong(std::optional<Midi> section);
    // Brings the panel into view 300 ms later, if it is still shown.
    void scrollToItem(QWidget* panel);

    const NoteHighwaySummary& summary() const { return result; }
    bool loading() const { return loadingGuard; }
    double gradeValue() const;
    TopScrubberWidget* topScrubber() const { return gradeBar; }
    TambrixButton* primaryButton() const { return primary; }
    TambrixButton* secondaryButton() const { return secondary; }
    QWidget* rewardHeader() const { return reward; }
    SummaryProgressWidget* progressPanel() const { return progressWidget; }
    SummarySectionWidget* sectionPanel() const { return sectionWidget; }
    SummaryTimingWidget* timingPanel() const { return timingWidget; }
    SummaryDynamicConsistencyWidget* dynamicsPanel() const { return dynamicsWidget; }
    QScrollArea* cardScroll() const { return scroll; }
    QString resultText() const;
    // One line per scored entry, in judging order: its judgement, the expected note and its time (the played
    // note and "-" for a misplayed hit), the judged time and the dynamics ("-" when not measured), e.g.
    // "Perfect 38 4.500 4.512 1.000".
    QStringList judgements() const;
    // The bubble's lift for a panel: window height − the panel's top + 10 − the bottom inset.
    int bubbleDistance(QWidget* panel) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class Fade;

    void buildHeader(QWidget* column);
    void buildCard();
    void buildPanels();
    void buildButtons();
    void buttonActions();
    // The guest has an account now and the run is uploaded: the page shows the account run in place.
    void showAccountRun(std::optional<std::vector<ChapterProgressResponse>> points);
    void headerTexts(const AppLocalizations& texts);
    std::pair<QString, QString> buttonTitles(const AppLocalizations& texts) const;
    // After a change of language: the texts, the button titles and the panels again.
    void refreshTexts();
    SummaryPanel* panelOf(QWidget* panel) const;
    void layoutCard();
    void gradeTick();
    int scrollPositionShowing(QWidget* panel) const;
    QCoro::Task<> showTutorialBubbles();
    QCoro::Task<> signUp();
    void closeSummary();
    void songEnded();
    void setLoading(bool loading);
    QRect cardRect() const;

    NoteHighwaySummary result;
    std::optional<std::vector<ChapterProgressResponse>> progress;
    Services services;
    bool loadingGuard = false;
    // Shown as a guest's run: fixed when the page opens, cleared once the guest's run is uploaded.
    bool guest = false;
    // From the start of the account road until the run is uploaded: the run goes to the server once.
    bool signingIn = false;
    bool bubblesStarted = false;
    Tween* grade;
    Tween* scrolling;
    int scrollFrom = 0;
    QPointer<QWidget> scrollTarget;
    QWidget* column = nullptr;
    QWidget* reward = nullptr;
    TopScrubberWidget* gradeBar = nullptr;
    QLabel* songTitleLabel = nullptr;
    QLabel* descriptionLabel = nullptr;
    QWidget* saveBlock = nullptr;
    QLabel* passedLabel = nullptr;
    QLabel* saveLabel = nullptr;
    QString textsLanguage;
    bool reopeningPanels = false;
    QScrollArea* scroll = nullptr;
    QWidget* cardContent = nullptr;
    SummaryProgressWidget* progressWidget = nullptr;
    SummarySectionWidget* sectionWidget = nullptr;
    SummaryTimingWidget* timingWidget = nullptr;
    SummaryDynamicConsistencyWidget* dynamicsWidget = nullptr;
    // The panels as the scroll and the bubbles find them.
    QWidget* progressPanelKey = nullptr;
    QWidget* timingPanelKey = nullptr;
    QWidget* dynamicsPanelKey = nullptr;
    Fade* topFade = nullptr;
    Fade* bottomFade = nullptr;
    TambrixButton* primary = nullptr;
    TambrixButton* secondary = nullptr;
};
