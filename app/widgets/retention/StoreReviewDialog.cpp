/*
 * Builds a small popup that sends the user to a web page for a review. The constructor lays out
 * the widgets without words, and refresh fills in the texts from the localization, so new texts
 * need no new widgets. Both buttons end in closeDialog, which leaves through the Navigator.
 */
#include "StoreReviewDialog.h"

#include "utils/Browser.h"
#include "utils/LocalizationHelperStateless.h"
#include "utils/LocalizationRefresh.h"
#include "utils/navigation/Navigator.h"
#include "utils/styles/Theme.h"
#include "widgets/elements/TambrixButton.h"

#include <QLabel>
#include <QUrl>
#include <QVBoxLayout>

StoreReviewDialog::StoreReviewDialog(QString reviewPage, QWidget* parent) : QWidget(parent), page(std::move(reviewPage))
{
    setObjectName(QStringLiteral("storeReviewDialog"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 24, 16, 16);
    column->setSpacing(16);
    title = new QLabel(this);
    title->setFont(Theme::text(Theme::TextRole::titleLarge).font());
    title->setAlignment(Qt::AlignCenter);
    body = new QLabel(this);
    body->setFont(Theme::text(Theme::TextRole::bodyMedium).font());
    body->setWordWrap(true);
    body->setAlignment(Qt::AlignCenter);
    column->addWidget(title);
    column->addWidget(body);
    // Without a page the button is not made and open stays null, which refresh has to check.
    if (!page.isEmpty())
    {
        TambrixButton::Options options;
        options.onPressed = [this] {
            // The address is a member of this dialog, so it is used before the dialog is popped.
            Browser::open(QUrl(page));
            closeDialog();
        };
        open = new TambrixButton(options, this);
        open->setObjectName(QStringLiteral("openReviewPage"));
        column->addWidget(open);
    }
    TambrixButton::Options closing;
    closing.style = TambrixButtonStyle::secondary;
    closing.onPressed = [this] { closeDialog(); };
    close = new TambrixButton(closing, this);
    close->setObjectName(QStringLiteral("closeReview"));
    column->addWidget(close);
    // Installed last because refresh writes to title, body and close, which have no null default
    // and must be built first.
    LocalizationRefresh::install(this, [this] { refresh(); });
}

void StoreReviewDialog::refresh()
{
    const AppLocalizations& texts = LocalizationHelperStateless::localizations(this);
    title->setText(texts.storeReviewTitle());
    body->setText(texts.storeReviewBody());
    if (open)
        open->setTitle(texts.storeReviewOpenPage());
    close->setTitle(texts.closeTitle());
}

void StoreReviewDialog::closeDialog()
{
    if (Navigator* navigator = Navigator::of(this))
        navigator->popWithoutAsking();
}
