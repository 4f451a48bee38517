#pragma once

#include <qcoro/qcorotask.h>

#include <QWidget>

// A dark box with a spinner and a title, shown over the window while something runs that the user must wait
// for. Neither the back request nor a click outside closes it: whoever opened it does.
class ActivityIndicator : public QWidget
{
    Q_OBJECT
public:
    static constexpr int boxWidth = 213;
    static constexpr int boxHeight = 164;
    static constexpr int cornerRadius = 20;
    static inline const QColor fill { 0, 0, 0, 168 };

    explicit ActivityIndicator(const QString& title, QWidget* parent = nullptr);

    QString title() const { return titleText; }
    QSize sizeHint() const override { return { boxWidth, boxHeight }; }

    // Shows the indicator above everything; completes once it has been closed.
    static QCoro::Task<> show(QWidget* context, ActivityIndicator* indicator);
    // Closes a shown indicator; false when it is not shown (or already closing).
    static bool close(ActivityIndicator* indicator);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString titleText;
};
