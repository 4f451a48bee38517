/*
 * Offers a list of strings with a live search and reports the chosen one by its index. The
 * constructor makes one row per item, and filter merely hides or shows these rows, so buttons[i]
 * belongs to items[i] throughout. A click on a row runs choose, which calls onSelected and then
 * dismiss; Close goes straight to dismiss, which pops the list from its Navigator.
 */
#include "DialogListWidget.h"

#include "utils/LocalizationHelperStateless.h"
#include "utils/navigation/Navigator.h"
#include "utils/styles/Theme.h"

#include "AppLocalizations.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// A row of the list: a flat button holding the entry's name as a label that wraps, sized by that label.
class ChoiceRow : public QPushButton
{
public:
    // A push button does not wrap its own text, so that text stays empty and a child label shows
    // the name. The accessible name gives screen readers what the empty button text cannot.
    ChoiceRow(const QString& text, QWidget* parent) : QPushButton(parent)
    {
        setFlat(true);
        setCursor(Qt::PointingHandCursor);
        setAccessibleName(text);
        setStyleSheet(QStringLiteral("QPushButton { border: none; padding: 0; }"));
        auto* name = new QLabel(text, this);
        // Keeps a name that looks like rich text from being interpreted; it shows as it is
        // written.
        name->setTextFormat(Qt::PlainText);
        name->setWordWrap(true);
        name->setFont(Theme::text(Theme::TextRole::bodyLarge).font());
        name->setStyleSheet(QStringLiteral("QLabel { color: #464646; background: transparent; }"));
        // Mouse events over the label go to the button beneath, so the whole row acts as one
        // target.
        name->setAttribute(Qt::WA_TransparentForMouseEvents);
        auto* inside = new QHBoxLayout(this);
        inside->setContentsMargins(4, 10, 4, 10);
        inside->addWidget(name);
    }

    // The label's size, not a button's of an empty text.
    QSize sizeHint() const override { return QWidget::sizeHint(); }
    // QWidget's versions ask the row's layout, and so the label, for the size.
    QSize minimumSizeHint() const override { return QWidget::minimumSizeHint(); }
};

} // namespace

DialogListWidget::DialogListWidget(QStringList texts, std::function<void(int)> selected, QWidget* parent)
    : QWidget(parent), items(std::move(texts)), onSelected(std::move(selected)), search(new QLineEdit(this)),
      close(new QPushButton(this))
{
    setObjectName(QStringLiteral("dialogList"));
    // Read once, through the parent passed in; the field and Close keep these texts for the life
    // of the list.
    const AppLocalizations& catalogue = LocalizationHelperStateless::localizations(parent);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 16, 16, 0);
    column->setSpacing(8);
    auto* top = new QHBoxLayout;
    search->setObjectName(QStringLiteral("dialogListSearch"));
    search->setPlaceholderText(catalogue.searchTitle());
    search->setFont(Theme::text(Theme::TextRole::bodyLarge).font());
    search->setStyleSheet(QStringLiteral("QLineEdit { border: 1px solid #ACACAC; border-radius: 20px; padding: 8px 14px;"
                                         " background: white; color: #696969; }"));
    top->addWidget(search, 1);
    close->setObjectName(QStringLiteral("dialogListClose"));
    close->setText(catalogue.closeTitle());
    close->setFlat(true);
    close->setCursor(Qt::PointingHandCursor);
    close->setFont(Theme::text(Theme::TextRole::titleSmall).font());
    close->setStyleSheet(QStringLiteral("QPushButton { color: #007FD5; border: none; background: transparent; padding: 8px; }"));
    connect(close, &QPushButton::clicked, this, &DialogListWidget::dismiss);
    top->addWidget(close);
    column->addLayout(top);

    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    // Gives the list the width of the viewport, which is what makes the labels in the rows wrap.
    scroll->setWidgetResizable(true);
    // The list scrolls up and down only: a long name wraps in its row.
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget#qt_scrollarea_viewport > QWidget { background: transparent; }"));
    auto* list = new QWidget;
    auto* rows = new QVBoxLayout(list);
    rows->setContentsMargins(0, 0, 0, 16);
    rows->setSpacing(0);
    for (const QString& item : items)
    {
        auto* button = new ChoiceRow(item, list);
        // The row carries its text, not its index; choose finds the index from it.
        connect(button, &QPushButton::clicked, this, [this, item] { choose(item); });
        rows->addWidget(button);
        buttons.push_back(button);
    }
    // Takes up the spare height, so that a few remaining rows stay together at the top.
    rows->addStretch(1);
    scroll->setWidget(list);
    column->addWidget(scroll, 1);
    connect(search, &QLineEdit::textChanged, this, &DialogListWidget::filter);
}

// The short forms are tested the other way round: "usa" must contain the query. So "us" finds
// "United States", though the name itself does not contain it, while "usab" does not. An empty
// query is contained in every string, so it matches every item.
bool DialogListWidget::matches(const QString& item, const QString& query)
{
    const QString lowered = query.toLower();
    if (item.contains(QLatin1String("United States")) && QStringLiteral("usa").contains(lowered))
        return true;
    if (item.contains(QLatin1String("United Kingdom")) && QStringLiteral("uk").contains(lowered))
        return true;
    return item.toLower().contains(lowered);
}

QStringList DialogListWidget::shownItems() const
{
    QStringList shown;
    for (std::size_t i = 0; i < buttons.size(); ++i)
        if (!buttons[i]->isHidden())
            shown << items.at(qsizetype(i));
    return shown;
}

QPushButton* DialogListWidget::itemButton(const QString& text) const
{
    // Among equal texts the first one shown wins; a text that is filtered out or unknown gives
    // null.
    for (std::size_t i = 0; i < buttons.size(); ++i)
        if (items.at(qsizetype(i)) == text && !buttons[i]->isHidden())
            return buttons[i];
    return nullptr;
}

QSize DialogListWidget::sizeHint() const
{
    return { panelWidth, 640 };
}

void DialogListWidget::filter()
{
    // Trimming makes a query of spaces alone count as empty, which brings all rows back.
    const QString query = search->text().trimmed();
    for (std::size_t i = 0; i < buttons.size(); ++i)
        buttons[i]->setHidden(!matches(items.at(qsizetype(i)), query));
}

void DialogListWidget::choose(const QString& text)
{
    // Gives the first equal entry: with the items A, B, A, a click on the third row reports 0.
    const qsizetype position = items.indexOf(text);
    // The callback runs before the list is popped, so whatever it does happens while the list is
    // still the open page. Without a callback the list just closes.
    if (position >= 0 && onSelected)
        onSelected(int(position));
    dismiss();
}

void DialogListWidget::dismiss()
{
    // Without a navigator above the list, nothing happens and the list stays.
    if (Navigator* navigator = Navigator::of(this))
        navigator->pop();
}

void DialogListWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath panel;
    // Only the rounded shape is filled, so whatever lies behind the widget shows at its four
    // corners.
    panel.addRoundedRect(QRectF(rect()), cornerRadius, cornerRadius);
    painter.fillPath(panel, Theme::background);
}

void DialogListWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The focus is set on the next pass of the event loop, after the show event has been handled.
    // With the field as the timer's context, the call is dropped if the field is deleted first.
    QTimer::singleShot(0, search, [field = search] { field->setFocus(Qt::OtherFocusReason); });
}
