/*
 * Fills a card frame with three rows of earned out of total. refresh tells three states apart: a
 * profile with activity shows its numbers, a profile without activity shows the loading state, and
 * no profile at all shows sample numbers. Nothing here listens to the record itself, so activity
 * filled in later shows only when refresh runs again, through setProfile or the localization hook.
 */
#include "ProfileAchievementCard.h"

#include "ProfileCardFrame.h"
#include "ProfileCardRow.h"
#include "screens/profile/ProfileAchievementScreen.h"
#include "utils/LocaleFormats.h"
#include "utils/LocalizationRefresh.h"
#include "utils/navigation/TambrixNavigator.h"

#include <QVBoxLayout>

ProfileAchievementCard::ProfileAchievementCard(std::shared_ptr<ProfileUser> user, QWidget* parent)
    : QWidget(parent), profile(std::move(user)), card(new ProfileCardFrame(this))
{
    setObjectName(QStringLiteral("profileAchievementCard"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(card);
    tensionRods = card->addRow(QStringLiteral("assets/images/courses/tension-rod-profile.png"));
    drumHeads = card->addRow(QStringLiteral("assets/images/courses/drum-head-profile.png"));
    drumKeys = card->addRow(QStringLiteral("assets/images/courses/drum-key-profile.png"));
    card->setOnTap([this] { open(); });
    LocalizationRefresh::install(this, [this] { refresh(); });
    // The constructor does not call refresh directly, so the loading state is set here.
    card->setLoading(profile && !profile->activity);
}

void ProfileAchievementCard::setProfile(std::shared_ptr<ProfileUser> user)
{
    profile = std::move(user);
    refresh();
}

// 3 of 12 gives "3/12"; both numbers are formatted for the same locale.
QString ProfileAchievementCard::fraction(qint64 earned, qint64 total, const QLocale& locale)
{
    return LocaleFormats::groupedInteger(earned, locale) + QLatin1Char('/') + LocaleFormats::groupedInteger(total, locale);
}

void ProfileAchievementCard::refresh()
{
    // Set before the localization check, so the loading state is right even while no texts are
    // available.
    card->setLoading(profile && !profile->activity);
    if (!LocalizationRefresh::available(this))
        return;
    const AppLocalizations& texts = localizations();
    card->setTitle(texts.achievementsTitle());
    tensionRods->setLabel(texts.tensionRods());
    drumHeads->setLabel(texts.drumHeads());
    drumKeys->setLabel(texts.drumKeys());
    // Number formatting follows the language of the texts rather than the system's locale, so it
    // matches the labels.
    const QLocale locale(QString::fromLatin1(texts.languageCode()));
    // While a profile's activity is missing neither branch runs, and the rows keep the values they
    // had.
    if (profile && profile->activity)
    {
        const ProfileActivityResponse& activity = *profile->activity;
        tensionRods->setValue(fraction(activity.tensionRods, activity.totalTensionRods, locale));
        drumHeads->setValue(fraction(activity.drumHeads, activity.totalDrumHeads, locale));
        drumKeys->setValue(fraction(activity.drumKeys, activity.totalDrumKeys, locale));
    }
    else if (!profile)
    {
        tensionRods->setValue(fraction(sampleTensionRods.earned, sampleTensionRods.total, locale));
        drumHeads->setValue(fraction(sampleDrumHeads.earned, sampleDrumHeads.total, locale));
        drumKeys->setValue(fraction(sampleDrumKeys.earned, sampleDrumKeys.total, locale));
    }
}

void ProfileAchievementCard::open()
{
    // The sample card has no profile to open, so a tap on it does nothing.
    if (!profile)
        return;
    TambrixNavigator::push(this, new ProfileAchievementScreen(profile));
}

QString ProfileAchievementCard::tensionRodsText() const
{
    return tensionRods->value();
}

QString ProfileAchievementCard::drumHeadsText() const
{
    return drumHeads->value();
}

QString ProfileAchievementCard::drumKeysText() const
{
    return drumKeys->value();
}
