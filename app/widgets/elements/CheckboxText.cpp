/*
 * Composes a sentence with two inline links as rich text and turns a click on either link into its
 * callback. The setters store their value and call rebuild, which writes the whole markup again
 * because the colour is part of it. plainText joins the same pieces without markup, so its order
 * and spaces must stay in step with rebuild.
 */
#include "CheckboxText.h"

#include "utils/styles/Theme.h"

CheckboxText::CheckboxText(Texts texts, std::function<void()> openTermsOfUse, std::function<void()> openPrivacyPolicy,
                           QWidget* parent)
    : QLabel(parent), texts(std::move(texts)), openTermsOfUse(std::move(openTermsOfUse)),
      openPrivacyPolicy(std::move(openPrivacyPolicy))
{
    setWordWrap(true);
    setTextFormat(Qt::RichText);
    setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    // The link targets are plain words, not addresses, so they have to arrive through
    // linkActivated.
    setOpenExternalLinks(false);
    setFont(Theme::text(Theme::TextRole::bodyMedium).font());
    // Here this-> is needed: the bare names would mean the constructor's parameters, which have
    // been moved from. An empty callback is skipped.
    connect(this, &QLabel::linkActivated, this, [this](const QString& which) {
        if (which == QLatin1String("terms") && this->openTermsOfUse)
            this->openTermsOfUse();
        else if (which == QLatin1String("privacy") && this->openPrivacyPolicy)
            this->openPrivacyPolicy();
    });
    rebuild();
}

void CheckboxText::setError(bool value)
{
    error = value;
    rebuild();
}

void CheckboxText::setTexts(Texts value)
{
    texts = std::move(value);
    rebuild();
}

std::pair<QString, QString> CheckboxText::splitAtBar(const QString& sentence)
{
    const qsizetype bar = sentence.indexOf(QLatin1Char('|'));
    // Without a bar the whole sentence stands before the links. "Yes to |!" gives "Yes to " and
    // "!".
    if (bar < 0)
        return { sentence, QString() };
    return { sentence.left(bar), sentence.mid(bar + 1) };
}

QString CheckboxText::plainText() const
{
    const auto [before, after] = splitAtBar(texts.consentLabel);
    return before + texts.termsOfUse + QLatin1Char(' ') + texts.andWord + QLatin1Char(' ') + texts.privacyPolicy + after;
}

QColor CheckboxText::textColor() const { return error ? Theme::errorRed : Theme::grey; }

void CheckboxText::rebuild()
{
    // Rich text only for the two links; every piece of the catalogue's text is escaped.
    const auto [before, after] = splitAtBar(texts.consentLabel);
    const QString colour = textColor().name();
    const int linkWeight = Theme::text(Theme::TextRole::bodyMedium).heavier(2).weight;
    // The target is the string linkActivated hands back, so it must match the words tested in the
    // constructor.
    auto linkHtml = [&](const QString& target, const QString& text) {
        return QStringLiteral("<a href=\"%1\" style=\"color:%2; font-weight:%3; text-decoration:underline;\">%4</a>")
            .arg(target, colour, QString::number(linkWeight), text.toHtmlEscaped());
    };
    // The paragraph carries body medium's line height: a label's rich text otherwise spaces lines by the font.
    const QString lineHeight = QString::number(Theme::text(Theme::TextRole::bodyMedium).lineHeightPixels(), 'f', 2);
    // All values go in through one arg call, so a "%1" inside a translated text is not taken for a
    // placeholder.
    setText(QStringLiteral("<p style=\"margin:0; line-height:%1px; -qt-line-height-type:fixed;\">"
                           "<span style=\"color:%2;\">%3%4 %5 %6%7</span></p>")
                .arg(lineHeight, colour, before.toHtmlEscaped(), linkHtml(QStringLiteral("terms"), texts.termsOfUse),
                     texts.andWord.toHtmlEscaped(), linkHtml(QStringLiteral("privacy"), texts.privacyPolicy),
                     after.toHtmlEscaped()));
}
