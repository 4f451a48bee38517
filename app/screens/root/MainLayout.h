#pragma once

#include <QColor>
#include <QWidget>

class LocalizationScope;
class Navigator;

// The window once onboarding is done: a 375-point column on the left with its own navigator
// (leftNavigator) holding the tab bar, a 1-point divider, and the free-play area taking the rest, so the
// playable kit is always on screen.
class MainLayout : public QWidget
{
    Q_OBJECT

public:
    static constexpr int tabColumnWidth = 375;
    static constexpr int dividerWidth = 1;
    static inline const QColor dividerColour { 0xFFC9C9C9 };

    explicit MainLayout(LocalizationScope& scope, QWidget* parent = nullptr);

    Navigator* leftNavigator() const { return left; }
    QWidget* tabColumn() const { return column; }
    QWidget* divider() const { return line; }
    QWidget* freePlayArea() const { return freePlay; }

private:
    QWidget* column;
    Navigator* left;
    QWidget* line;
    QWidget* freePlay;
};
