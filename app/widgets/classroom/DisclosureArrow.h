#pragma once

#include <QWidget>

class QVariantAnimation;

// The 7 by 12 disclosure arrow of the classroom's lists: a quarter turn when open, three quarters when
// closed, turning over 300 ms.
class DisclosureArrow : public QWidget
{
    Q_OBJECT
public:
    static constexpr int turnMs = 300;
    static inline const QString asset = QStringLiteral("assets/images/general/disclosure-icon.png");

    explicit DisclosureArrow(bool open, QWidget* parent = nullptr);

    void setOpen(bool open);
    bool isOpen() const { return opened; }
    // The turn shown now, in quarter turns.
    qreal quarterTurns() const { return turns; }
    QSize sizeHint() const override { return { 12, 12 }; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool opened;
    qreal turns;
    QVariantAnimation* turn;
};
