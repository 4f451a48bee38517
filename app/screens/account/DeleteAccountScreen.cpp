/*
 * Builds the deletion page from top to bottom: reason rows, a comment field, a help panel and the
 * confirmation group. A click on a row or an edit in the comment changes the stored choice or
 * comment, and refresh() then derives from those two what is selected, visible and enabled.
 * Confirming passes the deletion request, the reason and the comment to requestCode() of the base
 * page. The rows stand in the same order as DeleteAccountReasonContent::all, and the code relies
 * on that to match them by index.
 */
#include "DeleteAccountScreen.h"

#include "SettingsHooks.h"
#include "models/enums/utils/TambrixTextInputExtension.h"
#include "services/api/services/SecurityApiService.h"
#include "utils/AppLocalization.h"
#include "utils/styles/Theme.h"
#include "widgets/account/AccountForm.h"
#include "widgets/account/DeletionReasonRow.h"
#include "widgets/elements/StyledText.h"
#include "widgets/elements/TambrixButton.h"
#include "widgets/elements/TambrixTextField.h"

#include <QVBoxLayout>

namespace {

StyledText* paragraph(const QString& text, Theme::TextRole role, QWidget* parent)
{
    auto* label = new StyledText(text, Theme::text(role), parent);
    label->setWordWrap(true);
    return label;
}

// Gives the holder a layout without margins or spacing, so the distances inside a group come only
// from the explicit gap widgets. A hidden group therefore takes its own trailing gap with it.
QVBoxLayout* group(QWidget* holder)
{
    auto* layout = new QVBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return layout;
}

} // namespace

DeleteAccountScreen::DeleteAccountScreen(QWidget* parent)
    : AccountChangePage(QStringLiteral("deleteAccountScreen"), AppLocalization::instance().deleteAccountButton(), parent)
{
    const AppLocalizations& texts = AppLocalization::instance();
    addGap(16);
    column()->addWidget(paragraph(texts.deleteAccount2Body(), Theme::TextRole::bodyLarge, body()));
    addGap(16);
    // One row is pushed for each reason in the order of the list, so rows[i] belongs to all[i];
    // rowOf() and refresh() depend on this.
    for (DeleteAccountReason reason : DeleteAccountReasonContent::all)
    {
        auto* row = new DeletionReasonRow(DeleteAccountReasonContent::description(reason, texts), body());
        row->setObjectName(QStringLiteral("deletionReason_") + DeleteAccountReasonContent::memberName(reason));
        connect(row, &QAbstractButton::clicked, this, [this, row] { choose(row->reasonText()); });
        rows.push_back(row);
        column()->addWidget(row);
    }
    addGap(32);

    commentGroup = new QWidget(body());
    QVBoxLayout* commentColumn = group(commentGroup);
    commentText = new TambrixTextField({ .hintText = texts.specifyDeletionReasonDescription(),
                                         .labelText = texts.specifyDeletionReason(), .input = TambrixTextInput::name },
                                       commentGroup);
    commentText->setObjectName(QStringLiteral("deletionComment"));
    connect(commentText, &TambrixTextField::textChanged, this, [this](const QString& text) {
        // Blank text counts as no comment, but other text is stored untrimmed: three spaces give
        // none, while "too slow " keeps its last space.
        const bool blank = TambrixTextInputExtension::trimmed(text).isEmpty();
        // The field keeps a last space visible as a non-breaking one; the server gets what was typed.
        QString typed = text;
        typed.replace(TambrixTextField::nonBreakingSpace, QLatin1Char(' '));
        comment = blank ? std::nullopt : std::optional<QString>(typed);
        refresh();
    });
    commentColumn->addWidget(commentText);
    commentColumn->addWidget(AccountForm::gap(32, commentGroup));
    column()->addWidget(commentGroup);

    helpPanel = new QWidget(body());
    helpPanel->setObjectName(QStringLiteral("deletionTechnicalHelp"));
    QVBoxLayout* help = group(helpPanel);
    help->addWidget(paragraph(texts.deletionTechnical1(), Theme::TextRole::bodyLarge, helpPanel));
    help->addWidget(AccountForm::gap(16, helpPanel));
    help->addWidget(paragraph(texts.deletionTechnical2(), Theme::TextRole::bodyLarge, helpPanel));
    help->addWidget(AccountForm::gap(16, helpPanel));
    setupButton = new TambrixButton({ .style = TambrixButtonStyle::secondary, .title = texts.deletionTechnicalButton1(),
                                      .onPressed = [this] { SettingsHooks::shared().openSetupHelp(this); } },
                                    helpPanel);
    help->addWidget(setupButton);
    help->addWidget(AccountForm::gap(16, helpPanel));
    help->addWidget(paragraph(texts.deletionTechnical3(), Theme::TextRole::bodyLarge, helpPanel));
    help->addWidget(AccountForm::gap(16, helpPanel));
    contactButton = new TambrixButton({ .style = TambrixButtonStyle::secondary, .title = texts.deletionTechnicalButton2(),
                                        .onPressed = [this] { SettingsHooks::shared().sendSupportEmail(this); } },
                                      helpPanel);
    help->addWidget(contactButton);
    help->addWidget(AccountForm::gap(32, helpPanel));
    column()->addWidget(helpPanel);

    confirmGroup = new QWidget(body());
    QVBoxLayout* confirm = group(confirmGroup);
    confirm->addWidget(paragraph(texts.deleteAccountButton(), Theme::TextRole::titleMedium, confirmGroup));
    confirm->addWidget(paragraph(texts.deleteAccountBody(), Theme::TextRole::bodyLarge, confirmGroup));
    addGap(16, confirm);
    addBanner(confirm);
    addGap(16, confirm);
    addPrimaryButton(texts.deleteAccountButton(), [this] { deleteAccount(); }, QStringLiteral("deleteAccountButton"), confirm);
    column()->addWidget(confirmGroup);
    column()->addStretch();
    // Runs last because it reads the groups and the primary button created above; with nothing
    // chosen yet it hides all three groups.
    refresh();
}

