/*
 * Builds an option as one button whose child is a row holding the mark and the words. A press only
 * runs the callback and leaves the selection alone; the mark changes when setSelected is called
 * from outside.
 */
#include "SurveyRadioOption.h"

#include "PromptParts.h"
#include "utils/styles/Theme.h"
#include "widgets/elements/TambrixButton.h"

#include <QHBoxLayout>
#include <QLabel>

namespace {

const QString radioOnPath = QStringLiteral(":/assets/images/account/radio-button-on.png");
const QString radioOffPath = QStringLiteral(":/assets/images/account/radio-button-off.png");

QPixmap radioPixmap(bool on) { return PromptParts::cachedPixmap(on ? radioOnPath : radioOffPath); }

} // namespace

void SurveyRadioOption::preloadImages()
{
    radioPixmap(true);
    radioPixmap(false);
}

SurveyRadioOption::SurveyRadioOption(const QString& text, bool isSelected, std::function<void()> onTap, QWidget* parent)
    : QWidget(parent), label(text), selected(isSelected)
{
    // Asks for both marks before either is needed, so the first change of selection does not have
    // to wait for the other picture.
    preloadImages();
    auto* row = new QWidget;
    auto* rowLayout = new QHBoxLayout(row);
    rowLayout->setContentsMargins(16, 0, 16, 0);
    rowLayout->setSpacing(8);
    mark = new QLabel(row);
    mark->setFixedSize(24, 24);
    mark->setScaledContents(true);
    auto* words = new QLabel(text, row);
    words->setTextFormat(Qt::PlainText);
    words->setWordWrap(true);
    words->setFont(Theme::text(Theme::TextRole::bodyMedium).font());
    // Both labels let the mouse through, so a press on the words or the mark lands on the button
    // beneath them.
    words->setAttribute(Qt::WA_TransparentForMouseEvents);
    mark->setAttribute(Qt::WA_TransparentForMouseEvents);
    rowLayout->addWidget(mark);
    rowLayout->addWidget(words, 1);

    TambrixButton::Options options;
    options.style = TambrixButtonStyle::secondaryRect;
    options.size = TambrixButtonSize::image;
    options.child = row;
    options.onPressed = std::move(onTap);
    press = new TambrixButton(options, this);
    press->setObjectName(QStringLiteral("surveyRadioOption"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(16, 8, 16, 8);
    outer->addWidget(press);
    // The mark has no picture until this call, which needs the label created above.
    setSelected(isSelected);
}

void SurveyRadioOption::setSelected(bool value)
{
    selected = value;
    mark->setPixmap(radioPixmap(value));
}
