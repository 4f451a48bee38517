/*
 * Draws one checkbox row from child widgets and reports presses, without deciding for itself
 * whether it is ticked. A click runs the callback given to the constructor; the mark changes when
 * the owner calls setSelected. With a field, the row also holds a line edit that the owner reaches
 * through field().
 */
#include "SurveyCheckboxOption.h"

#include "PromptParts.h"
#include "utils/styles/Theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>

namespace {

const QString checkOnPath = QStringLiteral(":/assets/images/account/check-button-on.png");
const QString checkOffPath = QStringLiteral(":/assets/images/account/check-button-off.png");

QPixmap checkPixmap(bool on) { return PromptParts::cachedPixmap(on ? checkOnPath : checkOffPath); }

// The free answer's field: white, rounded by 8, 4 points of margin around the text.
class FreeAnswerBox : public QWidget
{
public:
    // Putting the field in the layout makes this box its parent, so the box also deletes it.
    explicit FreeAnswerBox(QLineEdit* field, QWidget* parent) : QWidget(parent)
    {
        auto* layout = new QHBoxLayout(this);
        layout->setContentsMargins(4, 4, 4, 4);
        layout->addWidget(field);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::white);
        painter.drawRoundedRect(QRectF(rect()), 8, 8);
    }
};

} // namespace

void SurveyCheckboxOption::preloadImages()
{
    checkPixmap(true);
    checkPixmap(false);
}

SurveyCheckboxOption::SurveyCheckboxOption(
    const QString& text, bool isSelected, std::function<void()> onTap, bool withField, QWidget* parent)
    : QAbstractButton(parent), label(text), selected(isSelected)
{
    preloadImages();
    setObjectName(QStringLiteral("surveyCheckboxOption"));
    setCursor(Qt::PointingHandCursor);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(16, 8, 0, 8);
    row->setSpacing(8);
    mark = new QLabel(this);
    mark->setFixedSize(24, 24);
    mark->setScaledContents(true);
    // The mark and the words let the mouse through, so a press on them counts as a click on the
    // button underneath.
    mark->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* words = new QLabel(text, this);
    words->setTextFormat(Qt::PlainText);
    words->setWordWrap(!withField);
    words->setFont(Theme::text(Theme::TextRole::bodyMedium).font());
    words->setAttribute(Qt::WA_TransparentForMouseEvents);
    row->addWidget(mark);
    // Beside a field the words keep their own width and the field takes the rest; without one they
    // stretch and wrap.
    row->addWidget(words, withField ? 0 : 1);
    if (withField)
    {
        edit = new QLineEdit;
        edit->setFrame(false);
        edit->setFont(Theme::text(Theme::TextRole::bodyMedium).font());
        row->addSpacing(8);
        row->addWidget(new FreeAnswerBox(edit, this), 1);
    }
    connect(this, &QAbstractButton::clicked, this, [action = std::move(onTap)] {
        if (action)
            action();
    });
    setSelected(isSelected);
}

void SurveyCheckboxOption::setSelected(bool value)
{
    selected = value;
    mark->setPixmap(checkPixmap(value));
}

// QAbstractButton leaves paintEvent pure virtual, so it must be defined; the child widgets do the
// drawing.
void SurveyCheckboxOption::paintEvent(QPaintEvent*) {}
