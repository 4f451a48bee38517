#pragma once

#include <QString>
#include <QWidget>

// The trailing text of a settings row: one right-aligned line in the body-large style, cut with an ellipsis
// when it does not fit the room the row leaves it.
class SettingsTrailingText : public QWidget
{
    Q_OBJECT
public:
    explicit SettingsTrailingText(const QString& text, QWidget* parent = nullptr);

    void setText(const QString& text);
    // A short value (a size, a count) is never cut: the row's label gives way to it. Long ones (an address)
    // are cut at the end.
    void setKeptWhole(bool keptWhole);
    // Where a long value is cut. An e-mail address is cut in the middle, so both its start and its domain stay
    // readable; while it is cut, the row it sits in shows the whole value as its tool tip.
    void setElideMode(Qt::TextElideMode mode);
    const QString& text() const { return fullText; }
    // The line as drawn at the current width.
    QString shownText() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The text takes no pointer, so the tool tip belongs to the row under it.
    void updateToolTip();

    bool whole = false;
    Qt::TextElideMode elideMode = Qt::ElideRight;
    bool toolTipSet = false;
    QString fullText;
};
