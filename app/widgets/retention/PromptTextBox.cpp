/*
 * Wraps a length-limited editor in a painted rounded box and reports typing as textEdited. Text
 * set from code takes the same path through the editor's change signal, so a flag held during
 * setText tells the two apart.
 */
#include "PromptTextBox.h"

#include "utils/styles/Theme.h"
#include "widgets/elements/LimitedPlainTextEdit.h"

#include <QPainter>
#include <QPlainTextEdit>
#include <QVBoxLayout>

PromptTextBox::PromptTextBox(const QString& hint, QWidget* parent) : QWidget(parent), edit(new LimitedPlainTextEdit(this))
{
    setMinimumHeight(minimumBoxHeight);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->addWidget(edit);
    edit->setFrameShape(QFrame::NoFrame);
    edit->setFont(Theme::text(Theme::TextRole::bodyMedium).font());
    edit->setPlaceholderText(hint);
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Base, Theme::surface);
    palette.setColor(QPalette::Text, Theme::text(Theme::TextRole::bodyMedium).color);
    palette.setColor(QPalette::PlaceholderText, Theme::paleGrey);
    edit->setPalette(palette);
    // Lets the box painted by paintEvent show through instead of a filled rectangle of the
    // viewport.
    edit->viewport()->setAutoFillBackground(false);
    connect(edit, &QPlainTextEdit::textChanged, this, [this] {
        if (!settingText)
            emit textEdited(edit->toPlainText());
    });
}

QString PromptTextBox::text() const { return edit->toPlainText(); }

QPlainTextEdit* PromptTextBox::editor() const { return edit; }

void PromptTextBox::setText(const QString& text)
{
    // Setting the same text again would needlessly move the cursor and drop the undo history.
    if (text == edit->toPlainText())
        return;
    // The editor signals its change during the call below, so the flag has to be up before it and
    // down after it.
    settingText = true;
    edit->setLimitedText(text);
    settingText = false;
}

void PromptTextBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Theme::surface);
    painter.drawRoundedRect(QRectF(rect()), 20, 20);
}
