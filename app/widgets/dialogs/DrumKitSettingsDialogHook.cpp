#include "DrumKitSettingsDialogHook.h"

#include "utils/LocalizationHelperStateless.h"
#include "utils/navigation/Navigator.h"
#include "utils/navigation/TambrixNavigator.h"
#include "utils/styles/Theme.h"
#include "widgets/elements/TambrixButton.h"

#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

namespace {

DrumKitSettingsDialogHook::Show& installed()
{
    static DrumKitSettingsDialogHook::Show show;
    return show;
}

// The stand-in: the question and its two answers in a plain card.
QCoro::Task<> showPlaceholder(QWidget* context, DrumKitSettingsDialogHook::Action applyToAll,
    DrumKitSettingsDialogHook::Action onlyThisKit)
{
    const AppLocalizations& texts = LocalizationHelperStateless::localizations(context);
    auto* card = new QWidget;
    card->setObjectName(QStringLiteral("drumKitSettingsDialogPlaceholder"));
    card->setFixedWidth(335);
    card->setAutoFillBackground(true);
    QPalette palette = card->palette();
    palette.setColor(QPalette::Window, Qt::white);
    card->setPalette(palette);
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(16);
    auto* title = new QLabel(texts.applyChangesButton(), card);
    title->setFont(Theme::text(Theme::TextRole::titleLarge).font());
    title->setAlignment(Qt::AlignCenter);
    auto* body = new QLabel(texts.applyChangesBody(), card);
    body->setFont(Theme::text(Theme::TextRole::bodyMedium).font());
    body->setWordWrap(true);
    body->setAlignment(Qt::AlignCenter);
    column->addWidget(title);
    column->addWidget(body);

    // The chosen action runs once the card has closed.
    auto chosen = std::make_shared<DrumKitSettingsDialogHook::Action>();
    const auto answer = [card, chosen](const QString& name, QString title, TambrixButtonStyle style,
                            DrumKitSettingsDialogHook::Action action) {
        TambrixButton::Options options;
        options.style = style;
        options.title = std::move(title);
        options.onPressed = [card, chosen, action = std::move(action)] {
            *chosen = action;
            if (Navigator* navigator = Navigator::of(card))
                navigator->popWithoutAsking();
        };
        auto* button = new TambrixButton(options, card);
        button->setObjectName(name);
        return button;
    };
    column->addWidget(answer(QStringLiteral("applyToAll"), texts.applyToAllTitle(), TambrixButtonStyle::primary,
        std::move(applyToAll)));
    column->addWidget(answer(QStringLiteral("onlyThisKit"), texts.onlyThisKitTitle(), TambrixButtonStyle::secondary,
        std::move(onlyThisKit)));

    co_await TambrixNavigator::showPopup(context, card);
    if (*chosen)
        (*chosen)();
}

} // namespace

QCoro::Task<> DrumKitSettingsDialogHook::show(QWidget* context, Action applyToAll, Action onlyThisKit)
{
    if (installed())
        co_await installed()(context, std::move(applyToAll), std::move(onlyThisKit));
    else
        co_await showPlaceholder(context, std::move(applyToAll), std::move(onlyThisKit));
}

QCoro::Task<DrumKitSettingsDialogHook::Answer> DrumKitSettingsDialogHook::ask(QWidget* context)
{
    auto answer = std::make_shared<Answer>(Answer::none);
    co_await show(
        context, [answer] { *answer = Answer::applyToAll; }, [answer] { *answer = Answer::onlyThisKit; });
    co_return *answer;
}

void DrumKitSettingsDialogHook::set(Show show) { installed() = std::move(show); }
