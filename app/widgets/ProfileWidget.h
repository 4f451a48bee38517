#pragma once

#include <QAbstractButton>
#include <QString>

#include <functional>
#include <optional>

class QLabel;

// The labelled row of the settings-style lists: a label on the left, an optional control taking the rest of
// the width (aligned to the end) and an optional disclosure arrow. With an action the whole row is a button.
class ProfileWidget : public QAbstractButton
{
    Q_OBJECT
public:
    static constexpr int rowHeight = 64;
    static constexpr int sideSpace = 16;
    static constexpr int cornerRadius = 20;

    struct Options
    {
        std::optional<QString> label {};
        QWidget* content = nullptr; // the row takes it
        bool disclosure = false;
        std::function<void()> onPressed {};
    };

    explicit ProfileWidget(Options options, QWidget* parent = nullptr);

    void setLabel(const QString& text);
    QLabel* labelView() const { return labelWidget; }
    QWidget* content() const { return contentWidget; }
    bool hasDisclosure() const { return disclosureWidget != nullptr; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QLabel* labelWidget = nullptr;
    QWidget* contentWidget = nullptr;
    QWidget* disclosureWidget = nullptr;
};
