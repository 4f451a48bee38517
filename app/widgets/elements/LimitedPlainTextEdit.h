#pragma once

#include <QKeyEvent>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTextCursor>

#include <algorithm>

// A multi-line text field that holds at most `maxLength` characters. A paste is cut to what still fits
// before it reaches the text layout (a long paste without line breaks would keep the window busy for
// minutes and be sent whole), and typing stops at the limit.
class LimitedPlainTextEdit : public QPlainTextEdit
{
public:
    // Enough for any comment or note a person writes.
    static constexpr int defaultMaxLength = 5000;

    explicit LimitedPlainTextEdit(QWidget* parent = nullptr, int maxLength = defaultMaxLength)
        : QPlainTextEdit(parent), limit(maxLength)
    {
    }

    int maxLength() const { return limit; }

    // Replaces the text, cut to the limit.
    void setLimitedText(const QString& text) { setPlainText(text.left(limit)); }

protected:
    void insertFromMimeData(const QMimeData* source) override
    {
        if (source == nullptr || !source->hasText())
            return;
        textCursor().insertText(source->text().left(room()));
        ensureCursorVisible();
    }

    void keyPressEvent(QKeyEvent* event) override
    {
        // Printable text (a line break included) that would not fit is refused; keys that move or delete
        // pass.
        const QString typed = event->text();
        const bool inserts = !typed.isEmpty() && (typed.at(0).isPrint() || typed == "\r" || typed == "\n");
        if (inserts && room() < typed.size())
        {
            event->accept();
            return;
        }
        QPlainTextEdit::keyPressEvent(event);
    }

private:
    // What may still be inserted at the cursor, counting the selection it replaces.
    int room() const
    {
        const int length = document()->characterCount() - 1;
        const QTextCursor cursor = textCursor();
        return std::max(0, limit - length + (cursor.selectionEnd() - cursor.selectionStart()));
    }

    int limit;
};
