/*
 * Builds the fixed frame of a bottom sheet and leaves its rows and texts to subclasses. The
 * constructor creates the title and the button without any words; the callback handed over in
 * installRefresh sets the button's title and then calls refreshTexts for the rest.
 */
#include "SensorSheetPanel.h"

#include "utils/LocalizationRefresh.h"
#include "utils/navigation/Navigator.h"
#include "utils/styles/Theme.h"
#include "widgets/dialogs/PopupColumn.h"
#include "widgets/elements/TambrixButton.h"

#include <QLabel>
#include <QVBoxLayout>

SensorSheetPanel::SensorSheetPanel(QWidget* parent) : RoundedTopPanel(Theme::background, 16, parent)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 24, 16, 24);
    column->setSpacing(16);
    title = PopupColumn::styledLabel(QString(), Theme::TextRole::titleMedium, this);
    title->setAlignment(Qt::AlignCenter);
    column->addWidget(title);
    rowColumn = new QVBoxLayout;
    rowColumn->setSpacing(0);
    column->addLayout(rowColumn);
    column->addStretch(1);
    close = new TambrixButton({ .style = TambrixButtonStyle::cancelLight, .size = TambrixButtonSize::small,
                                  .onPressed = [this] {
                                      // The navigator is looked up at the press, starting from the
                                      // parent the panel has by then; if none is found, the press
                                      // does nothing.
                                      if (Navigator* navigator = Navigator::of(parentWidget()))
                                          navigator->maybePop();
                                  } },
        this);
    close->setObjectName(QStringLiteral("sheetCloseButton"));
    close->setFixedWidth(220 + 2 * TambrixButton::shadowMargin);
    column->addWidget(close, 0, Qt::AlignHCenter);
}

// The constructor does not call this, as the subclass's refreshTexts cannot be reached from there.
// A subclass calls it once the widgets its refreshTexts writes to exist.
void SensorSheetPanel::installRefresh()
{
    LocalizationRefresh::install(this, [this] {
        if (!LocalizationRefresh::available(this))
            return;
        const AppLocalizations& texts = localizations();
        close->setTitle(texts.closeTitle());
        refreshTexts(texts);
    });
}
