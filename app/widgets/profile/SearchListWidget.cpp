/*
 * Shows one column of profile rows whose source depends on the query: search results with one,
 * suggestions without. Every change of the model runs refresh, which picks the source anew and
 * writes rows and heading together.
 */
#include "SearchListWidget.h"

#include "FollowListHeading.h"
#include "FollowRowsColumn.h"
#include "models/provider/FollowModel.h"
#include "utils/LocalizationRefresh.h"

#include <QLabel>
#include <QVBoxLayout>

SearchListWidget::SearchListWidget(FollowModel& model, QWidget* parent) : QWidget(parent), graph(model)
{
    setObjectName(QStringLiteral("searchList"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(FollowRowsColumn::rowSpacing);
    title = FollowListHeading::make(this);
    layout->addWidget(title);
    column = new FollowRowsColumn(graph, false, this);
    layout->addWidget(column);
    connect(&graph, &FollowModel::changed, this, &SearchListWidget::refresh);
    LocalizationRefresh::install(this, [this] { refresh(); });
    refresh();
}

void SearchListWidget::refresh()
{
    const ProfileList& search = *graph.searchList();
    const bool hasQuery = search.argument && !search.argument->isEmpty();
    const auto& suggestions = graph.suggestions();
    // The rows are set before the check for texts, so they stay current even while no translations
    // are available. Suggestions not yet loaded give an empty column.
    column->setProfiles(hasQuery ? search.profiles : suggestions.value_or(std::vector<std::shared_ptr<ProfileUser>> {}));
    if (!LocalizationRefresh::available(this))
        return;
    if (hasQuery)
    {
        // The plus marks a count that may still grow: 20 loaded profiles read "20+" until the end
        // is reached, then "20".
        const QString count = QString::number(search.profiles.size()) + (search.reachedEnd ? QString() : QStringLiteral("+"));
        title->setText(FollowListHeading::counted(localizations().searchResultTitle(), count));
    }
    else if (suggestions)
        title->setText(FollowListHeading::counted(localizations().friendSuggestionsTitle(), QString::number(suggestions->size())));
    else
        title->setText(localizations().friendSuggestionsTitle());
}
