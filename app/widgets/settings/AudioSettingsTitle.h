#pragma once

#include "models/enums/AudioSettingsItem.h"

#include <qcoro/qcorotask.h>

#include <QAbstractButton>

class QLabel;

// The heading of one audio settings section with its info icon; a press anywhere on the row opens the
// section's explanation in a bubble pointing up at the icon.
class AudioSettingsTitle : public QAbstractButton
{
    Q_OBJECT
public:
    static constexpr int iconSize = 18;

    explicit AudioSettingsTitle(AudioSettingsItem item, QWidget* parent = nullptr);

    AudioSettingsItem item() const { return shownItem; }
    // The info icon (for where the bubble points).
    QWidget* infoIcon() const { return icon; }
    // Shows the explanation: a 375-point column at the window's top left, y − 24 from the top, the arrow at
    // x − 5, where (x, y) is the icon's place in the window. Completes once it has closed.
    QCoro::Task<> showTooltip();

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void refresh();

    AudioSettingsItem shownItem;
    QLabel* title = nullptr;
    QWidget* icon = nullptr;
};
