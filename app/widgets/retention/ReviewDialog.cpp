/*
 * Renders the review state machine: a back row, a scrolling content area rebuilt for each screen,
 * and a bottom bar. Input goes to the machine, whose changed signal leads to stateChanged, which
 * decides between rebuilding the content and only updating it, and then refreshes the bar. The
 * machine keeps the choice and the typed texts, so the content can be thrown away and built again
 * at any time, also when the language changes. Closing or destroying the dialog dismisses the
 * machine first.
 */
#include "ReviewDialog.h"

#include "PromptParts.h"
#include "PromptTextBox.h"
#include "RoundedMovieView.h"
#include "SurveyRadioOption.h"
#include "utils/LocalizationHelperStateless.h"
#include "utils/LocalizationRefresh.h"
#include "utils/navigation/Navigator.h"
#include "utils/styles/Theme.h"
#include "widgets/elements/TambrixButton.h"
#include "widgets/elements/TambrixProgressIndicator.h"
#include "widgets/onboarding/OnboardingBackButton.h"
#include "widgets/onboarding/OnboardingBottomWidget.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

using PromptParts::textLabel;

namespace {

const QColor starGreen(1, 135, 95);

// The stars drawn 230 × 37 in the review colour.
QPixmap tintedStars()
{
    const QImage source(QStringLiteral(":/assets/images/general/2.0x/review-stars.png"));
    // Twice 230 × 37, to match the pixel ratio of 2 set below.
    QImage tinted(QSize(460, 74), QImage::Format_ARGB32_Premultiplied);
    // A new image holds undefined pixels, which would show through around the stars.
    tinted.fill(Qt::transparent);
    QPainter painter(&tinted);
    painter.drawImage(tinted.rect(), source);
    // SourceIn keeps the alpha of what is already drawn and replaces its colour, so the fill tints
    // the stars and leaves the surroundings clear.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(tinted.rect(), starGreen);
    // Painting has to end before the image is converted.
    painter.end();
    QPixmap pixmap = QPixmap::fromImage(tinted);
    pixmap.setDevicePixelRatio(2);
    return pixmap;
}

} // namespace

ReviewDialog::ReviewDialog(ReviewController::Services services, QWidget* parent)
    : QWidget(parent), machine(new ReviewController(std::move(services), this))
{
    setObjectName(QStringLiteral("reviewDialog"));
    // Lets the dialog itself hold the keyboard focus, so Escape arrives even when no field is
    // focused.
    setFocusPolicy(Qt::StrongFocus);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 0, 16, 0);
    column->setSpacing(0);
    backRow = new QWidget(this);
    backRow->setFixedHeight(48);
    back = new OnboardingBackButton(backRow);
    // Placed by hand, as the row has no layout; the negative offset moves the button into the
    // column's 16-point margin, where the row clips what sticks out.
    back->move(-10, 2);
    connect(back, &QAbstractButton::clicked, machine, &ReviewController::back);
    column->addWidget(backRow);
    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    content = new QWidget;
    // A click beside the fields takes the keyboard focus from them.
    content->setFocusPolicy(Qt::ClickFocus);
    contentLayout = new QVBoxLayout(content);
    contentLayout->setContentsMargins(0, 0, 0, 0);
    contentLayout->setSpacing(0);
    scroll->setWidget(content);
    column->addWidget(scroll, 1);

    OnboardingBottomWidget::Options bar;
    bar.onMainPressed = [this] { machine->mainPressed(this); };
    bottom = new OnboardingBottomWidget(bar, this);
    column->addWidget(bottom);

    connect(machine, &ReviewController::changed, this, &ReviewDialog::stateChanged);
    connect(machine, &ReviewController::closeRequested, this, &ReviewDialog::close);
    // Installed last, because the callback fills the content layout and the bottom bar. The
    // content is built anew in full, since its labels take their texts only when created.
    LocalizationRefresh::install(this, [this] {
        buildContent();
        refreshBottom();
    });
}

// The machine is a child and still alive here, as children are deleted after this body. Dismissing
// it stops a store page or feedback request that is still pending from moving it on.
ReviewDialog::~ReviewDialog() { machine->dismiss(); }

