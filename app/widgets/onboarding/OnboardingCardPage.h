#pragma once

#include <QWidget>

class QScrollArea;

// The body of the set-up pages: over the patterned onboarding background, one white rounded card (at most
// 750 by 830 points, centred) whose content scrolls inside it.
class OnboardingCardPage : public QWidget
{
    Q_OBJECT

public:
    static constexpr int cornerRadius = 20;
    static constexpr int margin = 20;

    // The page takes the content.
    explicit OnboardingCardPage(QWidget* content, QWidget* parent = nullptr);

    QWidget* card() const { return cardWidget; }
    QScrollArea* scrollArea() const { return scroll; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* cardWidget;
    QScrollArea* scroll;
};
