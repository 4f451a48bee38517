/*
 * Connects a two-segment control to the course model's sheet music switch, in both directions. A
 * selection toggles the model, and the model's change signal calls refresh(), which sets the
 * control from the model again. The model is held by reference and must outlive this widget.
 */
#include "SheetMusicRowWidget.h"

#include "models/provider/CourseModel.h"
#include "widgets/elements/TambrixSegmentedControl.h"

#include <QHBoxLayout>

namespace {

// The order fixes the indexes used below: 0 is the note highway, 1 is sheet music.
QList<ControlItem> entries(const AppLocalizations& texts)
{
    return { { texts.noteHighway(), QStringLiteral(":/assets/images/courses/course-highway.png") },
        { texts.sheetMusic(), QStringLiteral(":/assets/images/courses/course-sheet.png") } };
}

} // namespace

SheetMusicRowWidget::SheetMusicRowWidget(CourseModel& courseModel, QWidget* parent) : QWidget(parent), model(courseModel)
{
    TambrixSegmentedControl::Options options;
    options.entries = entries(localizations());
    options.selected = model.sheetMusicEnabled() ? 1 : 0;
    options.selectedColor = QColor(0xFF007FD5);
    options.glowColor = QColor(0xFFEFEFEF);
    // The model offers a toggle and not a set, so without the comparison a tap on the selected
    // segment would switch to the other one.
    options.onSelect = [this](int index) {
        // Only the segment that is not selected changes the switch.
        if (index != (model.sheetMusicEnabled() ? 1 : 0))
            model.toggleSheetMusic();
    };
    segments = new TambrixSegmentedControl(options, this);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(segments);
    connect(&model, &CourseModel::changed, this, &SheetMusicRowWidget::refresh);
}

void SheetMusicRowWidget::refresh()
{
    // The texts are fetched again each time, so the labels follow the current localizations.
    segments->setEntries(entries(localizations()));
    segments->setSelected(model.sheetMusicEnabled() ? 1 : 0);
}
