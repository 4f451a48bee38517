#pragma once

#include <QWidget>

class QLabel;

// The title of a group of settings rows, left-aligned with 16 points above it.
class SettingsSectionWidget : public QWidget
{
    Q_OBJECT
public:
    static constexpr int spaceAbove = 16;

    explicit SettingsSectionWidget(const QString& title, QWidget* parent = nullptr);

    void setTitle(const QString& text);
    QLabel* titleView() const { return titleLabel; }

private:
    QLabel* titleLabel = nullptr;
};
