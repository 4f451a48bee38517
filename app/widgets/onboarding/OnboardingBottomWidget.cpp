/*
 * Stacks the two buttons in a column whose margins depend on pinning and on the window's width.
 * The options stay stored as the current state: the setters write to them, and the press handlers
 * look their action up there at the moment of the press.
 */
#include "OnboardingBottomWidget.h"

#include "OnboardingLayout.h"
#include "utils/styles/Theme.h"
#include "widgets/elements/TambrixButton.h"

#include <QEvent>
#include <QPushButton>
#include <QVBoxLayout>

OnboardingBottomWidget::OnboardingBottomWidget(Options given, QWidget* parent)
    : QWidget(parent), options(std::move(given))
{
    setObjectName("onboardingBottom");
    auto* column = new QVBoxLayout(this);
    column->setSpacing(0);

    TambrixButton::Options mainOptions;
    mainOptions.style = TambrixButtonStyle::primary;
    mainOptions.size = TambrixButtonSize::regular;
    mainOptions.title = options.mainTitle;
    mainOptions.isEnabled = options.mainEnabled;
    mainOptions.onPressed = [this] {
        if (options.onMainPressed)
            options.onMainPressed();
    };
    main = new TambrixButton(mainOptions, this);
    main->setObjectName("onboardingMainButton");
    column->addWidget(main);

    secondary = new QPushButton(this);
    secondary->setObjectName("onboardingSecondaryButton");
    secondary->setFlat(true);
    secondary->setCursor(Qt::PointingHandCursor);
    secondary->setFont(Theme::text(Theme::TextRole::titleSmall).font());
    secondary->setStyleSheet(QStringLiteral("QPushButton { border: none; padding: 12px; color: %1; }")
                                 .arg(Theme::text(Theme::TextRole::titleSmall).color.name()));
    // Connected once; since the action is read on each click, setSecondary() can swap it without
    // reconnecting.
    connect(secondary, &QPushButton::clicked, this, [this] {
        if (options.onSecondaryPressed)
            options.onSecondaryPressed();
    });
    column->addWidget(secondary);
    // Both arguments are passed by value, so the setter moves from copies and not from the fields
    // it is writing.
    setSecondary(options.secondaryTitle, options.onSecondaryPressed);
    applyGap();
}

void OnboardingBottomWidget::setMainTitle(const QString& title)
{
    options.mainTitle = title;
    main->setTitle(title);
}

void OnboardingBottomWidget::setSecondary(std::optional<QString> title, std::function<void()> action)
{
    options.secondaryTitle = std::move(title);
    options.onSecondaryPressed = std::move(action);
    // Without a title the button stays in the column with an empty text, so it is not hidden.
    secondary->setText(options.secondaryTitle.value_or(QString()));
    secondary->setEnabled(static_cast<bool>(options.onSecondaryPressed));
}

// A bar without a parent is its own window, so the value worked out in the constructor can change
// once it is placed.
int OnboardingBottomWidget::bottomGap() const { return OnboardingLayout::isCompact(this) ? compactGap : gap; }

bool OnboardingBottomWidget::event(QEvent* event)
{
    // The compact gap follows the window, which is known once the bar is placed in it.
    if (event->type() == QEvent::ParentChange || event->type() == QEvent::Show || event->type() == QEvent::Resize)
        applyGap();
    return QWidget::event(event);
}

void OnboardingBottomWidget::applyGap()
{
    const int side = options.pinnedToBottom ? sideMargin : 0;
    const QMargins wanted(side, 0, side, bottomGap());
    // This runs on every resize, so equal margins are left alone. Pinned in a window 375 points
    // wide they are 20, 0, 20, 18; at 376 the last becomes 36.
    if (layout()->contentsMargins() != wanted)
        layout()->setContentsMargins(wanted);
}
