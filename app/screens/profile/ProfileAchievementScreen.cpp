/*
 * Shows one type of achievement at a time, chosen with a segmented control above a scrolling
 * content widget. A tap reaches select, which updates the control, the content and the scroll
 * position together. The content widget stays the same throughout and is only told its new type.
 * Texts are set separately in refresh.
 */
#include "ProfileAchievementScreen.h"

#include "utils/LocalizationRefresh.h"
#include "widgets/PageScaffold.h"
#include "widgets/elements/TambrixSegmentedControl.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

ProfileAchievementScreen::ProfileAchievementScreen(std::shared_ptr<ProfileUser> user, QWidget* parent,
                                                   ProfileAchievementCourseWidget::Loader loader)
    : QWidget(parent), profile(std::move(user))
{
    setObjectName(QStringLiteral("profileAchievementScreen"));
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 8, 0, 0);
    column->setSpacing(8);
    QList<ControlItem> entries;
    // Placeholders that give the control its three segments; refresh replaces them with the
    // translated titles.
    for (int i = 0; i < 3; ++i)
        entries.append(ControlItem { QString() });
    // The position indexes ProfileAchievementContent::all, so that list must have an entry for
    // each of the three segments.
    control = new TambrixSegmentedControl({ .entries = entries, .selected = 0,
                                              .onSelect = [this](int position) { select(ProfileAchievementContent::all[position]); } },
                                          body);
    control->setObjectName(QStringLiteral("achievementSegments"));
    auto* controlRow = new QHBoxLayout;
    controlRow->setContentsMargins(16, 0, 16, 0);
    controlRow->addWidget(control);
    column->addLayout(controlRow);

    scroll = new QScrollArea(body);
    scroll->setObjectName(QStringLiteral("achievementScroll"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget#qt_scrollarea_viewport > QWidget { background: transparent; }"));
    // Created without a parent; setWidget hands it to the scroll area, which then owns it.
    content = new ProfileAchievementCourseWidget(profile, shownType, nullptr, std::move(loader));
    scroll->setWidget(content);
    column->addWidget(scroll, 1);

    frame = new PageScaffold({ .heroTag = QStringLiteral("achievement"), .child = body }, this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(frame);
    LocalizationRefresh::install(this, [this] { refresh(); });
}

void ProfileAchievementScreen::refresh()
{
    // Without texts the title and segments stay as they are.
    if (!LocalizationRefresh::available(this))
        return;
    const AppLocalizations& texts = localizations();
    frame->setTitle(texts.achievementsTitle());
    QList<ControlItem> entries;
    for (ProfileAchievementType type : ProfileAchievementContent::all)
        entries.append(ControlItem { ProfileAchievementContent::title(type, texts) });
    control->setEntries(entries);
}

void ProfileAchievementScreen::select(ProfileAchievementType type)
{
    shownType = type;
    // Here the enum's value serves as the segment position, while a tap finds its type through
    // ProfileAchievementContent::all. The two orders must agree, or the marked segment would
    // differ from the content.
    control->setSelected(int(type));
    content->setType(type);
    // The scroll area is shared by the types, so without this a new type would open at the
    // previous one's offset.
    scroll->verticalScrollBar()->setValue(0);
}
