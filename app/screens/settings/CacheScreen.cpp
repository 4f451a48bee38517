/*
 * Shows how much room the cache takes and offers to clear it. The constructor lays out the rows
 * with blank texts, subscribes to the cache model and to language changes, and then starts a
 * measurement; both kinds of change end in refresh, which writes the texts again. The clear row is
 * the exception: it is replaced whenever the model's clearing flag flips. Pressing it opens a
 * confirmation, and only the confirming button there clears the cache.
 */
#include "CacheScreen.h"

#include "models/provider/CacheModel.h"
#include "models/provider/SharedModels.h"
#include "utils/LocalizationRefresh.h"
#include "utils/navigation/DismissibleDialogRoute.h"
#include "utils/navigation/OwnRoute.h"
#include "utils/styles/Theme.h"
#include "widgets/PageScaffold.h"
#include "widgets/ProfileWidget.h"
#include "widgets/dialogs/PopupColumn.h"
#include "widgets/settings/ClearCacheDialog.h"
#include "widgets/settings/SettingsButton.h"
#include "widgets/settings/SettingsSectionWidget.h"
#include "widgets/settings/SettingsTrailingText.h"

#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

CacheScreen::CacheScreen(CacheModel& cache, QWidget* parent) : QWidget(parent), model(cache)
{
    setObjectName(QStringLiteral("cacheScreen"));
    auto* body = new QWidget;
    column = new QVBoxLayout(body);
    column->setContentsMargins(16, 0, 16, 16);
    column->setSpacing(8);
    section = new SettingsSectionWidget(QString(), body);
    column->addWidget(section);
    sizeValue = new SettingsTrailingText(QString());
    sizeValue->setObjectName(QStringLiteral("cacheSizeText"));
    sizeValue->setKeptWhole(true);
    sizeRow = new ProfileWidget({ .label = QString(), .content = sizeValue }, body);
    column->addWidget(sizeRow);
    note = PopupColumn::styledLabel(QString(), Theme::TextRole::bodyMedium, body);
    note->setWordWrap(true);
    column->addWidget(note);
    column->addStretch(1);
    // Needs the note in the column already, because the first clear row takes its place from the
    // note's index.
    rebuildClearRow();

    page = new PageScaffold({ .title = QString(), .backgroundColor = QColor(0xFFEFEFEF), .child = body }, this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(page);

    connect(&model, &CacheModel::changed, this, &CacheScreen::refresh);
    LocalizationRefresh::install(this, [this] { refresh(); });
    // Comes after the connection, so that a change signalled by the measurement already reaches
    // refresh.
    model.calculateCacheSize();
}

CacheScreen* CacheScreen::build(QWidget* parent)
{
    CacheModel* shared = SharedModels::find<CacheModel>();
    return shared != nullptr ? new CacheScreen(*shared, parent) : nullptr;
}

void CacheScreen::rebuildClearRow()
{
    // The row's action and arrow are fixed when it is made, so a change of the deletion flag makes it anew.
    rowClearing = model.isClearing();
    // Read before the old row is deleted, since deleting a widget also takes it out of its layout.
    // The first time the section is at 0, the size row at 1 and the note at 2, so the row goes in
    // at 2 and pushes the note to 3. Later calls find the row itself at 2 and put the new one back
    // there.
    const int at = clearRow != nullptr ? column->indexOf(clearRow) : column->indexOf(note);
    delete clearRow;
    SettingsButton::Options options;
    options.type = SettingsButtonType::individual;
    options.title = LocalizationRefresh::available(this) ? localizations().clearCache() : QString();
    options.disclosure = !rowClearing;
    // While a deletion runs the row has no press handler, so a second one cannot be started from
    // it.
    if (!rowClearing)
        options.onPressed = [this] { showClearCacheDialog(); };
    clearRow = new SettingsButton(options, column->parentWidget());
    clearRow->setObjectName(QStringLiteral("clearCacheRow"));
    column->insertWidget(at, clearRow);
}

void CacheScreen::refresh()
{
    // Done before the check for texts, so the row follows the clearing flag even while no
    // localization is available; its title is blank until a later refresh.
    if (rowClearing != model.isClearing())
        rebuildClearRow();
    if (!LocalizationRefresh::available(this))
        return;
    const AppLocalizations& texts = localizations();
    page->setTitle(texts.cacheManagement());
    section->setTitle(texts.cacheInfo());
    sizeRow->setLabel(texts.totalCacheSize());
    sizeValue->setText(model.isCalculating() ? texts.calculating() : model.formatCacheSize(QLocale(QString::fromLatin1(texts.languageCode()))));
    clearRow->setTitle(texts.clearCache());
    note->setText(texts.clearCacheDescription());
}

QCoro::Task<> CacheScreen::showClearCacheDialog()
{
    const AppLocalizations& texts = localizations();
    // The size as it reads now; the question does not follow later measurements.
    QPointer<ClearCacheDialog> dialog;
    dialog = new ClearCacheDialog(texts.clearCacheTitle(), texts.clearCacheConfirmation(model.formatCacheSize(QLocale(QString::fromLatin1(texts.languageCode())))),
        texts.confirmTitle(), texts.cancelTitle(),
        [&cache = model, &dialog] {
            cache.clearCache();
            OwnRoute::close(dialog);
        },
        [&dialog] { OwnRoute::close(dialog); });
    co_await DismissibleDialogRoute::show(this, dialog);
}
