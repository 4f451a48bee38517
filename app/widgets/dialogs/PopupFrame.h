#pragma once

#include <QWidget>

class RoundedFace;

// The look every popup of the application shares: a box with corner radius 20 on 0xFFEFEFEF, no shadow, its
// content clipped to the shape. It is as wide as its content may grow (at most `maxWidth`, narrower when the
// window is) and as high as the content needs at that width. The dialog routes keep it 16 points from the
// window's edges.
class PopupFrame : public QWidget
{
    Q_OBJECT
public:
    static constexpr int cornerRadius = 20;
    static constexpr int defaultMaxWidth = 500;

    explicit PopupFrame(QWidget* content, int maxWidth = defaultMaxWidth, QWidget* parent = nullptr);

    QWidget* content() const { return inner; }
    int maxWidth() const { return widest; }

    QSize sizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

private:
    RoundedFace* face = nullptr;
    QWidget* inner = nullptr;
    int widest;
};
