/*
 * Lays out a narrow strip of controls inside a full-width panel and swaps its transport button as
 * playback pauses and resumes. Both models' change signals lead to refresh(), which rebuilds the
 * button only when the paused state has changed or no button exists yet. The click handlers act on
 * the playback model and leave the button to refresh().
 */
#include "HighwaySidebarWidget.h"

#include "HighwayFrameHooks.h"
#include "models/provider/DurationTarget.h"
#include "models/provider/PlayAlongTarget.h"
#include "models/provider/PlaybackTarget.h"
#include "services/api/CourseAddresses.h"
#include "utils/navigation/HeroController.h"
#include "widgets/courses/CoverArtImage.h"
#include "widgets/elements/ImageButton.h"
#include "widgets/elements/TambrixButton.h"

#include <QVBoxLayout>

HighwaySidebarWidget::HighwaySidebarWidget(const Chapter& chapter, Models models, QWidget* parent)
    : QWidget(parent), models(models)
{
    setObjectName(QStringLiteral("highwaySidebar"));
    setFixedWidth(panelWidth);
    column = new QVBoxLayout(this);
    // The large right margin keeps the content in the visible strip: 375 - 126 + 16 = 265, which
    // leaves 375 - 16 - 265 = 94, exactly the cover's side.
    column->setContentsMargins(16, 16, panelWidth - visibleWidth + 16, 24);
    column->setSpacing(16);

    auto* image = new ImageButton(QStringLiteral("assets/images/highway/sidebar-open.png"), QSize(30, 30));
    // The picture is itself a button, so it must let clicks through for the surrounding button to
    // receive them.
    image->setAttribute(Qt::WA_TransparentForMouseEvents);
    expand = new TambrixButton({ .style = TambrixButtonStyle::secondary, .size = TambrixButtonSize::image,
        .child = image, .onPressed = [this] {
            // The explicit this-> is required: the constructor's parameter has the same name and
            // is not captured.
            if (this->models.playback != nullptr)
                this->models.playback->toggleSidebar();
        } });
    expand->setObjectName(QStringLiteral("sidebarOpenButton"));
    column->addWidget(expand, 0, Qt::AlignHCenter);

    // The tag set below has to stay equal to the one HighwayLeftCoverArt holds, or the two covers
    // no longer pair up.
    coverArt = new CoverArtImage(QUrl(CourseAddresses::chapterCoverArt(chapter)), 8);
    coverArt->setObjectName(QStringLiteral("sidebarCover"));
    // The full panel's cover flies into this one and back.
    HeroController::setTag(coverArt, QStringLiteral("test"));
    coverArt->setFixedSize(coverSide, coverSide);
    column->addWidget(coverArt, 0, Qt::AlignHCenter);
    column->addStretch(1);

    if (models.playback != nullptr)
        connect(models.playback, &PlaybackTarget::changed, this, &HighwaySidebarWidget::refresh);
    if (models.run != nullptr)
        connect(models.run, &PlayAlongTarget::changed, this, &HighwaySidebarWidget::refresh);
    refresh();
}

QString HighwaySidebarWidget::transportTag() const { return showsPlay ? QStringLiteral("play") : QStringLiteral("pause"); }

void HighwaySidebarWidget::refresh()
{
    const bool paused = models.playback != nullptr && models.playback->isPaused();
    // Checking the button too makes the first call build one although showsPlay already starts as
    // false. It also means a call that got no pause button is tried again at the next change.
    if (transport && paused == showsPlay)
        return;
    delete transport;
    showsPlay = paused;
    if (paused)
    {
        auto* play = new ImageButton(QStringLiteral("assets/images/learn/play-button.png"), QSize(coverSide, coverSide));
        play->setObjectName(QStringLiteral("sidebarPlayButton"));
        connect(play, &QAbstractButton::clicked, this, [this] {
            // Playing needs both the playback and the run; without a duration model it starts from
            // 0.
            if (models.playback != nullptr && models.run != nullptr)
                models.playback->playPressed(*models.run, models.duration != nullptr ? models.duration->currentTime() : 0);
        });
        transport = play;
    }
    else
    {
        transport = HighwayFrameHooks::makePauseButton(true);
        if (transport == nullptr)
            return; // outside a run page
    }
    // transportTag() reads showsPlay, so the tag is right only after that has been updated above.
    HeroController::setTag(transport, transportTag());
    column->addWidget(transport, 0, Qt::AlignHCenter);
}
