#pragma once

#include "models/enums/TimingAccuracy.h"
#include "widgets/animation/Tween.h"

#include <QWidget>

#include <optional>

// One cell of the live score row: an upper-cased label over a large value. A new value restarts a 300 ms
// bounce; only the perfect cell's number moves with it, dipping down and swinging back up. A change of the
// label's style (its colour follows the appearance) blends over 300 ms.
class ScoreItemWidget : public QWidget
{
    Q_OBJECT
public:
    static constexpr int bounceMs = 300;
    static constexpr int styleChangeMs = 300;
    static constexpr double valueBoxHeight = 40;
    static constexpr double valueTopAtRest = 0.64;

    // No timing: the consistency cell.
    explicit ScoreItemWidget(std::optional<TimingAccuracy> timingAccuracy, QWidget* parent = nullptr);

    std::optional<TimingAccuracy> timingAccuracy() const { return timing; }
    // The texts of a build: the upper-cased label, the value and the appearance; a new value starts the bounce.
    void setContent(const QString& label, const QString& value, bool dark, bool japanese);

    QString label() const { return labelText; }
    QString value() const { return valueText; }
    double labelHeight() const { return japaneseLabel ? 16 : 12; }
    // The value's distance from the top of its box now.
    double valueTop() const;
    // The perfect value's distance at a bounce value a from 0 to 1.
    static double perfectValueTop(double a);
    const Tween& bounce() const { return controller; }
    // The label's colour now: the appearance's, or on its way there after a change.
    QColor labelColour() const;
    static QColor textColour(bool dark);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<TimingAccuracy> timing;
    Tween controller { bounceMs };
    QString labelText;
    QString valueText;
    QString lastValue = QStringLiteral("0");
    // The label blends from the colour it had when its style changed to the new one.
    Tween styleChange { styleChangeMs };
    QColor labelFrom;
    bool styled = false;
    bool darkAppearance = false;
    bool japaneseLabel = false;
};
