#pragma once

#include <QColor>
#include <QWidget>

class Tween;

// The text of a section tile or transition marker: on the summary a check that slides in while the entry
// is selected, then the start time and, two weights bolder, the label.
class BigScrubberText : public QWidget
{
    Q_OBJECT
public:
    static constexpr int checkWidth = 14;
    static constexpr int animationMs = 300;
    static inline const QString checkImage = QStringLiteral("assets/images/activity/selected-section.png");

    BigScrubberText(QColor colour, QString time, QString label, Qt::Alignment alignment, bool check, bool summary,
        QWidget* parent = nullptr);

    void setLook(QColor colour, bool check);
    bool checkShown() const { return checked; }
    QColor colour() const { return textColour; }
    QString text() const;
    // The row's own width: the summary's space, the check's current width, the texts and their padding.
    int naturalWidth() const;
    QSize sizeHint() const override;

signals:
    // The check's slide moved, so the row's own width changed.
    void naturalWidthChanged();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor textColour;
    QString time;
    QString label;
    Qt::Alignment alignment;
    bool checked;
    bool summary;
    Tween* checkSlide;
};
