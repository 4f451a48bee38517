#pragma once

#include "models/classes/ProfileUser.h"
#include "utils/LocalizationHelperStateful.h"

#include <QWidget>

#include <functional>
#include <memory>

class ProfileCardFrame;
class ProfileCardRow;

// The achievement card: earned out of possible tension rods, drum heads and drum keys. A tap opens the
// achievements page of the profile; without a profile it shows sample figures and opens nothing.
class ProfileAchievementCard : public QWidget, public LocalizationHelperStateful
{
    Q_OBJECT
public:
    struct Sample
    {
        qint64 earned = 0;
        qint64 total = 0;
    };
    static constexpr Sample sampleTensionRods { 100, 1224 };
    static constexpr Sample sampleDrumHeads { 20, 153 };
    static constexpr Sample sampleDrumKeys { 1, 72 };

    explicit ProfileAchievementCard(std::shared_ptr<ProfileUser> profile, QWidget* parent = nullptr);

    void setProfile(std::shared_ptr<ProfileUser> profile);
    void refresh();

    // "earned/total", both grouped in the language's pattern.
    static QString fraction(qint64 earned, qint64 total, const QLocale& locale);

    ProfileCardFrame* frame() const { return card; }
    QString tensionRodsText() const;
    QString drumHeadsText() const;
    QString drumKeysText() const;

private:
    void open();

    std::shared_ptr<ProfileUser> profile;
    ProfileCardFrame* card;
    ProfileCardRow* tensionRods;
    ProfileCardRow* drumHeads;
    ProfileCardRow* drumKeys;
};
