/*
 * Lays out a centred column of title, sentence, reward picture and Next button over a dark,
 * see-through gradient. Two separate choices are made from the inputs: whether new drum keys are
 * present decides between the keys and the drum head as picture, while getDescriptionText() picks
 * the sentence by its own order of precedence. The picture carries the hero tag of the chapter,
 * which ties it to its counterpart on the page it flies from.
 */
#include "EarnedAchievementScreen.h"

#include "services/api/CourseAddresses.h"
#include "utils/navigation/HeroController.h"
#include "utils/navigation/Navigator.h"
#include "utils/styles/Theme.h"
#include "widgets/courses/DrumHeadWidget.h"
#include "widgets/courses/DrumKeysWidget.h"
#include "widgets/elements/StyledText.h"
#include "widgets/elements/TambrixButton.h"

#include <QLinearGradient>
#include <QPainter>
#include <QVBoxLayout>

// The inputs are moved into the member first, since getDescriptionText() and heroTag() read them
// from there during construction.
EarnedAchievementScreen::EarnedAchievementScreen(Inputs given, QWidget* parent) : QWidget(parent), inputs(std::move(given))
{
    setObjectName(QStringLiteral("EarnedAchievementScreen"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(0);
    column->addStretch(1);

    const TextStyle& display = Theme::text(Theme::TextRole::displaySmall);
    auto* title = new StyledText(localizations().congratulations().toUpper(), display.withSize(display.size - 3).withColor(Qt::white), this);
    title->setAlignment(Qt::AlignHCenter);
    title->setWordWrap(true);
    column->addWidget(title, 0, Qt::AlignHCenter);
    column->addSpacing(24);

    description = new StyledText(getDescriptionText(), Theme::text(Theme::TextRole::titleLarge).withColor(Qt::white), this);
    description->setAlignment(Qt::AlignHCenter);
    description->setWordWrap(true);
    description->setFixedWidth(220);
    // The text wraps at 220, so its height is computed for just that width and fixed with it; the
    // column then can't squeeze lines away. A change to one of the two numbers needs the other
    // changed too.
    description->setFixedHeight(description->heightForWidth(220));
    column->addWidget(description, 0, Qt::AlignHCenter);
    column->addSpacing(8);

    // Rods of both levels count together: 4 basic and 3 moderate ones draw 7 on the drum head.
    const int chapterRods = inputs.chapter.earnedBasicTensionRods + inputs.chapter.earnedModerateTensionRods;
    // Presence decides, not the number: a value of 0 would still choose the keys.
    if (inputs.newDrumKeys)
    {
        DrumKeysWidget::Inputs keyInputs;
        // Already earned and new keys go in separately, so the widget can tell them apart.
        keyInputs.earned = inputs.courseKeys;
        keyInputs.newKeys = *inputs.newDrumKeys;
        keyInputs.keyWidth = 96;
        keyInputs.keyHeight = 152;
        keyInputs.alignment = DrumKeysWidget::Alignment::spaceEvenly;
        keys = new DrumKeysWidget(keyInputs, this);
        keys->setMaximumWidth(400);
        keys->setFixedHeight(152);
        // Every reward picture flies in from the drum head on the course path.
        HeroController::setTag(keys, heroTag());
        column->addSpacing(54);
        column->addWidget(keys);
        column->addSpacing(54);
    }
    else
    {
        DrumHeadWidget::Inputs headInputs;
        headInputs.width = 375;
        headInputs.height = 282;
        headInputs.rods = chapterRods;
        // Without new rods, as for the drum head reward, this is 0 and the rods above all count as
        // earned earlier.
        headInputs.newRods = inputs.newTensionRods.value_or(0);
        headInputs.imageUrl = CourseAddresses::chapterCoverArt(inputs.chapter);
        // The drum-head form always shows the art; the rod form once the chapter's drum head is earned.
        headInputs.showCoverArt = !inputs.newTensionRods || inputs.chapter.earnedDrumHead == 1;
        headInputs.locked = false;
        head = new DrumHeadWidget(headInputs, this);
        // The tag doubles as the object name: chapter index 2 gives "drum-head-2" for both.
        head->setObjectName(heroTag());
        HeroController::setTag(head, heroTag());
        column->addWidget(head, 0, Qt::AlignHCenter);
    }
    column->addSpacing(24);

    TambrixButton::Options next;
    next.style = TambrixButtonStyle::cancel;
    next.size = TambrixButtonSize::regular;
    next.title = localizations().nextTitle();
    next.onPressed = [this] {
        if (Navigator* navigator = Navigator::of(this))
            navigator->maybePop();
    };
    auto* button = new TambrixButton(next, this);
    button->setObjectName(QStringLiteral("nextButton"));
    // The button's own width includes a shadow margin on each side, so both are added to leave 250
    // for the visible part.
    button->setFixedWidth(250 + 2 * TambrixButton::shadowMargin);
    column->addWidget(button, 0, Qt::AlignHCenter);
    column->addStretch(1);
}

// The first input that is set wins: tutorial level, then rods, then keys, and with none of them
// the drum head. A tutorial run therefore names its level even if rods are given too.
QString EarnedAchievementScreen::getDescriptionText() const
{
    const AppLocalizations& texts = localizations();
    if (inputs.tutorialLevel)
    {
        switch (*inputs.tutorialLevel)
        {
        case ChapterLevel::basic: return texts.completedTutorialTitle(texts.basicDifficultyLevel());
        case ChapterLevel::moderate: return texts.completedTutorialTitle(texts.moderateDifficultyLevel());
        // Has no sentence of its own; it leaves the switch and gets the one that names the whole
        // getting-started course.
        case ChapterLevel::challenging: break;
        }
        return texts.completedTutorialTitle(texts.gettingStartedCourse());
    }
    // Exactly 1 takes the singular text, which needs no number; any other count, such as 3, is put
    // into the plural one.
    if (inputs.newTensionRods)
        return *inputs.newTensionRods == 1 ? texts.earnedTensionRodTitle() : texts.earnedTensionRodsTitle(*inputs.newTensionRods);
    if (inputs.newDrumKeys)
        return *inputs.newDrumKeys == 1 ? texts.earnedDrumKeyTitle() : texts.earnedDrumKeysTitle(*inputs.newDrumKeys);
    return texts.earnedDrumHeadTitle();
}

// Neither end of the gradient is opaque: alpha 216 of 255 is about 85 % at the top, 178 about 70 %
// at the bottom. The child widgets are painted afterwards and so lie on top of the shade.
void EarnedAchievementScreen::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QLinearGradient shade(0, 0, 0, height());
    shade.setColorAt(0, QColor(0, 0, 0, 216));
    shade.setColorAt(1, QColor(0x54, 0x54, 0x54, 178));
    painter.fillRect(rect(), shade);
}
