#include "OnboardingHelpButton.h"

#include "services/analytics/AnalyticsSink.h"
#include "utils/Browser.h"
#include "utils/LocalizationUtils.h"
#include "utils/styles/Theme.h"

#include <QPainter>
#include <QUrl>

OnboardingHelpButton::OnboardingHelpButton(ElectronicKitHelpSource source, QWidget* parent)
    : QAbstractButton(parent), source(source)
{
    setObjectName(QStringLiteral("onboardingHelpButton"));
    setFixedSize(side, side);
    setCursor(Qt::PointingHandCursor);
    connect(this, &QAbstractButton::clicked, this, [this] {
        AnalyticsSink::shared().logEvent(QStringLiteral("ob_help_tapped"), { { "type", sourceName(this->source) } });
        Browser::open(QUrl(LocalizationUtils::getWebsiteBaseUrl(this) + setupPath));
    });
}

QString OnboardingHelpButton::sourceName(ElectronicKitHelpSource source)
{
    switch (source)
    {
    case ElectronicKitHelpSource::cable1:
        return QStringLiteral("cable1");
    case ElectronicKitHelpSource::cable2:
        return QStringLiteral("cable2");
    case ElectronicKitHelpSource::cable3:
        return QStringLiteral("cable3");
    case ElectronicKitHelpSource::bluetooth1:
        return QStringLiteral("bluetooth1");
    case ElectronicKitHelpSource::bluetooth2:
        return QStringLiteral("bluetooth2");
    case ElectronicKitHelpSource::connected:
        break;
    }
    return QStringLiteral("connected");
}

void OnboardingHelpButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF tile = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(QPen(Qt::white, 1));
    painter.setBrush(isDown() ? QColor(0xFFE0E0E0) : QColor(0xFFEFEFEF));
    painter.drawRoundedRect(tile, 21, 21);
    const QRectF circle(QPointF(11, 11), QSizeF(20, 20));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xFF696969));
    painter.drawEllipse(circle);
    QFont font = Theme::text(Theme::TextRole::bodyMedium).font();
    font.setPointSizeF(font.pointSizeF() - 2);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(circle, Qt::AlignCenter, QStringLiteral("?"));
}
