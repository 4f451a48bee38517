#pragma once

#include <QWidget>

class QLabel;
class OnboardingBottomWidget;

// The content of an onboarding page's bottom card: the centred title, an optional body and, at the bottom,
// the page's bottom bar.
class OnboardingTextColumn : public QWidget
{
    Q_OBJECT

public:
    // The column takes the bar; a none bar leaves the bottom empty.
    explicit OnboardingTextColumn(OnboardingBottomWidget* bar, QWidget* parent = nullptr);

    void setTexts(const QString& title, const QString& body = QString());
    // Shows the view in place of the bottom bar, which is hidden (the column takes the view).
    void replaceBar(QWidget* view);
    // A body in the smaller body style (the course pages' pointer).
    void useMediumBody();

    QLabel* title() const { return titleLabel; }
    QLabel* body() const { return bodyLabel; }
    OnboardingBottomWidget* bar() const { return bottomBar; }

private:
    QLabel* titleLabel;
    QLabel* bodyLabel;
    OnboardingBottomWidget* bottomBar;
};
