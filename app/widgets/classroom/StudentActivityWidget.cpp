/*
 * Fills the tile with two rows of icon, label and value, both built by one local lambda, and
 * leaves the tap to the base tile. The values are read once during construction, so new details
 * need a new widget. The two value labels are kept because the text getters read back from them.
 */
#include "StudentActivityWidget.h"

#include "ClassroomDivider.h"
#include "ClassroomTileHeader.h"
#include "models/classes/ActivityTexts.h"
#include "models/classes/ClassroomFigures.h"
#include "utils/Clock.h"
#include "utils/AppLocalization.h"
#include "widgets/activity/ActivityText.h"
#include "widgets/elements/ImageButton.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

StudentActivityWidget::StudentActivityWidget(const DetailedStudentEnrollmentResponse& detail, std::function<void()> onOpen, QWidget* parent)
    : ClassroomTile(parent)
{
    setObjectName(QStringLiteral("studentActivityTile"));
    setOnTap(std::move(onOpen));
    const AppLocalizations& texts = AppLocalization::instance();
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(10);
    column->addWidget(new ClassroomTileHeader(QStringLiteral("Activity (Last 7 Days)"), this));
    // Returns the value label so that the caller can store it. It captures locals by reference,
    // which is fine only while it is called inside this constructor.
    const auto row = [&](const QString& icon, const QString& label, const QString& value) {
        auto* line = new QHBoxLayout;
        line->setSpacing(8);
        auto* image = new ImageButton(icon, QSize(22, 22), this);
        // Lets a click on the icon pass through to the tile instead of ending at the image button.
        image->setAttribute(Qt::WA_TransparentForMouseEvents);
        line->addWidget(image);
        line->addWidget(activityLabel(label, Theme::text(Theme::TextRole::bodyMedium), this));
        // Takes up the spare width, which pushes the value to the right edge.
        line->addStretch();
        QLabel* text = activityLabel(value, Theme::text(Theme::TextRole::titleSmall).withColor(ClassroomFigures::passColour), this);
        line->addWidget(text);
        // The row layout is created without a parent and gets its owner here.
        column->addLayout(line);
        return text;
    };
    playtime = row(QStringLiteral("assets/images/courses/drum-time.png"), QStringLiteral("Playtime"),
        ActivityTexts::shown(detail.playingTimeFormatted(), texts));
    column->addWidget(new ClassroomDivider(this));
    // The time is taken once, so the text does not move on while the tile stays open.
    lastActivity = row(QStringLiteral("assets/images/courses/activity.png"), QStringLiteral("Last Activity"),
        ActivityTexts::shown(detail.lastActivityString(Clock::shared().now()), texts));
}

QString StudentActivityWidget::playtimeText() const
{
    return playtime->text();
}

QString StudentActivityWidget::lastActivityText() const
{
    return lastActivity->text();
}
