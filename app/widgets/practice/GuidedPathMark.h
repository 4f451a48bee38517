#pragma once

#include <QWidget>

// The left column of a guided-path row: the loop's box (ticked when the loop is completed) 8 points down
// and, for every loop but the last, a grey dashed line below it down to the row's bottom, so the boxes of
// the path are joined.
class GuidedPathMark : public QWidget
{
    Q_OBJECT
public:
    static constexpr int boxSide = 24;
    static constexpr int boxTop = 8;
    static inline const QString tickedBox = QStringLiteral("assets/images/account/checkbox-selected.png");
    static inline const QString emptyBox = QStringLiteral("assets/images/account/checkbox-deselected.png");

    GuidedPathMark(bool ticked, bool joinsNext, QWidget* parent = nullptr);

    bool ticked() const { return tick; }
    bool joinsNext() const { return join; }
    // The dashed line's box; empty when the mark does not join the next one.
    QRectF connectorRect() const;

    QSize sizeHint() const override { return { boxSide, boxTop + boxSide }; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool tick;
    bool join;
};
