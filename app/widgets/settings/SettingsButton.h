#pragma once

#include "models/enums/utils/SettingsButtonType.h"

#include <QAbstractButton>
#include <QColor>
#include <QString>

#include <functional>
#include <optional>

class QLabel;

// One row of a settings-style list: an optional link icon, the title, an optional value text, a flexible
// space, an optional trailing control and the disclosure arrow. The whole row is one button; a row without
// an action is disabled. Its type decides the space around it, its rounded corners and the separator below.
class SettingsButton : public QAbstractButton
{
    Q_OBJECT
public:
    static constexpr int rowHeight = 64;
    static constexpr int sideSpace = 16;
    static constexpr int cornerRadius = 20;
    static inline const QColor lightColour { 0xFFF8F8F8 };
    static inline const QColor darkColour { 0xFFC9C9C9 };
    static inline const QColor separatorColour { 0xFFEBEBEB };

    struct Options
    {
        QString title {};
        std::optional<QString> value {};
        QWidget* trailing = nullptr; // the row takes it
        bool link = false;
        bool disclosure = true;
        bool light = true;
        std::function<void()> onPressed {};
        SettingsButtonType type = SettingsButtonType::individual;
    };

    explicit SettingsButton(Options options, QWidget* parent = nullptr);

    void setTitle(const QString& text);
    void setValue(const QString& text);

    SettingsButtonType type() const { return buttonType; }
    QColor rowColour() const { return light ? lightColour : darkColour; }
    // The card of the row, without the space around it.
    QRect cardRect() const;
    QLabel* titleView() const { return titleLabel; }
    QLabel* valueView() const { return valueLabel; }
    QWidget* trailing() const { return trailingWidget; }
    bool showsLinkIcon() const { return linkIcon != nullptr; }
    bool showsDisclosure() const { return disclosureIcon != nullptr; }

    QSize sizeHint() const override;

protected:
    bool hitButton(const QPoint& position) const override;
    void paintEvent(QPaintEvent* event) override;

private:
    SettingsButtonType buttonType;
    bool light;
    QLabel* titleLabel = nullptr;
    QLabel* valueLabel = nullptr;
    QWidget* trailingWidget = nullptr;
    QWidget* linkIcon = nullptr;
    QWidget* disclosureIcon = nullptr;
};
