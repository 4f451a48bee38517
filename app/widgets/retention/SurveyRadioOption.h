#pragma once

#include <QWidget>

#include <functional>

class QLabel;
class TambrixButton;

// One single-choice option of the survey and the review prompt: a radio mark and the text on a rectangular
// button; a press runs the callback.
class SurveyRadioOption : public QWidget
{
    Q_OBJECT

public:
    SurveyRadioOption(const QString& text, bool selected, std::function<void()> onTap, QWidget* parent = nullptr);

    void setSelected(bool selected);
    bool isSelected() const { return selected; }
    const QString& text() const { return label; }
    TambrixButton* button() const { return press; }

    // The two marks, read once so the first screen does not wait for them.
    static void preloadImages();

private:
    QString label;
    bool selected;
    TambrixButton* press;
    QLabel* mark;
};
