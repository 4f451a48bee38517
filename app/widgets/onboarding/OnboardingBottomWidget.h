#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class QPushButton;
class TambrixButton;

// The bottom bar of every onboarding page: the main button, a text button below it (inactive without an
// action) and a gap. Pinned, it sits centred at the bottom of the layer it is given, 20 points from its sides;
// otherwise its owner places it.
class OnboardingBottomWidget : public QWidget
{
    Q_OBJECT

public:
    struct Options
    {
        QString mainTitle;
        std::function<void()> onMainPressed;
        bool mainEnabled = true;
        std::optional<QString> secondaryTitle;
        std::function<void()> onSecondaryPressed;
        bool pinnedToBottom = false;
    };

    static constexpr int sideMargin = 20;
    static constexpr int gap = 36;
    static constexpr int compactGap = 18;

    explicit OnboardingBottomWidget(Options options, QWidget* parent = nullptr);

    // New titles, after a change of language or device list.
    void setMainTitle(const QString& title);
    void setSecondary(std::optional<QString> title, std::function<void()> action);

    bool pinnedToBottom() const { return options.pinnedToBottom; }
    const QString& mainTitle() const { return options.mainTitle; }
    TambrixButton* mainButton() const { return main; }
    QPushButton* secondaryButton() const { return secondary; }
    // The gap below the text button for the window it is in.
    int bottomGap() const;

protected:
    bool event(QEvent* event) override;

private:
    void applyGap();

    Options options;
    TambrixButton* main;
    QPushButton* secondary;
};
