/*
 * Assembles the dynamics card and manages the life of its body. With an expand callback the body
 * is built on each opening and dropped on closing; without one it is built at once and stays.
 * buildBody chooses between the run chart with its series row and the ring chart with the limb
 * items, depending on whether run data was given. The selected series lives in this widget and not
 * in the body, so it survives closing and is restored on the next opening.
 */
#include "SummaryDynamicConsistencyWidget.h"

#include "DynamicConsistencyGraph.h"
#include "DynamicConsistencyItem.h"
#include "DynamicConsistencySummaryGraph.h"
#include "SummaryPanelStyle.h"
#include "SummarySeriesRow.h"

#include "utils/AppLocalization.h"
#include "utils/LocaleFormats.h"
#include "utils/painters/SummaryDynamicConsistencyPainter.h"
#include "utils/styles/Theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QVBoxLayout>

SummaryDynamicConsistencyWidget::SummaryDynamicConsistencyWidget(std::optional<SummaryDynamicConsistency> given,
    std::function<void()> onExpand, std::optional<RunData> runData, SummaryPanel::InfoCallback onInfo, QWidget* parent)
    : QWidget(parent), record(std::move(given)), run(std::move(runData))
{
    setObjectName(QStringLiteral("summaryDynamics"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // After this early return card, total and body are all null, which is why totalText and
    // totalColour check for null and why panel() can return null.
    if (!record)
    {
        setFixedHeight(0); // an empty box: no header, no body
        return;
    }
    const AppLocalizations& texts = AppLocalization::instance();
    SummaryPanel::Options options;
    options.title = texts.dynamicConsistencyTitle();
    options.infoTitle = texts.dynamicConsistencyTitle();
    options.infoDescription = texts.dynamicConsistencyDescription();
    options.onInfo = std::move(onInfo);
    const bool expandable = static_cast<bool>(onExpand);
    // The lambda reaches the card through this when it is called, so it can be set up before the
    // card exists. By then the card has to report its new state, as expanded() decides between
    // building and dropping.
    if (expandable)
        options.onExpand = [this, onExpand] {
            // The chart is built only while the card is open, so every opening plays its reveal.
            if (card->expanded())
                buildBody();
            card->setBodyHeight(card->expanded() ? (graphForm() ? graphBodyHeight : otherBodyHeight) : 0);
            if (!card->expanded())
                dropBody();
            // The caller is told last, when the body and its height already match the new state.
            onExpand();
        };
    card = new SummaryPanel(std::move(options), this);
    layout->addWidget(card);
    total = new QLabel(card);
    total->setObjectName(QStringLiteral("dynamicsTotal"));
    total->setFont(Theme::text(Theme::TextRole::titleSmall).font());
    total->setText(LocaleFormats::wholePercent(record->total, SummaryPanelStyle::locale(parent)));
    const QColor colour = SummaryPanelStyle::headlineColour(record->total);
    total->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(colour.name()));
    // Kept for totalColour, which reads this property and not the style sheet.
    total->setProperty("colour", colour);
    card->setTrailing(total);
    if (!expandable)
    {
        buildBody();
        card->setBodyHeight(graphForm() ? graphBodyHeight : otherBodyHeight, false);
    }
    else
    {
        card->setBodyHeight(0, false);
    }
}

// Nine colours are spaced evenly from 0 to 1, so the fourth sits at 3 / 8 = 0.375. The gradient is
// only one unit wide: whoever paints with it must map that unit to the dot's width, or nearly all
// of the dot would show the last colour.
QBrush SummaryDynamicConsistencyWidget::volumeDot()
{
    QLinearGradient gradient(0, 0, 1, 0);
    const QColor colours[] = { QColor(0xFF7F7FDD), QColor(0xFFE58787), QColor(0xFF7B00CC), QColor(0, 127, 213),
        QColor(0xFF00D900), QColor(0xFFFFCE00), QColor(0xFFFF9900), QColor(0xFFDE83DE), QColor(0xFF00D99F) };
    for (int i = 0; i < 9; ++i)
        gradient.setColorAt(i / 8.0, colours[i]);
    return QBrush(gradient);
}

void SummaryDynamicConsistencyWidget::buildBody()
{
    // Discards an earlier body first, so there is at most one current body.
    dropBody();
    body = new QWidget;
    body->setObjectName(QStringLiteral("dynamicsBody"));
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(card->sidePadding(), 0, card->sidePadding(), 0);
    column->setSpacing(0);
    if (graphForm())
    {
        graph = new DynamicConsistencySummaryGraph(run->hits, run->sections, run->jazzSectionNames, card->expandable());
        // A new chart and a new row know nothing of an earlier choice, so both are given the
        // remembered selection.
        graph->setSelected(selected);
        column->addWidget(graph);
        row = new SummarySeriesRow(
            { { SummaryDynamicConsistencyContent::title(SummaryDynamicConsistencyType::volume), volumeDot() },
                { SummaryDynamicConsistencyContent::title(SummaryDynamicConsistencyType::dynamicConsistency),
                    SummaryDynamicConsistencyPainter::lineColour } },
            Theme::text(Theme::TextRole::labelLarge).lighter(2),
            // The chart's section letters take the row's room above it.
            QMargins(20, 0, 20, 20),
            [this](int tapped) { selectSeries(SummaryDynamicConsistencyType(tapped)); });
        row->setSelected(selected ? std::optional<int>(int(*selected)) : std::nullopt);
        row->setProperty("mayOverlap", true); // the chart's letters reach into it
        column->addWidget(row);
    }
    else
    {
        auto* ringRow = new QHBoxLayout;
        ringRow->addStretch(1);
        rings = new DynamicConsistencyGraph(*record);
        ringRow->addWidget(rings);
        ringRow->addStretch(1);
        auto* limbs = new QWidget;
        limbs->setFixedHeight(190);
        auto* limbColumn = new QVBoxLayout(limbs);
        limbColumn->setContentsMargins(0, 0, 0, 0);
        limbColumn->setSpacing(0);
        limbColumn->addStretch(1);
        limbColumn->addWidget(new DynamicConsistencyItem(record->hands));
        limbColumn->addSpacing(24);
        limbColumn->addWidget(new DynamicConsistencyItem(record->feet));
        limbColumn->addStretch(1);
        ringRow->addWidget(limbs, 0, Qt::AlignVCenter);
        ringRow->addStretch(1);
        column->addLayout(ringRow);
        column->addSpacing(32);
    }
    // Spare height collects at the bottom and keeps the content at the top.
    column->addStretch(1);
    body->setFixedHeight(graphForm() && card->expandable() ? graphBodyHeight : otherBodyHeight);
    card->setBody(body);
}

// Does nothing when there is no body. Deletion is deferred, so code still running in the body's
// widgets can finish; hiding makes it vanish at once. body is a plain pointer and must be cleared
// by hand, whereas graph, rings and row clear themselves only when the widgets are really deleted.
void SummaryDynamicConsistencyWidget::dropBody()
{
    if (body == nullptr)
        return;
    body->hide();
    body->deleteLater();
    body = nullptr;
}

// SummarySeriesRow::nextSelection decides what a tap leads to, and its result may be no selection
// at all. With the card closed only the stored value changes, once the old chart and row are gone;
// the next buildBody applies it.
void SummaryDynamicConsistencyWidget::selectSeries(SummaryDynamicConsistencyType tapped)
{
    const std::optional<int> current = selected ? std::optional<int>(int(*selected)) : std::nullopt;
    const std::optional<int> next = SummarySeriesRow::nextSelection(current, int(tapped));
    selected = next ? std::optional<SummaryDynamicConsistencyType>(SummaryDynamicConsistencyType(*next)) : std::nullopt;
    if (row)
        row->setSelected(next);
    if (graph)
        graph->setSelected(selected);
}

QString SummaryDynamicConsistencyWidget::totalText() const { return total != nullptr ? total->text() : QString(); }
QColor SummaryDynamicConsistencyWidget::totalColour() const
{
    return total != nullptr ? total->property("colour").value<QColor>() : QColor();
}
