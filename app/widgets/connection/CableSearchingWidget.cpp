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

CableSearchingWidget::CableSearchingWidget(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("cableSearching"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    column->addStretch(1);
    column->addWidget(new TambrixProgressIndicator(32, TambrixProgressIndicator::Brightness::dark, std::nullopt, this), 0, Qt::AlignHCenter);
    searching = ConnectionPages::label(QString(), Theme::TextRole::bodyMedium, this);
    searching->setObjectName(QStringLiteral("cableSearchingTitle"));
    searching->setAlignment(Qt::AlignHCenter);
    column->addWidget(searching);
    column->addStretch(1);
    help = ConnectionPages::textButton(QStringLiteral("cableSearchingHelp"), QString(), this);
    help->hide();
    connect(help, &QPushButton::clicked, this, [this] {
        Browser::open(QUrl(LocalizationUtils::getWebsiteBaseUrl(this) + QStringLiteral("/pages/connection-help")));
    });
    LocalizationRefresh::install(this, [this] {
        const AppLocalizations& texts = LocalizationHelperStateless::localizations(this);
        searching->setText(texts.searchingTitle());
        help->setText(texts.help5Title());
        placeHelp();
    });
}

void CableSearchingWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (shownOnce)
        return;
    shownOnce = true;
    // Not cancelled: a delay that ends after the area has gone changes nothing.
    QPointer<CableSearchingWidget> self(this);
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

void CableSearchingWidget::placeHelp()
{
    const QSize size = help->sizeHint();
    help->setGeometry((width() - size.width()) / 2, height() - helpBottomGap - size.height(), size.width(), size.height());
    help->raise();
}
