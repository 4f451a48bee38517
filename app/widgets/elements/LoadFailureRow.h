#pragma once

#include <QWidget>

#include <functional>

class StyledText;
class TambrixButton;

// What a page shows in place of its spinner when its request failed: why, and a button that asks again.
class LoadFailureRow : public QWidget
{
    Q_OBJECT
public:
    LoadFailureRow(std::function<void()> retry, QWidget* parent = nullptr);

    // The reason and the button's title in the current language.
    void setTexts(const QString& message, const QString& retryTitle);

private:
    StyledText* message;
    TambrixButton* button;
};
