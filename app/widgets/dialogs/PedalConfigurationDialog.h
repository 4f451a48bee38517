#pragma once

#include "models/enums/PedalConfigurationType.h"

#include <qcoro/qcorotask.h>

#include <QWidget>

// The explanation of a foot-pedal setting: at the bottom of its transparent sheet (exactly 375 by 280),
// 16 from the sides, a white card with the setting's title, "OK" and its description over the orange strip.
class PedalConfigurationDialog : public QWidget
{
    Q_OBJECT
public:
    static constexpr QSize sheetSize { 375, 280 };

    explicit PedalConfigurationDialog(PedalConfigurationType type, QWidget* parent = nullptr);

    static QCoro::Task<> show(QWidget* context, PedalConfigurationType type);
};
