/*
 * Shows a progress indicator with a text and reveals a help link some time after the area is first
 * shown. The constructor builds everything with the link hidden, and the first show event starts
 * the delay. In the compact form the column places the link; in the full form it belongs to no
 * layout and placeHelp positions it by hand.
 */
#include "CableSearchingWidget.h"

#include "screens/connection/ConnectionPages.h"
#include "utils/Browser.h"
#include "utils/LocalizationHelperStateless.h"
#include "utils/LocalizationRefresh.h"
#include "utils/LocalizationUtils.h"
#include "utils/Scheduler.h"
#include "widgets/elements/TambrixProgressIndicator.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

CableSearchingWidget::CableSearchingWidget(Form form, QWidget* parent) : QWidget(parent), shape(form)
{
    setObjectName(QStringLiteral("cableSearching"));
    const bool compact = shape == Form::compact;
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, compact ? 16 : 0, 0, compact ? 24 : 0);
    column->setSpacing(12);
    if (!compact)
        column->addStretch(1);
    column->addWidget(new TambrixProgressIndicator(32, TambrixProgressIndicator::Brightness::dark, std::nullopt, this), 0, Qt::AlignHCenter);
    searching = ConnectionPages::label(QString(), Theme::TextRole::bodyMedium, this);
    searching->setObjectName(QStringLiteral("cableSearchingTitle"));
    searching->setAlignment(Qt::AlignHCenter);
    column->addWidget(searching);
    help = ConnectionPages::textButton(QStringLiteral("cableSearchingHelp"), QString(), this);
    if (compact)
    {
        // The link's room is kept from the start, so the card does not grow when it appears.
        QSizePolicy policy = help->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        help->setSizePolicy(policy);
        column->addSpacing(8);
        column->addWidget(help, 0, Qt::AlignHCenter);
    }
    else
        column->addStretch(1);
    help->hide();
    connect(help, &QPushButton::clicked, this, [this] {
        Browser::open(QUrl(LocalizationUtils::getWebsiteBaseUrl(this) + QStringLiteral("/pages/connection-help")));
    });
    // The label and the link are created without text and get it here. A new text changes the
    // link's width, so it has to be placed again.
    LocalizationRefresh::install(this, [this] {
        const AppLocalizations& texts = LocalizationHelperStateless::localizations(this);
        searching->setText(texts.searchingTitle());
        help->setText(texts.help5Title());
        placeHelp();
    });
}

// The delay runs from the first time the area is shown, not from construction. Later show events
// return early, so hiding and showing again neither restarts the delay nor resets the height.
void CableSearchingWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (shownOnce)
        return;
    shownOnce = true;
    // The window is the screen here; a page that knows better sets the height again when it resizes.
    if (shape == Form::full)
        setFixedHeight(heightFor(window()->width()));
    // Not cancelled: a delay that ends after the area has gone changes nothing.
    QPointer<CableSearchingWidget> self(this);
    // The callback holds a guarded pointer because the widget may be deleted during the delay.
    Scheduler::shared().schedule(std::chrono::milliseconds(helpDelayMs), nullptr, [self] {
        if (!self)
            return;
        self->showHelp = true;
        self->help->show();
        self->placeHelp();
    });
}

void CableSearchingWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeHelp();
}

// Centres the link and keeps its lower edge helpBottomGap above the bottom: in an area 376 high, a
// link 30 high gets its top at 376 - 84 - 30 = 262. It must run again whenever the area's size or
// the link's text changes.
void CableSearchingWidget::placeHelp()
{
    // The compact form's link sits in the column.
    if (shape == Form::compact)
        return;
    const QSize size = help->sizeHint();
    help->setGeometry((width() - size.width()) / 2, height() - helpBottomGap - size.height(), size.width(), size.height());
    // The link can overlap widgets that the column placed, so it is brought to the front to stay
    // clickable.
    help->raise();
}
