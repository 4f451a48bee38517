#pragma once

#include <QWidget>

// The survey's progress: a row 10 high of equal rounded segments, blue up to the current step.
class SurveyProgressWidget : public QWidget
{
    Q_OBJECT

public:
    static constexpr int barHeight = 10;
    static inline const QColor reachedColour { 0, 127, 213 };
    static inline const QColor openColour { 0xFFC6D9EE };

    explicit SurveyProgressWidget(QWidget* parent = nullptr);

    void setProgress(int step, int steps);
    int step() const { return current; }
    int steps() const { return count; }
    // How many segments are filled.
    int filledSegments() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int current = 0;
    int count = 1;
};
