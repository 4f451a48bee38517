#pragma once

#include <QAbstractButton>

#include <functional>

class QLabel;
class QLineEdit;

// One option of a checkbox question: a check mark and the text, and for the free answer a text field beside
// them in a small white box. A press anywhere but the field runs the callback.
class SurveyCheckboxOption : public QAbstractButton
{
    Q_OBJECT

public:
    SurveyCheckboxOption(const QString& text, bool selected, std::function<void()> onTap, bool withField = false,
        QWidget* parent = nullptr);

    void setSelected(bool selected);
    bool isSelected() const { return selected; }
    const QString& optionText() const { return label; }
    // The free answer's field, or none.
    QLineEdit* field() const { return edit; }

    static void preloadImages();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString label;
    bool selected;
    QLabel* mark;
    QLineEdit* edit = nullptr;
};
