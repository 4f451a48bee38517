#pragma once

#include "models/database/Tooltip.h"
#include "utils/styles/Theme.h"

#include <QTextLayout>
#include <QWidget>

#include <functional>
#include <vector>

// One paragraph of a course text: plain runs and tooltip words laid out as plain text with formats (never
// rich text, so a server text cannot bring markup). A tooltip word is underlined, one step bolder, followed
// by an orange dot, and shows the hand cursor; a tap on it reports its tooltip, a tap elsewhere reports a
// plain tap.
class TooltipTextBlock : public QWidget
{
    Q_OBJECT

public:
    static inline const QString dot = QStringLiteral("\u25CF");

    explicit TooltipTextBlock(QWidget* parent = nullptr);

    void addPlain(const QString& text);
    void addTooltip(const QString& text, const Tooltip& tooltip);
    bool isEmpty() const { return content.isEmpty(); }
    const QString& text() const { return content; }

    // Where each tooltip word lies (for taps and tests), after the block has been laid out at its width.
    std::vector<QRectF> tooltipRects() const;
    const std::vector<Tooltip>& tooltips() const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return QSize(0, 0); }

signals:
    void tooltipTapped(const Tooltip& tooltip);
    void plainTapped();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Word
    {
        int start;
        int length; // the word and its dot
        Tooltip tooltip;
    };

    qreal layOut(QTextLayout& layout, qreal width) const;
    std::optional<size_t> wordAt(QPointF position) const;

    QString content;
    std::vector<Word> words;
    std::vector<Tooltip> wordTooltips;
    QList<QTextLayout::FormatRange> formats;
    TextStyle style;
    mutable QTextLayout layout;
};
