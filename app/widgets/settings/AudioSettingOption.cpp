/*
 * Shows one set-up's title and description as a rich-text label. The constructor sets the look and
 * hands refresh to LocalizationRefresh, and refresh alone writes the text, from the stored
 * preference and the current localizations.
 */
#include "AudioSettingOption.h"

#include "utils/LocalizationHelperStateless.h"
#include "utils/LocalizationRefresh.h"
#include "utils/styles/Theme.h"

#include <QTextDocument>

AudioSettingOption::AudioSettingOption(EKitPreference preference, QWidget* parent) : QLabel(parent), shown(preference)
{
    setObjectName(QStringLiteral("audioSettingOption%1").arg(int(preference) + 1));
    const TextStyle& style = Theme::text(Theme::TextRole::bodyLarge);
    setFont(style.font());
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, style.color);
    setPalette(colours);
    setWordWrap(true);
    setTextFormat(Qt::RichText);
    LocalizationRefresh::install(this, [this] { refresh(); });
}

void AudioSettingOption::refresh()
{
    const AppLocalizations& texts = LocalizationHelperStateless::localizations(this);
    const QString option = texts.optionTitle(int(shown) + 1) + QStringLiteral(": ");
    // Both parts are escaped before the bold tags go around the first, so a "<" or "&" in a
    // translation shows as itself.
    setText(QStringLiteral("<b>") + option.toHtmlEscaped() + QStringLiteral("</b>")
            + EKitPreferenceContent::description(shown, texts).toHtmlEscaped());
}

QString AudioSettingOption::plainText() const
{
    // The label's text still holds tags and entities; parsing it as a document removes both.
    QTextDocument document;
    document.setHtml(text());
    return document.toPlainText();
}
