/*
 * Lets the user pick a preset from one box that shows makers first and then the models of the
 * chosen maker. Two values hold the whole state, expanded and manufacturer; the press handlers
 * change them and rebuild() redraws the box from them. Choosing a model calls the callback,
 * reports to analytics and closes the page, in that order.
 */
#include "ElectronicKitSearchScreen.h"

#include "models/classes/ElectronicKitPresetList.h"
#include "services/analytics/OnboardingAnalytics.h"
#include "services/database/AssignmentDatabaseService.h"
#include "utils/LocalizationRefresh.h"
#include "utils/navigation/Navigator.h"
#include "utils/styles/Theme.h"
#include "widgets/PageScaffold.h"
#include "widgets/onboarding/OnboardingImage.h"
#include "widgets/onboarding/OnboardingSheetWidget.h"
#include "widgets/onboarding/OnboardingTextColumn.h"
#include "widgets/onboarding/PresetListBox.h"

#include <QLoggingCategory>
#include <QVBoxLayout>

#include <exception>

namespace {

// A failed read is logged and gives an empty list, so the page still opens.
std::vector<DeviceName> storedPresets()
{
    try
    {
        return ElectronicKitPresetList::sorted(AssignmentDatabaseService::fetchPresetNames());
    }
    catch (const std::exception& error)
    {
        // The box stays empty.
        qWarning() << "Could not read the drum-module presets:" << error.what();
        return {};
    }
}

} // namespace

ElectronicKitSearchScreen::ElectronicKitSearchScreen(Chosen onChosen, QWidget* parent)
    : QWidget(parent), onChosen(std::move(onChosen))
{
    setObjectName("electronicKitSearchScreen");
    OnboardingAnalytics::searchEKitTapped();
    presetList = storedPresets();

    auto* column = new OnboardingTextColumn(nullptr);
    listBox = new PresetListBox;
    connect(listBox, &PresetListBox::headerPressed, this, [this] { headerPressed(); });
    connect(listBox, &PresetListBox::entryPressed, this, [this](const QString& entry) { entryPressed(entry); });
    // Index 1 puts the box directly after the column's first item.
    static_cast<QVBoxLayout*>(column->layout())->insertWidget(1, listBox);
    OnboardingSheetWidget::Options sheet;
    sheet.media = new OnboardingImage(QStringLiteral("assets/images/onboarding/onboarding-electronic-kit.png"),
        OnboardingImage::Fit::contain, Qt::AlignCenter);
    sheet.content = column;
    sheet.tallContent = true;
    frame = new OnboardingSheetWidget(sheet);
    PageScaffold::Options page;
    page.child = frame;
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new PageScaffold(std::move(page)));

    LocalizationRefresh::install(this, [this, column] {
        column->setTexts(localizations().findYourDrumModule());
        rebuild();
    });
}

QStringList ElectronicKitSearchScreen::shownEntries() const
{
    if (!expanded)
        return {};
    // The chosen maker decides the level: its models if there is one, otherwise the makers.
    return manufacturer ? ElectronicKitPresetList::devices(presetList, *manufacturer)
                        : ElectronicKitPresetList::manufacturers(presetList);
}

// From the collapsed box, a press lists the makers; choosing one lists its models. The next press
// returns to the makers and only the one after that collapses the box.
void ElectronicKitSearchScreen::headerPressed()
{
    // With a maker chosen the header goes back to the makers, still expanded.
    if (manufacturer)
        manufacturer.reset();
    else
        expanded = !expanded;
    rebuild();
}

void ElectronicKitSearchScreen::entryPressed(const QString& entry)
{
    // The same signal serves both levels: without a maker the entry is taken as the maker, with
    // one it is the model.
    if (!manufacturer)
    {
        manufacturer = entry;
        rebuild();
        return;
    }
    const DeviceName chosen { *manufacturer, entry, false };
    // Calling an empty std::function would throw, so a missing callback is skipped.
    if (onChosen)
        onChosen(chosen);
    OnboardingAnalytics::searchEKitChanged();
    // Closing comes last because the callback runs while this page is still open. Without a
    // navigator above the page, it simply stays.
    if (Navigator* navigator = Navigator::of(parentWidget()))
        navigator->popWithoutAsking();
}

void ElectronicKitSearchScreen::rebuild()
{
    if (!LocalizationRefresh::available(this))
        return;
    // A chosen maker takes precedence over expanded, which is still true after a maker has been
    // picked from the open list.
    const PresetListBox::Header header = manufacturer ? PresetListBox::Header::clear
        : expanded                                   ? PresetListBox::Header::expanded
                                                     : PresetListBox::Header::collapsed;
    listBox->show(manufacturer.value_or(localizations().selectYourDrumModule()), header, shownEntries());
}
