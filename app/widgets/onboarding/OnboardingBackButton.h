#pragma once

#include <QAbstractButton>

// The back arrow at the top left of the onboarding pages that are left only by their own back action.
class OnboardingBackButton : public QAbstractButton
{
    Q_OBJECT

public:
    static constexpr int side = 44;
    static constexpr int inset = 16;

    explicit OnboardingBackButton(QWidget* parent);

    QSize sizeHint() const override { return QSize(side, side); }

protected:
    void paintEvent(QPaintEvent* event) override;
};
