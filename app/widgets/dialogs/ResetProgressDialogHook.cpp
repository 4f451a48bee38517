#include "ResetProgressDialogHook.h"

#include "services/analytics/AnalyticsSink.h"
#include "utils/LocalizationHelperStateless.h"
#include "utils/navigation/Navigator.h"
#include "utils/navigation/TambrixNavigator.h"
#include "utils/styles/Theme.h"
#include "widgets/elements/TambrixButton.h"

#include <QLabel>
#include <QVBoxLayout>

#include <memory>

namespace {

ResetProgressDialogHook::Show& installed()
{
    static ResetProgressDialogHook::Show show;
    return show;
}

// The stand-in: the question, Reset and Cancel in a plain card.
QCoro::Task<> showPlaceholder(QWidget* context, ResetProgressDialogHook::Action reset)
{
    const AppLocalizations& texts = LocalizationHelperStateless::localizations(context);
    auto* card = new QWidget;
    card->setObjectName(QStringLiteral("resetProgressDialogPlaceholder"));
    card->setFixedWidth(335);
    card->setAutoFillBackground(true);
    QPalette palette = card->palette();
    palette.setColor(QPalette::Window, Qt::white);
    card->setPalette(palette);
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(16);
    auto* title = new QLabel(texts.resetScoreTitle(), card);
    title->setFont(Theme::text(Theme::TextRole::titleLarge).font());
    title->setAlignment(Qt::AlignCenter);
    auto* body = new QLabel(texts.resetScoreDescription(), card);
    body->setFont(Theme::text(Theme::TextRole::bodyMedium).font());
    body->setWordWrap(true);
    body->setAlignment(Qt::AlignCenter);
    column->addWidget(title);
    column->addWidget(body);

    auto confirmed = std::make_shared<bool>(false);
    const auto button = [card, confirmed](const QString& name, QString label, TambrixButtonStyle style, bool confirms) {
        TambrixButton::Options options;
        options.style = style;
        options.title = std::move(label);
        options.onPressed = [card, confirmed, confirms] {
            *confirmed = confirms;
            if (Navigator* navigator = Navigator::of(card))
                navigator->popWithoutAsking();
        };
        auto* widget = new TambrixButton(options, card);
        widget->setObjectName(name);
        return widget;
    };
    column->addWidget(button(QStringLiteral("reset"), texts.resetTitle(), TambrixButtonStyle::primaryGreen, true));
    column->addWidget(button(QStringLiteral("cancel"), texts.cancelTitle(), TambrixButtonStyle::secondary, false));

    co_await TambrixNavigator::showPopup(context, card);
    if (*confirmed)
    {
        AnalyticsSink::shared().logEvent(QStringLiteral("reset_score"), {});
        reset();
    }
}

} // namespace

QCoro::Task<> ResetProgressDialogHook::show(QWidget* context, Action reset)
{
    if (installed())
        co_await installed()(context, std::move(reset));
    else
        co_await showPlaceholder(context, std::move(reset));
}

void ResetProgressDialogHook::set(Show show) { installed() = std::move(show); }
