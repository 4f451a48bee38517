// The pages the settings hub opens by default.
#include "Korvanta2BatteryScreen.h"
#include "Korvanta2ConfigScreen.h"
#include "Korvanta2FootScreen.h"
#include "Korvanta2HapticsScreen.h"

// The builder is a static made on the first call and handed out by reference, so one assigned
// through it stays in force for later choices.
Korvanta2ConfigScreen::PageBuilder& Korvanta2ConfigScreen::pageBuilder()
{
    static PageBuilder builder = [](ConfigScreenType type, std::vector<LottieLoader::Composition> animations) -> QWidget* {
        LottieLoader::Composition first = animations.empty() ? nullptr : animations.front();
        switch (type)
        {
        case ConfigScreenType::foot: return new Korvanta2FootScreen(std::move(animations));
        case ConfigScreenType::haptics: return new Korvanta2HapticsScreen(std::move(first));
        case ConfigScreenType::battery: break;
        }
        // Serves the battery choice and gives the lambda a page on every path out of the switch.
        return new Korvanta2BatteryScreen(std::move(first));
    };
    return builder;
}
