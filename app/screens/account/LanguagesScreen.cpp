/*
 * Lets the user pick the interface language and then reloads the content in it. A choice arrives
 * from the picker as a translated name, is turned back into a language code and is written to the
 * language model; the page then awaits the reload behind a loading row. Changes of the model or of
 * the localization lead to refresh(), which rewrites the texts and builds a new picker. The names
 * offered and the names compared come from the same localized source, which is what lets a name
 * stand for a code.
 */
#include "LanguagesScreen.h"

#include "AccountRequests.h"
#include "LanguageResolution.h"
#include "LocalizationScope.h"
#include "SettingsHooks.h"
#include "SettingsRows.h"
#include "models/enums/FormValidationStateExtension.h"
#include "models/enums/LanguageContent.h"
#include "models/provider/LanguageModel.h"
#include "models/provider/SharedModels.h"
#include "models/provider/UserModel.h"
#include "utils/LocalizationRefresh.h"
#include "utils/styles/Theme.h"
#include "widgets/PageScaffold.h"
#include "widgets/TambrixToast.h"
#include "widgets/elements/TambrixProgressIndicator.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

LanguagesScreen::Models LanguagesScreen::sharedModels()
{
    return { SharedModels::find<LanguageModel>(), SharedModels::find<UserModel>() };
}

