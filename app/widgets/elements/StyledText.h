#pragma once

#include "utils/styles/Theme.h"

#include <QTextOption>
#include <QWidget>

#include <vector>

class QTextLayout;

// A plain text in one text style, laid out at the style's line height: every line box is size × line height
// tall, so the baselines of two lines sit exactly that far apart. A plain QLabel cannot do this; it always
// spaces lines by the font's own metrics. Wraps at word boundaries, or keeps to its own line breaks and
// elides what does not fit.
class StyledText : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text)
public:
    StyledText(const QString& text, const TextStyle& style, QWidget* parent = nullptr);

    QString text() const { return content; }
    void setText(const QString& text);
    const TextStyle& style() const { return textStyle; }
    void setStyle(const TextStyle& style);
    bool wordWrap() const { return wrapping; }
    void setWordWrap(bool on);
    // Only a text that does not wrap is elided.
    Qt::TextElideMode elideMode() const { return elision; }
    void setElideMode(Qt::TextElideMode mode);
    Qt::Alignment alignment() const { return align; }
    void setAlignment(Qt::Alignment alignment);

    // The height of one line box in logical pixels.
    qreal lineHeight() const;
    // The baselines of the text's lines laid out at a width, from the widget's top.
    std::vector<qreal> baselines(int width) const;
    // The text as painted at the current width: elided when it does not wrap and does not fit.
    QString shownText() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return wrapping; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Lays a text out at a width, each line box placed at the style's line height, and returns the height.
    qreal layOut(QTextLayout& layout, const QString& text, qreal width, QTextOption::WrapMode wrap) const;
    QTextOption::WrapMode wrapMode() const;
    // The longest line's width when nothing wraps but at the text's own line breaks.
    qreal naturalWidth() const;
    void updateGeometryAndRepaint();

    QString content;
    TextStyle textStyle;
    bool wrapping = false;
    Qt::TextElideMode elision = Qt::ElideNone;
    Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop;
};
