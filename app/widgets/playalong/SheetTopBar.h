#pragma once

#include <QWidget>

#include <functional>

class QAbstractButton;
class QLabel;

// The 48-point top bar of the run's settings sheets: the sheet's title with its hero tag and a close button.
class SheetTopBar : public QWidget
{
    Q_OBJECT
public:
    static constexpr int barHeight = 48;

    SheetTopBar(const QString& title, const QString& heroTag, std::function<void()> onClose, QWidget* parent = nullptr);

    QLabel* titleLabel() const { return title; }
    QAbstractButton* closeButton() const { return close; }
    // Closes the sheet the widget stands in (the sheet's page is the current route of its navigator).
    static void closeSheetOf(QWidget* page);

private:
    QLabel* title = nullptr;
    QAbstractButton* close = nullptr;
};
