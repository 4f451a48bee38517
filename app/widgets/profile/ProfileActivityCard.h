#pragma once

#include "models/classes/ProfileUser.h"
#include "utils/LocalizationHelperStateful.h"

#include <QWidget>

#include <memory>

class ProfileCardFrame;
class ProfileCardRow;

// The activity card: total hits, playing time and last activity of the profile, a spinner while the
// profile's activity is loading, and sample figures when there is no profile at all.
class ProfileActivityCard : public QWidget, public LocalizationHelperStateful
{
    Q_OBJECT
public:
    // Sample figures without a profile: 293449 hits, 320 h 50 min, last seen 3 days ago.
    static constexpr qint64 sampleHits = 293449;
    static constexpr int sampleHours = 320;
    static constexpr int sampleMinutes = 50;
    static constexpr int sampleDaysAgo = 3;

    explicit ProfileActivityCard(std::shared_ptr<ProfileUser> profile, QWidget* parent = nullptr);

    void setProfile(std::shared_ptr<ProfileUser> profile);
    void refresh();

    ProfileCardFrame* frame() const { return card; }
    QString hitsText() const;
    QString playingTimeText() const;
    QString lastActivityText() const;

private:
    std::shared_ptr<ProfileUser> profile;
    ProfileCardFrame* card;
    ProfileCardRow* hits;
    ProfileCardRow* playingTime;
    ProfileCardRow* lastActivity;
};
