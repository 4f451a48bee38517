#pragma once

#include <QWidget>

// The white card of the set-up pages, rounded by 20 points. With clipping on, its children are cut to the
// rounded shape too (the hit test's scene overflows it).
class OnboardingCard : public QWidget
{
    Q_OBJECT

public:
    static constexpr int cornerRadius = 20;

    explicit OnboardingCard(bool clipsChildren, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool clips;
};
