#pragma once

#include <QLineEdit>

#include <functional>

// One box of the six-digit code: a white box holding one digit, or a zero-width space while empty so that
// Backspace in an empty box is still a change the box sees.
class VerifyCodeTextField : public QLineEdit
{
    Q_OBJECT
public:
    static inline const QString placeholder = QString(QChar(0x200B));
    static constexpr int boxWidth = 40;
    static constexpr int boxHeight = 64;

    // The update receives the box's position and what the edit leaves in it.
    using Update = std::function<void(int position, const QString& text)>;

    VerifyCodeTextField(int position, Update update, QWidget* parent = nullptr);

    int position() const { return place; }
    // The box's text as its row holds it, the caret after the last character.
    void showText(const QString& text);

    // What an edit from the old text to the new one leaves: the newly typed digit where the old one stood
    // before or after it; non-digits are dropped first.
    static QString resolveEdit(const QString& oldText, const QString& newText);

signals:
    // Focus moves on after a digit and back after a deletion; off the row past either end.
    void focusStep(int position, int direction);

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    void edited(const QString& text);

    int place;
    Update update;
    QString shown;
};
