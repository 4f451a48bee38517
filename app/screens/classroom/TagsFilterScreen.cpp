/*
 * Lays out two groups of tags, grooves above fills, in a scrolling column inside a page frame with
 * a close item. Both groups work directly on the filter passed in, so there is no result to hand
 * back when the page closes.
 */
#include "TagsFilterScreen.h"

#include "models/enums/utils/TopBarStyle.h"
#include "utils/navigation/Navigator.h"
#include "widgets/PageScaffold.h"
#include "widgets/account/AccountForm.h"
#include "widgets/classroom/TagsFilterWidget.h"

#include <QScrollArea>
#include <QVBoxLayout>

TagsFilterScreen::TagsFilterScreen(SkillTagFilterModel& filter, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("tagsFilterScreen"));
    auto* body = new QWidget;
    body->setAttribute(Qt::WA_TranslucentBackground);
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(16, 16, 16, 32);
    column->setSpacing(16);
    grooveGroup = new TagsFilterWidget(SkillTagType::groove, filter, body);
    fillGroup = new TagsFilterWidget(SkillTagType::fill, filter, body);
    column->addWidget(grooveGroup);
    column->addWidget(fillGroup);
    column->addStretch();
    auto* scroll = new QScrollArea;
    AccountForm::makeScrolling(scroll);
    scroll->setWidget(body);
    // Must follow setWidget(), which switches the background fill on.
    body->setAutoFillBackground(false);

    PageScaffold::Options options;
    options.title = QStringLiteral("Tags");
    options.heroTag = QStringLiteral("tags");
    // The usual leading item is left out, so the close item on the trailing side is the frame's
    // one way out.
    options.automaticallyImplyLeading = false;
    options.trailingStyle = TopBarStyle::close;
    options.onTrailingPressed = [this] {
        // Looked up at the press, not at construction, when the page is not yet on a navigator;
        // without one the press does nothing.
        if (Navigator* navigator = Navigator::of(this))
            navigator->pop();
    };
    options.child = scroll;
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new PageScaffold(std::move(options), this));
}