// Finds the row through the shared index of the two lists, and returns null for a reason that is
// not in the list.
DeletionReasonRow* DeleteAccountScreen::rowOf(DeleteAccountReason reason) const
{
    for (size_t i = 0; i < DeleteAccountReasonContent::all.size(); ++i)
        if (DeleteAccountReasonContent::all[i] == reason)
            return rows[i];
    return nullptr;
}

// Turns the row's text back into a reason by comparing it with the descriptions in the current
// language. The choice is ignored while a request runs, and a text that matches nothing leaves the
// earlier choice in place.
void DeleteAccountScreen::choose(const QString& reasonText)
{
    if (isBusy())
        return;
    const AppLocalizations& texts = AppLocalization::instance();
    // The first reason with that text.
    for (DeleteAccountReason reason : DeleteAccountReasonContent::all)
        if (DeleteAccountReasonContent::description(reason, texts) == reasonText)
        {
            chosen = reason;
            break;
        }
    refresh();
}

// Locks the comment while a request is under way; the rows need no lock here, since choose()
// itself refuses changes when busy.
void DeleteAccountScreen::busyChanged()
{
    commentText->setFieldEnabled(!isBusy());
}

// Derives the whole display from the chosen reason and the comment, so it must be called after
// either changes. Calling it again without a change has no further effect.
void DeleteAccountScreen::refresh()
{
    // An empty choice equals no reason, so every row is deselected until one is picked.
    for (size_t i = 0; i < rows.size(); ++i)
        rows[i]->setSelected(chosen == DeleteAccountReasonContent::all[i]);
    const bool needsComment = chosen && DeleteAccountReasonContent::needsComment(*chosen);
    commentGroup->setVisible(needsComment);
    helpPanel->setVisible(chosen == DeleteAccountReason::technicalIssues);
    confirmGroup->setVisible(chosen.has_value());
    // A reason that needs a comment keeps the button disabled until one is stored; for other
    // reasons it is enabled at once. With no choice it is enabled too, but its group is hidden and
    // deleteAccount() returns early.
    primaryButton()->setButtonEnabled(!needsComment || comment.has_value());
}

// Repeats the conditions of the button because the method is public and can be called without it.
void DeleteAccountScreen::deleteAccount()
{
    if (!chosen || isBusy() || (DeleteAccountReasonContent::needsComment(*chosen) && !comment))
        return;
    // The comment goes out whatever the reason: one typed under "Other" stays when another reason is picked.
    QCoro::Task<QString> step = SecurityApiService::deleteAccount();
    // The reason goes out under its member name, which is obtained without the translated texts
    // and so does not vary with the display language.
    requestCode(std::move(step), EditProfileType::deleteAccount, DeleteAccountReasonContent::memberName(*chosen), comment);
}