// Typing changes neither screen nor response, so a keystroke ends up in refreshBottom alone, which
// is what enables the submit button with the first character.
void ReviewDialog::stateChanged()
{
    // The texts are typed into fields that must keep their focus: only a new screen is built anew.
    if (!built || machine->state() != shownState || machine->response() != shownResponse)
    {
        // On the intro screen the options are updated in place: the change comes from the callback
        // of one of them, and rebuilding would delete that option while its callback is still
        // running.
        if (machine->state() != ReviewScreenState::intro || !built)
            buildContent();
        else
            for (SurveyRadioOption* option : options)
                option->setSelected(machine->response() && option->property("response").toInt() == int(*machine->response()));
        shownResponse = machine->response();
    }
    refreshBottom();
}

// Clears the content and builds the machine's current screen. Without translations it returns
// before touching anything, and built stays as it was, so a later change can still trigger the
// first build.
void ReviewDialog::buildContent()
{
    if (!LocalizationRefresh::available(this))
        return;
    const AppLocalizations& texts = LocalizationHelperStateless::localizations(this);
    while (QLayoutItem* item = contentLayout->takeAt(0))
    {
        // Gaps and stretches are items without a widget, for which this deletes null and does
        // nothing.
        delete item->widget();
        delete item;
    }
    // The options and both fields were deleted with the layout's widgets, so the pointers to them
    // are dropped before anything can use them.
    options.clear();
    issue = nullptr;
    improvements = nullptr;
    built = true;
    // Records what is on screen, for stateChanged to compare with the next change.
    shownState = machine->state();
    shownResponse = machine->response();
    // Shown only on the one screen where the machine's back does something.
    backRow->setVisible(shownState == ReviewScreenState::feedback);
    // False also without a response, but the review screen is reached only after a choice, so
    // there it means a negative one.
    const bool positive = machine->response() == ReviewResponse::positive;
    const Qt::Alignment start = Qt::AlignLeft | Qt::AlignVCenter;
    const TextStyle displaySmall = Theme::text(Theme::TextRole::displaySmall).lighter();
    const TextStyle body = Theme::text(Theme::TextRole::bodyMedium);
    const auto gap = [this](int points) { contentLayout->addSpacing(points); };
    const auto add = [this](QWidget* widget) { contentLayout->addWidget(widget); };

    switch (shownState)
    {
    case ReviewScreenState::intro:
        gap(48);
        add(textLabel(texts.reviewIntroTitle(), displaySmall, Qt::AlignCenter, content));
        gap(24);
        add(textLabel(texts.reviewIntroBody(), body, Qt::AlignCenter, content));
        gap(32);
        for (const auto& [response, label] : { std::pair { ReviewResponse::positive, texts.reviewLovingIt() },
                 std::pair { ReviewResponse::negative, texts.reviewHaveFeedback() } })
        {
            // The response is captured by an initialiser because C++17 does not allow a lambda to
            // capture a structured binding directly.
            auto* option = new SurveyRadioOption(label, machine->response() == response,
                [this, response = response] { machine->choose(response); }, content);
            // Read back in stateChanged to find which option matches the machine's response.
            option->setProperty("response", int(response));
            options.push_back(option);
            add(option);
        }
        contentLayout->addStretch(1);
        break;
    case ReviewScreenState::review:
        gap(48);
        if (positive)
        {
            add(textLabel(texts.reviewThanksTitle(), displaySmall, Qt::AlignCenter, content));
            gap(24);
            add(textLabel(texts.reviewThanksBody(), body, Qt::AlignCenter, content));
            gap(48);
            auto* stars = new QLabel(content);
            stars->setObjectName(QStringLiteral("reviewStars"));
            stars->setPixmap(tintedStars());
            stars->setAlignment(Qt::AlignCenter);
            add(stars);
            contentLayout->addStretch(1);
        }
        else
        {
            add(textLabel(texts.reviewSorryTitle(), Theme::text(Theme::TextRole::titleLarge), start, content));
            gap(16);
            add(textLabel(texts.reviewSorryBody(), body, start, content));
            auto* cartoon = new RoundedMovieView(QStringLiteral(":/assets/images/general/talvor-smash.gif"), 20, content);
            cartoon->setObjectName(QStringLiteral("reviewCartoon"));
            // The stretch gives the cartoon all the height left below the texts.
            contentLayout->addWidget(cartoon, 1);
        }
        break;
    case ReviewScreenState::feedback:
    {
        add(textLabel(texts.reviewHelpTitle(), Theme::text(Theme::TextRole::titleLarge), start, content));
        gap(16);
        add(textLabel(texts.reviewHelpBody(), body, start, content));
        gap(32);
        add(textLabel(texts.reviewDescribeIssue(), Theme::text(Theme::TextRole::titleSmall), start, content));
        gap(16);
        issue = new PromptTextBox({}, content);
        issue->setObjectName(QStringLiteral("issueField"));
        // Restores what was typed before going back or before a change of language. It is set
        // before the connection is made and is not announced as typed, so it does not return to
        // the machine as an edit.
        issue->setText(machine->issueText());
        connect(issue, &PromptTextBox::textEdited, machine, &ReviewController::setIssueText);
        add(issue);
        gap(32);
        add(textLabel(texts.reviewHowImprove(), Theme::text(Theme::TextRole::titleSmall), start, content));
        gap(16);
        improvements = new PromptTextBox({}, content);
        improvements->setObjectName(QStringLiteral("improvementsField"));
        improvements->setText(machine->improvementsText());
        connect(improvements, &PromptTextBox::textEdited, machine, &ReviewController::setImprovementsText);
        add(improvements);
        gap(16);
        contentLayout->addStretch(1);
        break;
    }
    case ReviewScreenState::loading:
    {
        // Equal stretches above and below centre the spinner and its text vertically.
        contentLayout->addStretch(1);
        auto* spinner = new TambrixProgressIndicator(26, TambrixProgressIndicator::Brightness::light, Qt::black, content);
        contentLayout->addWidget(spinner, 0, Qt::AlignHCenter);
        gap(12);
        add(textLabel(texts.feedbackLoading(), Theme::text(Theme::TextRole::titleMedium), Qt::AlignCenter, content));
        contentLayout->addStretch(1);
        break;
    }
    case ReviewScreenState::finished:
    {
        contentLayout->addStretch(1);
        auto* emoji = textLabel(QStringLiteral("🙏"), Theme::text(Theme::TextRole::bodyMedium).withSize(128), Qt::AlignCenter, content);
        add(emoji);
        const TextStyle thanks = Theme::text(Theme::TextRole::displayMedium).lighter();
        add(textLabel(texts.feedbackThanksTitle(), thanks.withSize(thanks.size + 8).withColor(Theme::accentBlue), Qt::AlignCenter, content));
        gap(24);
        add(textLabel(texts.reviewFinishedBody(), Theme::text(Theme::TextRole::titleMedium), Qt::AlignCenter, content));
        contentLayout->addStretch(1);
        break;
    }
    }
}

