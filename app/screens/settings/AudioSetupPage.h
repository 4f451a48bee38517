#pragma once

#include "models/enums/EKitPreference.h"
#include "models/enums/utils/TopBarStyle.h"
#include "utils/LocalizationHelperStateful.h"

#include <QWidget>

#include <functional>
#include <optional>

class OnboardingBottomWidget;
class PageScaffold;
class QLabel;
class QVBoxLayout;
class TambrixButton;

// The frame the pages of a wired set-up share: titled "Option n", the set-up's picture at the top of a
// scrolling column, and one main button in the bottom bar.
class AudioSetupPage : public QWidget, public LocalizationHelperStateful
{
    Q_OBJECT
public:
    EKitPreference preference() const { return shown; }
    OnboardingBottomWidget* bottomBar() const { return bottom; }

protected:
    AudioSetupPage(EKitPreference preference, std::optional<TopBarStyle> leading, std::function<void()> onMain,
                   QWidget* parent);

    // The column below the picture, where the page adds its content.
    QVBoxLayout* column() const { return content; }
    QLabel* addHeading();
    QLabel* addText();
    // Sets the title and the main button's label; the page calls it from its own refresh.
    void refreshFrame(const QString& mainTitle);

private:
    EKitPreference shown;
    PageScaffold* page = nullptr;
    QVBoxLayout* content = nullptr;
    OnboardingBottomWidget* bottom = nullptr;
};
