/*
 * Builds one limb's column from labels: a swatch with the name, the value and, if the limb was
 * measured, a verdict. Everything is decided once in the constructor, and nothing updates it
 * afterwards, so new data needs a new item. The accessors read the shown text and colour back from
 * the labels.
 */
#include "DynamicConsistencyItem.h"

#include "SummaryPanelStyle.h"

#include "models/enums/DynamicConsistencyTypeExtension.h"
#include "utils/AppLocalization.h"
#include "utils/LocaleFormats.h"
#include "utils/styles/Theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace {

// The label has no parent yet; adding it to a layout gives it one. The style sheet gets the colour
// as #rrggbb, without any alpha.
QLabel* styledLabel(const QString& text, const TextStyle& style, const QColor& colour)
{
    auto* label = new QLabel(text);
    label->setFont(style.font());
    label->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(colour.name()));
    return label;
}

// The limb's 10 × 10 rounded square.
class LimbSwatch : public QWidget
{
public:
    explicit LimbSwatch(QColor colour) : colour(colour) { setFixedSize(10, 10); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        // A radius of 5 on a side of 10 rounds the swatch to a full circle.
        painter.drawRoundedRect(QRectF(rect()), 5, 5);
    }

private:
    QColor colour;
};

} // namespace

// Every type other than hands gets the lighter blue.
QColor DynamicConsistencyItem::limbColour(DynamicConsistencyType type)
{
    return type == DynamicConsistencyType::hands ? QColor(0xFF0071D3) : QColor(0xFF00B6F2);
}

DynamicConsistencyItem::DynamicConsistencyItem(SummaryDynamicConsistencyItem given, QWidget* parent)
    : QWidget(parent), item(given)
{
    setObjectName(QStringLiteral("dynamicConsistencyItem"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // The row is filled before it joins the column; its widgets become children of this item when
    // addLayout attaches it.
    auto* nameRow = new QHBoxLayout;
    nameRow->setSpacing(8);
    nameRow->addWidget(new LimbSwatch(limbColour(item.type)));
    const TextStyle body = Theme::text(Theme::TextRole::bodyMedium);
    nameRow->addWidget(styledLabel(DynamicConsistencyTypeExtension::name(item.type), body, body.color));
    nameRow->addStretch(1);
    column->addLayout(nameRow);
    column->addSpacing(2);
    const TextStyle headline = Theme::text(Theme::TextRole::headlineMedium);
    // An unmeasured limb shows a dash, since a percentage would look like a real result.
    const QString shown = item.measured ? LocaleFormats::wholePercent(item.value, SummaryPanelStyle::locale(parent))
                                        : QStringLiteral("-");
    value = styledLabel(shown, headline, headline.color);
    value->setObjectName(QStringLiteral("limbValue"));
    column->addWidget(value);
    // Without a measurement verdict stays null, and the accessors below then return an empty
    // string and an invalid colour.
    if (item.measured)
    {
        const AppLocalizations& texts = AppLocalization::instance();
        // The limit is inclusive: a value exactly at goodFrom counts as consistent.
        const bool consistent = item.value >= SummaryPanelStyle::goodFrom;
        const TextStyle small = Theme::text(Theme::TextRole::titleSmall);
        verdict = styledLabel(consistent ? texts.consistentTitle() : texts.inconsistentTitle(),
            small.withSize(small.size - 1).lighter(), consistent ? consistentColour : inconsistentColour);
        verdict->setObjectName(QStringLiteral("limbVerdict"));
        // The colour is also kept as a property, so that verdictColour need not parse it out of
        // the style sheet.
        verdict->setProperty("colour", consistent ? consistentColour : inconsistentColour);
        column->addWidget(verdict);
    }
}

QString DynamicConsistencyItem::valueText() const { return value->text(); }
QString DynamicConsistencyItem::verdictText() const { return verdict != nullptr ? verdict->text() : QString(); }
QColor DynamicConsistencyItem::verdictColour() const
{
    return verdict != nullptr ? verdict->property("colour").value<QColor>() : QColor();
}
