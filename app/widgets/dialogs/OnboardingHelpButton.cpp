/*
 * Paints a help button by hand and, on a click, logs the source before opening the setup page. The
 * source given at construction goes only into that log entry.
 */
#include "OnboardingHelpButton.h"

#include "services/analytics/AnalyticsTexts.h"
#include "services/analytics/OnboardingAnalytics.h"
#include "utils/FeedbackHelper.h"
#include "utils/navigation/NavigationControls.h"
#include "utils/styles/Theme.h"

#include <QPainter>
#include <QUrl>

#include <algorithm>

OnboardingHelpButton::OnboardingHelpButton(ElectronicKitHelpSource source, QWidget* parent)
    : QAbstractButton(parent), source(source)
{
    setObjectName(QStringLiteral("onboardingHelpButton"));
    NavigationControls::mark(this);
    setFixedSize(side, side);
    setCursor(Qt::PointingHandCursor);
    // The constructor's parameter hides the field of the same name, and the lambda captures only
    // this, so the stored source has to be read through this->.
    connect(this, &QAbstractButton::clicked, this, [this] {
        OnboardingAnalytics::onboardingHelpTapped(this->source);
        FeedbackHelper::openSetupPage(this);
    });
}

QString OnboardingHelpButton::sourceName(ElectronicKitHelpSource source) { return AnalyticsTexts::text(source); }

void OnboardingHelpButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Half a unit in on each side keeps the whole 1-wide outline inside the widget: a side of 42
    // becomes 41, from 0.5 to 41.5.
    const QRectF tile = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(QPen(Qt::white, 1));
    painter.setBrush(isDown() ? QColor(0xFFE0E0E0) : QColor(0xFFEFEFEF));
    painter.drawRoundedRect(tile, 21, 21);
    // Centred in the 42-wide button: 11 + 20 + 11.
    const QRectF circle(QPointF(11, 11), QSizeF(20, 20));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xFF696969));
    painter.drawEllipse(circle);
    QFont font = Theme::text(Theme::TextRole::bodyMedium).font();
    // The theme's fonts are sized in pixels, so the question mark is set two pixels smaller than body text.
    font.setPixelSize(std::max(1, font.pixelSize() - 2));
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(circle, Qt::AlignCenter, QStringLiteral("?"));
}
