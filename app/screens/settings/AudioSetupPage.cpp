/*
 * Builds a settings page from a picture, a scrolling column and a bottom bar, with the title and
 * the button label left blank at first. A derived page adds its labels to the column, then calls
 * refreshFrame from its own refresh to fill in the frame's texts. The preference given at
 * construction picks the picture and later the number in the title.
 */
#include "AudioSetupPage.h"

#include "utils/styles/Theme.h"
#include "widgets/settings/TransparentScrollArea.h"
#include "widgets/PageScaffold.h"
#include "widgets/dialogs/PopupColumn.h"
#include "widgets/onboarding/OnboardingBottomWidget.h"
#include "widgets/settings/AudioSettingImage.h"

#include <QLabel>
#include <QVBoxLayout>

AudioSetupPage::AudioSetupPage(EKitPreference preference, std::optional<TopBarStyle> leading, std::function<void()> onMain,
                               QWidget* parent)
    : QWidget(parent), shown(preference)
{
    auto* body = new QWidget;
    content = new QVBoxLayout(body);
    content->setContentsMargins(16, 16, 16, 16);
    content->setSpacing(12);
    content->addWidget(new AudioSettingImage(EKitPreferenceContent::key(preference), {}, false, false, body));
    content->addSpacing(8);

    auto* scroll = new TransparentScrollArea(body);

    auto* frame = new QWidget;
    auto* frameColumn = new QVBoxLayout(frame);
    frameColumn->setContentsMargins(0, 0, 0, 0);
    frameColumn->setSpacing(0);
    // The stretch gives the spare height to the scroll area, so the bar added after it stays below
    // the content and does not scroll with it.
    frameColumn->addWidget(scroll, 1);
    bottom = new OnboardingBottomWidget({ .mainTitle = QString(), .onMainPressed = std::move(onMain), .mainEnabled = true, .secondaryTitle = std::nullopt, .onSecondaryPressed = {}, .pinnedToBottom = false }, frame);
    frameColumn->addWidget(bottom);

    PageScaffold::Options options;
    options.title = QString();
    options.leadingStyle = leading;
    options.backgroundColor = QColor(0xFFEFEFEF);
    options.child = frame;
    page = new PageScaffold(options, this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(page);
}

// Appends a blank label at the end of the column, so the order of calls is the order on the page.
// The caller keeps the pointer to set the text when the language is known.
QLabel* AudioSetupPage::addHeading()
{
    QLabel* label = PopupColumn::styledLabel(QString(), Theme::TextRole::titleMedium, content->parentWidget());
    label->setWordWrap(true);
    content->addWidget(label);
    return label;
}

QLabel* AudioSetupPage::addText()
{
    QLabel* label = PopupColumn::styledLabel(QString(), Theme::TextRole::bodyLarge, content->parentWidget());
    label->setWordWrap(true);
    content->addWidget(label);
    return label;
}

void AudioSetupPage::refreshFrame(const QString& mainTitle)
{
    // Enum values are shown one higher: value 0 gives option 1, value 1 gives option 2.
    page->setTitle(localizations().optionTitle(int(shown) + 1));
    bottom->setMainTitle(mainTitle);
}