// The language model must exist, as it is dereferenced here and kept as a reference. The user
// model may be null; languageChosen() then treats the user as not verified.
LanguagesScreen::LanguagesScreen(Models models, QWidget* parent) : QWidget(parent), language(*models.language), user(models.user)
{
    setObjectName(QStringLiteral("languagesScreen"));
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(0);
    description = new QLabel(body);
    description->setFont(Theme::text(Theme::TextRole::bodyMedium).font());
    description->setTextFormat(Qt::PlainText);
    description->setWordWrap(true);
    column->addWidget(description);
    column->addSpacing(8);
    // An own layout holds the picker's place between the description and the loading row, so a
    // replacement lands in the same spot.
    pickerSlot = new QVBoxLayout;
    pickerSlot->setContentsMargins(0, 0, 0, 0);
    column->addLayout(pickerSlot);

    loadingRow = new QWidget(body);
    auto* loadingColumn = new QVBoxLayout(loadingRow);
    loadingColumn->setContentsMargins(0, 24, 0, 0);
    loadingColumn->setSpacing(8);
    loadingColumn->addWidget(new TambrixProgressIndicator(24, TambrixProgressIndicator::Brightness::light, std::nullopt, loadingRow), 0,
        Qt::AlignHCenter);
    loadingText = new QLabel(loadingRow);
    loadingText->setObjectName(QStringLiteral("loadingLanguage"));
    loadingText->setFont(Theme::text(Theme::TextRole::titleSmall).font());
    loadingText->setTextFormat(Qt::PlainText);
    loadingText->setAlignment(Qt::AlignCenter);
    loadingColumn->addWidget(loadingText);
    loadingRow->hide();
    column->addWidget(loadingRow);
    column->addStretch(1);

    PageScaffold::Options options;
    // Left empty here because the localized title is set by refresh().
    options.title = QString();
    options.backgroundColor = QColor(0xFFEFEFEF);
    options.child = body;
    page = new PageScaffold(options, this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(page);

    connect(&language, &LanguageModel::changed, this, &LanguagesScreen::refresh);
    LocalizationRefresh::install(this, [this] { refresh(); });
}

// The code comes from the localization scope around this page and not from the language model, so
// it tells what is on screen. Without a scope it is "en".
QString LanguagesScreen::shownLanguageCode() const
{
    const LocalizationScope* scope = LocalizationScope::of(this);
    return scope != nullptr ? LanguageResolution::languageCode(scope->locale()) : QStringLiteral("en");
}

QStringList LanguagesScreen::entries() const
{
    QStringList names;
    // The result of getLanguage() is dereferenced unchecked, so each code in pickerOrder has to be
    // one it knows. The names keep the order of that list.
    for (const QString& code : LanguageContent::pickerOrder)
        names << LanguageContent::name(*LanguageContent::getLanguage(code), localizations());
    return names;
}

// A shown code that getLanguage() does not know counts as English.
QString LanguagesScreen::currentEntry() const
{
    const std::optional<LanguageType> shown = LanguageContent::getLanguage(shownLanguageCode());
    return LanguageContent::name(shown.value_or(LanguageType::english), localizations());
}

// Also makes the first picker, since the constructor leaves the slot empty. It can run at any
// time, including during a reload, and does not touch the loading state.
void LanguagesScreen::refresh()
{
    // Without localizations there is no text to set, so the page stays as it is until a later
    // call.
    if (!LocalizationRefresh::available(this))
        return;
    page->setTitle(localizations().languagesTitle());
    description->setText(localizations().languagesDescription());
    loadingText->setText(localizations().loadingLanguage(currentEntry()));
    // The picker is made again so that it lists the names in the shown language; the old one may be the
    // sender of the choice that led here, so it goes on the next turn.
    if (pickerWidget != nullptr)
    {
        // Hidden at once, because the deletion is delayed and the old picker would otherwise show
        // beside the new one until then.
        pickerWidget->hide();
        pickerWidget->deleteLater();
    }
    // The returned task is dropped: QCoro starts a task at once and lets it run on without an
    // owner.
    pickerWidget = SettingsHooks::shared().makePicker(entries(), currentEntry(), [this](QString name) {
        languageChosen(std::move(name));
    });
    pickerSlot->addWidget(pickerWidget);
}

void LanguagesScreen::setBusy(bool busy)
{
    loading = busy;
    loadingRow->setVisible(busy);
    // The leading item goes away during the reload, so the page offers no way back through it. The
    // page may have no such item, hence the test.
    if (QAbstractButton* back = page->leadingItem())
        back->setVisible(!busy);
}

QCoro::Task<> LanguagesScreen::languageChosen(QString name)
{
    const std::optional<QString> previous = language.languageCode();
    // Choosing the stored language again does nothing. With no stored language the choice always
    // goes on, even for English, and is logged as coming from "en".
    if (previous && LanguageContent::name(*LanguageContent::getLanguage(*previous), localizations()) == name)
        co_return;
    // Looks the name up in the same list and with the same localizations that entries() uses; the
    // first match wins. It has to happen before the locale is updated, because the names may read
    // differently afterwards. A name without a match changes nothing.
    std::optional<QString> chosenCode;
    for (const QString& code : LanguageContent::pickerOrder)
        if (LanguageContent::name(*LanguageContent::getLanguage(code), localizations()) == name)
        {
            chosenCode = code;
            break;
        }
    if (!chosenCode)
        co_return;
    QPointer<QWidget> self(this);
    setBusy(true);
    // The interface and the request header follow the model at once, before the reload starts.
    language.updateLocale(LanguageModel::supportedLocale(*chosenCode));
    // The earlier code was copied before the model was updated, so the event still reports the old
    // language. Going from a stored "en" to a code "xx", for example, gives from "en" and to "xx".
    AccountRequests::logEvent(QStringLiteral("update_language_tapped"),
        { { QStringLiteral("from"), previous.value_or(QStringLiteral("en")) }, { QStringLiteral("to"), *chosenCode } });
    // Settled before the wait, so the whole reload works with one answer.
    const bool verified = user != nullptr && SettingsRows::isVerified(user->user());
    // The reload replaces the stored content only once all of it has arrived: a failure keeps the user and
    // the courses that were there, and says why the content is still in the earlier language.
    std::optional<QString> failure;
    QString failureImage;
    try
    {
        co_await SettingsHooks::shared().reloadContent(verified);
    }
    catch (const std::exception& error)
    {
        qWarning("The content was not reloaded: %s", error.what());
        failure = FormValidationStateExtension::failureMessage(error, localizations());
        failureImage = TambrixToast::imageFor(error);
    }
    if (self.isNull())
        co_return;
    setBusy(false);
    // Shown after the loading row has gone. The new language stays in place even when the reload
    // failed, as nothing here sets the model back.
    if (failure)
        TambrixToast::showToastWithImage(this, *failure, failureImage);
}