// Derives the bar from the machine's live state, so it is right after a keystroke as well as after
// a new screen. While loading, the bar is hidden and its title left empty.
void ReviewDialog::refreshBottom()
{
    if (!LocalizationRefresh::available(this))
        return;
    const AppLocalizations& texts = LocalizationHelperStateless::localizations(this);
    const ReviewScreenState state = machine->state();
    bottom->setVisible(state != ReviewScreenState::loading);
    const bool positive = machine->response() == ReviewResponse::positive;
    QString main;
    switch (state)
    {
    case ReviewScreenState::intro: main = texts.continueButton(); break;
    case ReviewScreenState::review: main = positive ? texts.leaveReviewTitle() : texts.sendFeedbackTitle(); break;
    case ReviewScreenState::feedback: main = texts.submitFeedbackTitle(); break;
    case ReviewScreenState::loading: break;
    case ReviewScreenState::finished: main = texts.doneTitle(); break;
    }
    bottom->setMainTitle(main);
    bottom->mainButton()->setButtonEnabled(machine->mainEnabled());
    // The second button exists only where noThanks acts; elsewhere it is removed, so none is left
    // over from the screen before.
    if (machine->hasNoThanks())
        bottom->setSecondary(texts.noThanksTitle(), [this] { machine->noThanks(); });
    else
        bottom->setSecondary(std::nullopt, {});
}

// Covers the scrolling content only, not the titles in the bottom bar.
QStringList ReviewDialog::shownTexts() const { return PromptParts::shownTexts(content); }

void ReviewDialog::keyPressEvent(QKeyEvent* event)
{
    // A back request never closes the prompt: on the feedback screen it goes back a step.
    if (event->key() == Qt::Key_Escape)
    {
        // Accepted on every screen, so the key does not travel on to a parent widget that could
        // act on it.
        event->accept();
        machine->back();
        return;
    }
    QWidget::keyPressEvent(event);
}

void ReviewDialog::close()
{
    // Dismissed before the dialog is popped, so an answer arriving in between changes nothing.
    // Without a navigator the dialog stays, but the machine is dismissed all the same.
    machine->dismiss();
    if (Navigator* navigator = Navigator::of(this))
        navigator->popWithoutAsking();
}
