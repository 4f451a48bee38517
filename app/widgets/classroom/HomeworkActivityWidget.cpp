/*
 * Lists three figures as rows of label and coloured value, with dividers between them. The
 * constructor does all the work through one local function, which also records each value label in
 * shown, so the order of the calls is the order that values() returns. The figures are not updated
 * later; other figures need a new widget.
 */
#include "HomeworkActivityWidget.h"

#include "AppLocalizations.h"
#include "ClassroomDivider.h"
#include "models/classes/ActivityTexts.h"
#include "models/classes/ClassroomFigures.h"
#include "utils/AppLocalization.h"
#include "widgets/activity/ActivityText.h"
#include "widgets/summary/SummaryPanelStyle.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

HomeworkActivityWidget::HomeworkActivityWidget(const HomeworkAssignmentActivityResponse& activity, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("homeworkActivity"));
    const AppLocalizations& texts = AppLocalization::instance();
    const QLocale locale = SummaryPanelStyle::locale(parent);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    const auto row = [&](const QString& label, const QString& value, const QColor& colour) {
        // shown is still empty at the first row, so a divider goes only before the second and
        // third.
        if (!shown.empty())
            column->addWidget(new ClassroomDivider(this));
        // The layout is created without a parent and becomes the column's with addLayout().
        auto* line = new QHBoxLayout;
        line->addWidget(activityLabel(label, Theme::text(Theme::TextRole::bodyMedium), this));
        line->addStretch();
        QLabel* text = activityLabel(value, Theme::text(Theme::TextRole::titleSmall).withColor(colour), this);
        line->addWidget(text);
        column->addLayout(line);
        shown.push_back(text);
    };
    row(texts.playTimeTitle(), ActivityTexts::shown(activity.playingTimeFormatted(), texts), ClassroomFigures::playtimeColour(activity.playtime));
    row(texts.timingAccuracyTitle(), ClassroomFigures::percent(activity.timingAccuracy, locale), ClassroomFigures::fractionColour(activity.timingAccuracy));
    // Text and colour come from the same fraction, the text formatted for the locale of the parent
    // widget.
    row(texts.dynamicConsistencyTitle(), ClassroomFigures::percent(activity.dynamicConsistency, locale),
        ClassroomFigures::fractionColour(activity.dynamicConsistency));
}
