#pragma once

#include "models/enums/ElectronicKitHelpSource.h"
#include "utils/LocalizationHelperStateful.h"

#include <QWidget>

#include <functional>

class AppLocalizations;
class OnboardingHelpButton;
class OnboardingSheetWidget;
class OnboardingTextColumn;

// The frame of the electronic-kit wizard's steps: the step's picture above its title and text, the main
// button with an optional text button below it, the back arrow that closes the page and the help button.
// The steps differ in their picture, texts, help source and where their buttons lead; each is its own class.
class ElectronicKitStepScreen : public QWidget, public LocalizationHelperStateful
{
    Q_OBJECT

public:
    using Text = std::function<QString(const AppLocalizations&)>;
    struct Content
    {
        const char* name = "";
        const char* picture = "";
        Text title;
        Text body;
        Text mainTitle;
        // The text button below the main button, where the step has one.
        Text secondaryTitle;
        ElectronicKitHelpSource helpSource = ElectronicKitHelpSource::cable1;
    };

    virtual void mainPressed() = 0;
    virtual void secondaryPressed() {}
    // The back arrow: closes the page.
    void backPressed();

    OnboardingSheetWidget* sheet() const { return frame; }
    OnboardingTextColumn* column() const { return texts; }
    OnboardingHelpButton* helpButton() const { return help; }

protected:
    ElectronicKitStepScreen(Content content, QWidget* parent);

    void resizeEvent(QResizeEvent* event) override;

private:
    OnboardingSheetWidget* frame;
    OnboardingTextColumn* texts;
    OnboardingHelpButton* help;
};
