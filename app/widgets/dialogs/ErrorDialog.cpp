/*
 * Builds a popup column of icon, title, rich-text body and one button, taking its default texts
 * from the context's catalogue. The privacy address is worked out once in the constructor and
 * opened when the body's link is activated. The button goes through press(), which runs the
 * caller's action and then closes the route.
 */
#include "ErrorDialog.h"

#include "PopupColumn.h"
#include "utils/Browser.h"
#include "utils/LocalizationHelperStateless.h"
#include "utils/LocalizationUtils.h"
#include "utils/navigation/OwnRoute.h"

#include <QLabel>
#include <QUrl>

namespace {

const QColor linkBlue(0, 127, 213);
// Serves as the link's href and as the value the click handler compares, so both must use this
// constant.
const QString privacyAnchor = QStringLiteral("privacy");

} // namespace

ErrorDialog::ErrorDialog(QWidget* context, Options given) : PopupFrame(new PopupColumn), options(std::move(given))
{
    setObjectName(QStringLiteral("errorDialog"));
    const AppLocalizations& texts = LocalizationHelperStateless::localizations(context);
    privacyUrl = LocalizationUtils::getWebsiteBaseUrl(context) + privacyPath;
    // The cast relies on the PopupColumn handed to PopupFrame in the initialiser list.
    auto* column = static_cast<PopupColumn*>(content());
    column->addPicture(iconAsset(options.kind), QSize(64, 64));
    column->addTitle(options.title.value_or(texts.oopsTitle()), Theme::TextRole::headlineSmall, QColor(0xFF464646));
    bodyLabel = column->addBody(QString());
    bodyLabel->setTextFormat(Qt::RichText);
    bodyLabel->setText(bodyHtml(options.description, options.privacyLink ? texts.privacyPolicyTitle().toLower() : QString()));
    // Only the link takes the pointer; the rest of the text stays plain.
    bodyLabel->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    // With external opening off, QLabel emits linkActivated instead of trying to open the bare
    // anchor itself.
    bodyLabel->setOpenExternalLinks(false);
    connect(bodyLabel, &QLabel::linkActivated, this, [this](const QString& link) {
        if (link == privacyAnchor)
            Browser::open(QUrl(privacyUrl));
    });
    column->addButton({ .objectName = QStringLiteral("errorDialogButton"),
        .label = options.buttonTitle.value_or(texts.closeTitle()),
        .style = TambrixButtonStyle::cancel,
        .onPressed = [this] { press(); } });
}

QString ErrorDialog::iconAsset(DialogType kind)
{
    return kind == DialogType::warning ? QStringLiteral("assets/images/general/icon-warning.png")
                                       : QStringLiteral("assets/images/general/icon-alert.png");
}

QString ErrorDialog::bodyHtml(const QString& description, const QString& linkWords)
{
    // Escaping comes first, or the inserted breaks would be escaped too: "a<b", newline, "c"
    // becomes "a&lt;b<br>c".
    QString html = description.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>"));
    // The link follows the description with no separator, so any space between them must come from
    // the description.
    if (!linkWords.isEmpty())
        html += QStringLiteral("<a href=\"%1\" style=\"color: %2; text-decoration: none;\">%3</a>")
                    .arg(privacyAnchor, linkBlue.name(), linkWords.toHtmlEscaped());
    return html;
}

void ErrorDialog::press()
{
    // A second press while the popup is closing must not run the action again.
    if (pressed)
        return;
    pressed = true;
    const std::function<void()> action = options.buttonAction;
    if (action)
        action();
    OwnRoute::close(this);
}
