/*
 * Paints the loading state of a run as two layers, a light bar with dark text and over it a
 * coloured bar with white text that is clipped to the finished share. Nothing is cached: each
 * paint asks the model for the share and the percentage, and the model's change signal merely
 * triggers a repaint. The model is held weakly, so once it is gone the bar falls back to a share
 * of 0 and an empty percentage.
 */
#include "LevelLoadingBar.h"

#include "AppLocalizations.h"
#include "models/provider/SongLoadingModel.h"
#include "utils/clippers/ProgressClipper.h"
#include "utils/styles/Theme.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

LevelLoadingBar::LevelLoadingBar(SongLoadingModel* model, QWidget* parent) : QWidget(parent), loading(model)
{
    setObjectName(QStringLiteral("LevelLoadingBar"));
    setFixedSize(barWidth, boxHeight);
    if (model != nullptr)
        connect(model, &SongLoadingModel::changed, this, qOverload<>(&QWidget::update));
}

void LevelLoadingBar::setPractice(bool on)
{
    practiceColours = on;
    update();
}

double LevelLoadingBar::fraction() const
{
    if (!loading)
        return 0;
    double value = loading->loadingProgress().value_or(0.0);
    // While a download runs, its progress adds up to 0.6 divided by the number of files: 0.2
    // loaded, a download at 0.5 and 3 files give 0.2 + 0.5 * 0.6 / 3 = 0.3. A file count of 0
    // gives 0 and avoids the division.
    if (loading->downloadProgress())
        value = loading->fileCount() == 0 ? 0.0 : value + *loading->downloadProgress() * 0.6 / loading->fileCount();
    return std::clamp(value, 0.0, 1.0);
}

QString LevelLoadingBar::darkText() const
{
    const QString percent = loading ? loading->getHighwayLoadingProgressString(this) : QString();
    return localizations().loadingTitle() + QLatin1Char('(') + percent + QLatin1Char(')');
}

QString LevelLoadingBar::whiteText() const
{
    const QString percent = loading ? loading->getHighwayLoadingProgressString(this) : QString();
    return localizations().loadingTitle() + QStringLiteral(" (") + percent + QLatin1Char(')');
}

QRectF LevelLoadingBar::barRect() const
{
    // Centres the bar in its box: (103 - 55) / 2 puts it at y 24 to 79.
    return QRectF(0, (boxHeight - barHeight) / 2.0, barWidth, barHeight);
}

void LevelLoadingBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bar = barRect();
    const TextStyle style = Theme::text(Theme::TextRole::titleMedium).heavier();
    painter.setFont(style.font());

    QPainterPath light;
    light.addRoundedRect(bar, 20, 20);
    painter.fillPath(light, lightColour);
    painter.setPen(QColor(0xFF464646));
    painter.drawText(bar, Qt::AlignCenter, darkText());

    painter.save();
    // The clip is made from a size alone and starts at the origin, so the origin moves to the
    // bar's corner first. Everything in this layer is therefore drawn from (0, 0).
    painter.translate(bar.topLeft());
    painter.setClipPath(ProgressClipper(fraction()).getClip(bar.size()));
    QPainterPath coloured;
    coloured.addRoundedRect(QRectF(QPointF(0, 0), bar.size()), 20, 20);
    painter.fillPath(coloured, barColour());
    painter.setPen(Qt::white);
    painter.drawText(QRectF(QPointF(0, 0), bar.size()), Qt::AlignCenter, whiteText());
    painter.restore();
}
