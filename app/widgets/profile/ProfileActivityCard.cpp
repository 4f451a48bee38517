/*
 * Fills a card with three rows of activity figures in the current language. The shared profile
 * decides what shows: sample figures without a profile, a spinner for a profile without activity,
 * and real values once it has one. Nothing here watches the profile, so refresh() has to be called
 * after its activity has arrived.
 */
#include "ProfileActivityCard.h"

#include "ProfileCardFrame.h"
#include "ProfileCardRow.h"
#include "models/classes/ActivityTexts.h"
#include "utils/Clock.h"
#include "utils/LocaleFormats.h"
#include "utils/LocalizationRefresh.h"

#include <QVBoxLayout>

ProfileActivityCard::ProfileActivityCard(std::shared_ptr<ProfileUser> user, QWidget* parent)
    : QWidget(parent), profile(std::move(user)), card(new ProfileCardFrame(this))
{
    setObjectName(QStringLiteral("profileActivityCard"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(card);
    hits = card->addRow(QStringLiteral("assets/images/courses/drum-hits.png"));
    playingTime = card->addRow(QStringLiteral("assets/images/courses/drum-time.png"));
    lastActivity = card->addRow(QStringLiteral("assets/images/courses/activity.png"));
    // Installed after the rows are made, since refresh() writes to all three.
    LocalizationRefresh::install(this, [this] { refresh(); });
    card->setLoading(profile && !profile->activity);
}

void ProfileActivityCard::setProfile(std::shared_ptr<ProfileUser> user)
{
    profile = std::move(user);
    refresh();
}

void ProfileActivityCard::refresh()
{
    // Comes before the check for texts, so the spinner is right even when no language can be read
    // yet.
    card->setLoading(profile && !profile->activity);
    if (!LocalizationRefresh::available(this))
        return;
    const AppLocalizations& texts = localizations();
    card->setTitle(texts.activityTitle());
    hits->setLabel(texts.totalHitsTitle());
    playingTime->setLabel(texts.totalPlayingTimeTitle());
    lastActivity->setLabel(texts.lastActivityTitle());
    // Numbers are grouped by the rules of the catalogue's language, not by the system's locale.
    const QLocale locale(QString::fromLatin1(texts.languageCode()));
    // A profile still loading matches neither branch: the rows keep their former values, hidden
    // behind the spinner.
    if (profile && profile->activity)
    {
        const ProfileActivityResponse& activity = *profile->activity;
        hits->setValue(texts.hitsPlayed(LocaleFormats::groupedInteger(activity.totalHits, locale)));
        playingTime->setValue(ActivityTexts::shown(activity.playingTimeFormatted(), texts));
        // Worked out from the time of this call, so the text stays as it is until the next
        // refresh.
        lastActivity->setValue(ActivityTexts::shown(activity.lastActivityString(Clock::shared().now()), texts));
    }
    else if (!profile)
    {
        hits->setValue(texts.hitsPlayed(LocaleFormats::groupedInteger(sampleHits, locale)));
        playingTime->setValue(texts.durationTitle(sampleHours, sampleMinutes));
        lastActivity->setValue(texts.daysAgo(sampleDaysAgo));
    }
}

QString ProfileActivityCard::hitsText() const
{
    return hits->value();
}

QString ProfileActivityCard::playingTimeText() const
{
    return playingTime->value();
}

QString ProfileActivityCard::lastActivityText() const
{
    return lastActivity->value();
}
