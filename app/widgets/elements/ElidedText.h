#pragma once

#include "utils/styles/Theme.h"

#include <QWidget>

// Plain text in one text style, wrapped into at most a given number of lines; a text that needs more ends
// its last line with an ellipsis. Its height follows its width.
class ElidedText : public QWidget
{
    Q_OBJECT
public:
    ElidedText(QString text, TextStyle style, int maxLines, Qt::Alignment alignment = Qt::AlignLeft, QWidget* parent = nullptr);

    void setText(const QString& text);
    const QString& text() const { return content; }
    // The lines as drawn at a width, the last one cut when the text is longer.
    QStringList linesFor(qreal width) const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString content;
    TextStyle style;
    int maxLines;
    Qt::Alignment alignment;
};
