#pragma once

#include <QAbstractButton>

#include <functional>

// The picture of one electronic-kit audio set-up in a rounded tile: blue-framed when selected, with a
// "Recommended" badge when recommended, and a soft shadow while it can be tapped.
class AudioSettingImage : public QAbstractButton
{
    Q_OBJECT
public:
    static constexpr int cornerRadius = 20;
    static constexpr int tileHeight = 160;
    static inline const QColor blue { 0xFF007FD5 };
    static inline const QColor tileColour { 0xFFF8F8F8 };

    AudioSettingImage(const QString& imageKey, std::function<void()> onTap, bool selected, bool recommended,
                      QWidget* parent = nullptr);

    // "assets/images/info/" + key + "-desktop.png".
    static QString assetPath(const QString& imageKey);

    void setSelected(bool selected);
    bool isSelected() const { return selectedTile; }
    bool isRecommended() const { return recommendedTile; }
    bool isTappable() const { return tappable; }
    const QString& imageKey() const { return key; }
    void setBadgeText(const QString& text);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString key;
    bool tappable;
    bool selectedTile;
    bool recommendedTile;
    QString badge;
};
