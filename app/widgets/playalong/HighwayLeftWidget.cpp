/*
 * Builds the panel's fixed frame once and then keeps the title, mode and cover area in step with
 * the run and playback models. Changes of the run go through refresh(), while playback changes and
 * resizes go straight to layOutCover(), as they can only alter the room for the cover. That method
 * either resizes the present cover or, when the arrangement flips between column and row, replaces
 * the cover, the information and their layout. Without a run the cover area stays empty.
 */
#include "HighwayLeftWidget.h"

#include "HighwayLeftCoverArt.h"
#include "HighwayLeftInfoColumn.h"
#include "models/provider/PlayAlongModel.h"
#include "models/provider/PlaybackTarget.h"
#include "utils/AppLocalization.h"
#include "utils/styles/Theme.h"
#include "widgets/PageScaffold.h"
#include "widgets/elements/ImageButton.h"

#include <QBoxLayout>
#include <QLabel>

double HighwayLeftWidget::coverSize(double bodyHeight, bool loopControlsShown)
{
    // A body 900 high gives 215, or 183 with the loop controls open. centredLayout() needs more
    // than 120, so centring starts above a body height of 805, or 837 with the controls. No limit
    // is applied here: a body of 600 gives -85.
    return bodyHeight + 215 - 900 - (loopControlsShown ? 32 : 0);
}

HighwayLeftWidget::HighwayLeftWidget(HighwayBottomWidget::Models given, QWidget* parent)
    : QWidget(parent), models(given)
{
    setObjectName(QStringLiteral("highwayLeft"));
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(16, 8, 16, 16);
    column->setSpacing(16);

    mode = new QLabel;
    mode->setObjectName(QStringLiteral("highwayModeName"));
    mode->setAlignment(Qt::AlignCenter);
    mode->setTextFormat(Qt::PlainText);
    const TextStyle modeStyle = Theme::text(Theme::TextRole::headlineSmall);
    mode->setFont(modeStyle.font());
    mode->setStyleSheet(QStringLiteral("color: %1;").arg(modeStyle.color.name()));
    column->addWidget(mode);

    coverArea = new QWidget;
    column->addWidget(coverArea);
    // The stretch takes the spare height, which keeps the bottom block at the lower edge.
    column->addStretch(1);
    bottomBlock = new HighwayBottomWidget(models);
    column->addWidget(bottomBlock);

    auto* collapse = new ImageButton(QStringLiteral("assets/images/highway/sidebar-close.png"), QSize(30, 30));
    collapse->setObjectName(QStringLiteral("sidebarCloseButton"));
    connect(collapse, &QAbstractButton::clicked, this, [this] {
        if (models.playback != nullptr)
            models.playback->toggleSidebar();
    });
    PageScaffold::Options options;
    options.title = titleText();
    options.heroTag = QStringLiteral("highway_left");
    options.automaticallyImplyLeading = false;
    options.trailing = collapse;
    options.child = body;
    page = new PageScaffold(std::move(options), this);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(page);

    if (models.run != nullptr)
        connect(models.run, &PlayAlongTarget::changed, this, &HighwayLeftWidget::refresh);
    if (models.playback != nullptr)
        connect(models.playback, &PlaybackTarget::changed, this, &HighwayLeftWidget::layOutCover);
    // Comes last because refresh() uses the page, the mode label and the cover area without
    // checking them for null.
    refresh();
}

QString HighwayLeftWidget::titleText() const
{
    const AppLocalizations& texts = AppLocalization::instance();
    // The tutorial is handled before the difficulty is looked at, so its title never carries a
    // level.
    if (models.run == nullptr || models.run->mode() == PlayAlongMode::tutorial)
        return texts.gettingStartedTitle();
    QString level;
    switch (models.run->difficulty().level())
    {
    case ChapterLevel::basic: level = texts.basicLevel(); break;
    case ChapterLevel::moderate: level = texts.moderateLevel(); break;
    case ChapterLevel::challenging: level = texts.challengingLevel(); break;
    }
    return texts.courseChapterTitle2(models.run->chapter().level, level);
}

QString HighwayLeftWidget::modeText() const
{
    const AppLocalizations& texts = AppLocalization::instance();
    if (models.run == nullptr)
        return {};
    // Guided practice is asked for before the mode, so its name wins whichever mode the run
    // reports.
    if (models.run->guidedPractice() != nullptr)
        return texts.guidedPracticeModeName();
    switch (models.run->mode())
    {
    case PlayAlongMode::performance: return texts.performanceModeTitle();
    case PlayAlongMode::practice: return texts.freePracticeModeName();
    case PlayAlongMode::tutorial: break;
    }
    return texts.tutorialTitle();
}

void HighwayLeftWidget::refresh()
{
    page->setTitle(titleText());
    mode->setText(modeText().toUpper());
    layOutCover();
}

void HighwayLeftWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layOutCover();
}

void HighwayLeftWidget::layOutCover()
{
    if (models.run == nullptr)
        return;
    const bool loopShown = models.playback != nullptr && models.playback->loopControlsShown();
    // The body fills the panel below the top bar (its own geometry follows only after this resize).
    const double bodyHeight = height() - PageScaffold::topBarHeight;
    const double size = coverSize(bodyHeight, loopShown);
    const bool wantCentred = centredLayout(size);
    // The flag is needed because centred starts as true: without it a first layout that wants
    // centring would take this branch with no cover made yet.
    if (laidOut && wantCentred == centred)
    {
        coverArt->setRequestedSize(size);
        return;
    }
    laidOut = true;
    centred = wantCentred;
    // A widget accepts a new layout only once the old one is gone. Deleting a layout leaves its
    // widgets alive, so the cover and the column are deleted separately; on the first pass all
    // three are null, which delete ignores.
    delete coverArea->layout();
    delete coverArt;
    delete infoColumn;
    coverArt = new HighwayLeftCoverArt(size, models.run->chapter());
    infoColumn = new HighwayLeftInfoColumn(models.run->chapter(), centred ? Qt::AlignHCenter : Qt::AlignLeft);
    // The casts give both branches one type, since the two layout classes do not convert to each
    // other.
    QBoxLayout* layout = centred ? static_cast<QBoxLayout*>(new QVBoxLayout(coverArea))
                                 : static_cast<QBoxLayout*>(new QHBoxLayout(coverArea));
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    if (centred)
    {
        layout->addWidget(coverArt, 0, Qt::AlignHCenter);
        layout->addWidget(infoColumn);
    }
    else
    {
        layout->addWidget(coverArt, 0, Qt::AlignTop);
        // The stretch of 1 hands the information the width that the cover leaves over.
        layout->addWidget(infoColumn, 1);
    }
}
