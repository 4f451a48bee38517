#pragma once

#include "models/enums/ElectronicKitHelpSource.h"

#include <QAbstractButton>

// The round "?" in the top-right corner of a set-up step: a tap logs which step asked for help
// ("ob_help_tapped") and opens the web page on connecting drums to the computer.
class OnboardingHelpButton : public QAbstractButton
{
    Q_OBJECT
public:
    static constexpr int side = 42;

    explicit OnboardingHelpButton(ElectronicKitHelpSource source, QWidget* parent = nullptr);

    static QString sourceName(ElectronicKitHelpSource source);
    QSize sizeHint() const override { return { side, side }; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ElectronicKitHelpSource source;
};
