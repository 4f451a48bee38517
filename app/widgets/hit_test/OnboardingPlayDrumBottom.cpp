/*
 * Builds a title, a text, two stick bars and a button once, then switches between the playing and
 * the learnt look by changing their contents and visibility. The words come from setState, so the
 * panel has none before its first call. Bar pictures are keyed by the path that barPicture makes:
 * preloadBars fills the map, cachedBar reads it, and setState keeps the paths it has shown.
 * Preloading is optional, because a path not in the map is loaded on the spot.
 */
#include "OnboardingPlayDrumBottom.h"

#include "models/classes/AssignmentStepPlacement.h"
#include "utils/LocalizationHelperStateless.h"
#include "utils/images/AssetPath.h"
#include "utils/styles/Theme.h"
#include "widgets/elements/TambrixButton.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

QLabel* label(Theme::TextRole role, const char* name, QWidget* parent)
{
    auto* view = new QLabel(parent);
    view->setObjectName(name);
    view->setFont(Theme::text(role).font());
    view->setStyleSheet(QStringLiteral("color: %1;").arg(Theme::text(role).color.name()));
    view->setAlignment(Qt::AlignHCenter);
    view->setWordWrap(true);
    return view;
}

// The bar and its title arrive without a parent. The layout makes them children of the column, and
// the row later takes the column, so all of them are deleted with the panel.
QWidget* barColumn(QLabel* bar, QLabel* title)
{
    auto* column = new QWidget;
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    bar->setFixedSize(120, 12);
    // The picture is stretched to the fixed 120 by 12, so a change of picture never moves the
    // layout.
    bar->setScaledContents(true);
    layout->addWidget(bar, 0, Qt::AlignHCenter);
    layout->addWidget(title, 0, Qt::AlignHCenter);
    return column;
}

} // namespace

OnboardingPlayDrumBottom::OnboardingPlayDrumBottom(std::function<void()> onNext, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("onboardingPlayDrumBottom"));
    setMaximumWidth(maximumWidth);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 12, 0, 24);
    column->setSpacing(12);
    titleLabel = label(Theme::TextRole::titleLarge, "playDrumTitle", this);
    textLabel = label(Theme::TextRole::bodyLarge, "playDrumText", this);
    column->addWidget(titleLabel);
    column->addWidget(textLabel);
    barRow = new QWidget(this);
    auto* row = new QHBoxLayout(barRow);
    row->setContentsMargins(0, 0, 0, 0);
    leftBar = new QLabel;
    leftBar->setObjectName("leftStickBar");
    rightBar = new QLabel;
    rightBar->setObjectName("rightStickBar");
    leftTitle = label(Theme::TextRole::bodyMedium, "leftStickTitle", nullptr);
    rightTitle = label(Theme::TextRole::bodyMedium, "rightStickTitle", nullptr);
    // Three equal stretches leave the same gap left of, between and right of the bars.
    row->addStretch(1);
    row->addWidget(barColumn(leftBar, leftTitle));
    row->addStretch(1);
    row->addWidget(barColumn(rightBar, rightTitle));
    row->addStretch(1);
    column->addWidget(barRow);
    next = new TambrixButton({ .style = TambrixButtonStyle::primary, .size = TambrixButtonSize::regular, .onPressed = std::move(onNext) }, this);
    next->setObjectName("playDrumNextButton");
    next->setMinimumWidth(200);
    column->addWidget(next, 0, Qt::AlignHCenter);
}

void OnboardingPlayDrumBottom::preloadBars()
{
    // Nine pictures for each side, 0 to lastBar. emplace keeps an entry that is already there, so
    // a repeated call leaves the map as it was.
    for (const bool left : { false, true })
        for (int filled = 0; filled <= lastBar; ++filled)
        {
            const QString path = barPicture(left, filled);
            pictures.emplace(path, QPixmap(AssetPath::resource(path)));
        }
}

QPixmap OnboardingPlayDrumBottom::cachedBar(const QString& path) const
{
    const auto found = pictures.find(path);
    // A picture loaded here is not added to the map, as the method is const.
    return found != pictures.end() ? found->second : QPixmap(AssetPath::resource(path));
}

// barPicture(true, 3) gives "assets/images/progress/progress-bar-left-3.png". The number is not
// clamped, so the caller keeps it within 0 to lastBar.
QString OnboardingPlayDrumBottom::barPicture(bool left, int filled)
{
    return QStringLiteral("assets/images/progress/progress-bar-") + (left ? QStringLiteral("left-") : QStringLiteral("right-"))
        + QString::number(filled) + QStringLiteral(".png");
}

void OnboardingPlayDrumBottom::setState(const State& state)
{
    // Looked up on each call, so a new language shows with the next state.
    const AppLocalizations& texts = LocalizationHelperStateless::localizations(this);
    const QString name = AssignmentStepPlacement::name(state.step);
    // Empty both when there is no drum under test and when the drum has no successor; either way
    // the learnt look gets the general praise and the button says Done.
    const std::optional<AssignmentStepType> following = state.step ? AssignmentStepPlacement::of(*state.step).next : std::nullopt;
    if (!state.learnt)
    {
        titleLabel->setText(texts.playTheDrumKitItem(name));
        textLabel->setText(texts.learnHowToPlay(name));
    }
    else
    {
        titleLabel->setText(texts.successTitle());
        textLabel->setText(following ? texts.learnedHowToPlayPart(name, AssignmentStepPlacement::name(following))
                                     : texts.learnedHowToPlay());
    }
    barRow->setVisible(!state.learnt);
    leftTitle->setText(texts.leftStickTitle());
    rightTitle->setText(texts.rightStickTitle());
    // Without a drum there is nothing to fill.
    leftShown = state.step ? barPicture(true, state.leftBar) : QString();
    rightShown = state.step ? barPicture(false, state.rightBar) : QString();
    // An empty path sets a null pixmap, which clears the picture of the state before.
    leftBar->setPixmap(leftShown.isEmpty() ? QPixmap() : cachedBar(leftShown));
    rightBar->setPixmap(rightShown.isEmpty() ? QPixmap() : cachedBar(rightShown));
    next->setVisible(state.learnt);
    next->setTitle(following ? texts.nextTitle() : texts.doneTitle());
}
