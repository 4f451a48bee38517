#pragma once

#include <QWidget>

class LimitedPlainTextEdit;
class QPlainTextEdit;

// The multi-line answer field of the review and survey prompts: borderless text in a light box rounded by
// 20, 16 points of inner margin, at least 128 high, with an optional grey hint; at most
// LimitedPlainTextEdit::defaultMaxLength characters.
class PromptTextBox : public QWidget
{
    Q_OBJECT

public:
    static constexpr int minimumBoxHeight = 128;

    explicit PromptTextBox(const QString& hint = {}, QWidget* parent = nullptr);

    QString text() const;
    // Sets the text without announcing it as typed.
    void setText(const QString& text);
    QPlainTextEdit* editor() const;

signals:
    void textEdited(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    LimitedPlainTextEdit* edit;
    bool settingText = false;
};
