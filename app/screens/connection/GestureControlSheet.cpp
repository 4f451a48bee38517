/*
 * Lists four sensors with the action a double press of each one performs. The constructor builds
 * empty rows and keeps their label pairs in order; refreshTexts then fills them from a table in
 * the same order, so a change of language rewrites the texts without rebuilding the rows.
 */
#include "GestureControlSheet.h"

#include "utils/styles/Theme.h"
#include "widgets/dialogs/PopupColumn.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

GestureControlSheet::GestureControlSheet(QWidget* parent) : SensorSheetPanel(parent)
{
    setObjectName(QStringLiteral("gestureControlSheet"));
    subtitle = PopupColumn::styledLabel(QString(), Theme::TextRole::titleSmall, this);
    subtitle->setAlignment(Qt::AlignCenter);
    rows()->addWidget(subtitle);
    for (int index = 0; index < 4; ++index)
    {
        // Dividers go between rows and not above the first, so four rows have three.
        if (index > 0)
        {
            auto* divider = new QFrame(this);
            divider->setFixedHeight(1);
            divider->setStyleSheet(QStringLiteral("background: #C9C9C9;"));
            rows()->addWidget(divider);
        }
        auto* row = new QWidget(this);
        row->setFixedHeight(48);
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(0, 0, 0, 0);
        QLabel* device = PopupColumn::styledLabel(QString(), Theme::TextRole::bodyMedium, row);
        QLabel* action = PopupColumn::styledLabel(QString(), Theme::TextRole::bodyMedium, row);
        action->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        line->addWidget(device);
        line->addWidget(action, 1);
        rows()->addWidget(row);
        labels.emplace_back(device, action);
    }
    // Comes last, so that refreshTexts finds the subtitle and all the row labels in place.
    installRefresh();
}

void GestureControlSheet::refreshTexts(const AppLocalizations& texts)
{
    titleLabel()->setText(texts.gestureControlsTitle());
    subtitle->setText(texts.doublePress());
    // Matched to the rows by position: entry 0 fills the top row. The loop below runs over the
    // labels, so this table needs at least as many entries as the constructor builds rows; with
    // fewer it would read past the end.
    const std::pair<QString, QString> rowTexts[] = {
        { texts.leftStickTitle(), texts.pauseResumeSong() },
        { texts.rightStickTitle(), texts.metronomeOnOff() },
        { texts.leftPedal(), texts.toggleHiHatKick() },
        { texts.rightPedal(), texts.toggleHiHatKick() },
    };
    for (size_t index = 0; index < labels.size(); ++index)
    {
        labels[index].first->setText(rowTexts[index].first);
        labels[index].second->setText(rowTexts[index].second);
    }
}
