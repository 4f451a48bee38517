#pragma once

#include "models/database/Chapter.h"
#include "models/database/Tooltip.h"
#include "utils/LocalizationHelperStateful.h"

#include <QPointer>
#include <QWidget>

#include <vector>

class PageScaffold;
class QScrollArea;
class StyledText;
class TooltipWidget;

// What a chapter teaches, as a sheet from the chapter pop-up: the cover art, song, artist, tempo and time
// signatures above a white sheet with the chapter's title and its description.
class ChapterInfoScreen : public QWidget, public LocalizationHelperStateful
{
    Q_OBJECT

public:
    static constexpr int coverSize = 120;

    // The opener's navigator closes the sheet; the page is built below the opener so it reads its texts.
    ChapterInfoScreen(Chapter chapter, int chapterPosition, QWidget* opener, std::vector<Tooltip> tooltips);

    PageScaffold* scaffold() const { return frame; }
    QStringList texts() const;
    TooltipWidget* description() const { return descriptionView; }
    QScrollArea* scrollArea() const { return scroll; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    Chapter chapter;
    QPointer<QWidget> opener;
    PageScaffold* frame = nullptr;
    QScrollArea* scroll = nullptr;
    QWidget* bottomFill = nullptr;
    TooltipWidget* descriptionView = nullptr;
};
