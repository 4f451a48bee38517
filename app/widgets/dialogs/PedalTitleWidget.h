#pragma once

#include "models/enums/PedalConfigurationType.h"

#include <QAbstractButton>

// A foot-pedal setting's title with a small orange dot after it, as one button that explains the setting in
// its sheet. It changes no setting.
class PedalTitleWidget : public QAbstractButton
{
    Q_OBJECT
public:
    explicit PedalTitleWidget(PedalConfigurationType type, QWidget* parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    PedalConfigurationType type;
};
