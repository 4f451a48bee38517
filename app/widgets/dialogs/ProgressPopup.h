#pragma once

#include <QWidget>

class QLabel;

// The dark box of free play's progress popups: a picture or a spinner above a white text, on black at alpha
// 168 with corner radius 20. It stays until its caller closes it: a click outside, Escape and the back request
// are all ignored. `SavingDialog` and `ProcessingDialog` are its two forms.
class ProgressPopup : public QWidget
{
    Q_OBJECT
public:
    static inline const QColor background { 0, 0, 0, 168 };
    static constexpr int cornerRadius = 20;

    // Shows the popup above everything; close it with close(popup) (a popup already gone is ignored).
    static ProgressPopup* show(QWidget* context, ProgressPopup* popup);
    static void close(ProgressPopup* popup);

    QLabel* label() const { return text; }

protected:
    // The text's weight is `textWeightSteps` lighter than the medium title's; an invalid size sizes to the content.
    ProgressPopup(const QString& text, QWidget* picture, int textWeightSteps, QSize fixedSize);
    void paintEvent(QPaintEvent* event) override;

private:
    QLabel* text = nullptr;
};
