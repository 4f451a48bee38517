/*
 * Checks how the language model takes its language from the settings, announces changes and stores
 * or removes the choice. The stored code is read on a later turn of the event loop, so a new model
 * has no locale until deliverQueued() has run. Having no locale means that the system language is
 * followed.
 */
#include "StartupFixture.h"

#include "models/enums/LanguageType.h"
#include "models/provider/LanguageModel.h"

#include <QSignalSpy>

class LanguageModelTest : public StartupFixture
{
};

TEST_F(LanguageModelTest, NoStoredLanguageFollowsTheSystemWithoutANotification)
{
    LanguageModel model(settings.get());
    QSignalSpy changes(&model, &LanguageModel::changed);
    deliverQueued();
    EXPECT_FALSE(model.locale());
    EXPECT_EQ(changes.count(), 0);
}

TEST_F(LanguageModelTest, StoredLanguageArrivesAfterConstructionWithOneNotification)
{
    const std::pair<QString, std::optional<QString>> cases[] = {
        { "de", QString("de") },
        { "ja", QString("ja") },
        // Outside the list, and not matched loosely: the system language is followed.
        { "fr", std::nullopt },
        { "DE", std::nullopt },
        { "de-CH", std::nullopt },
    };
    for (const auto& [stored, expected] : cases)
    {
        settings->setString(LanguageModel::languageKey, stored);
        LanguageModel model(settings.get());
        QSignalSpy changes(&model, &LanguageModel::changed);
        EXPECT_FALSE(model.locale()) << "read only on the next turn of the event loop";
        deliverQueued();
        // A stored code notifies once even if it is refused, as with "fr"; only a missing one
        // stays silent.
        EXPECT_EQ(changes.count(), 1) << stored.toStdString();
        EXPECT_EQ(model.languageCode(), expected) << stored.toStdString();
    }
}

TEST_F(LanguageModelTest, UpdateNotifiesAndStoresTheCodeOrRemovesIt)
{
    LanguageModel model(settings.get());
    deliverQueued();
    QSignalSpy changes(&model, &LanguageModel::changed);

    model.updateLocale(QLocale(QLocale::German));
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(model.languageCode(), QString("de"));
    EXPECT_EQ(storedSettings()->getString(LanguageModel::languageKey), QString("de"));

    // The second model starts on the code stored just above, so the removal is tested on a key
    // that exists.
    LanguageModel again(settings.get());
    deliverQueued();
    again.updateLocale(std::nullopt);
    EXPECT_FALSE(again.locale());
    EXPECT_FALSE(storedSettings()->contains(LanguageModel::languageKey));
}

TEST_F(LanguageModelTest, AChoiceMadeBeforeTheStoredOneIsReadIsKept)
{
    settings->setString(LanguageModel::languageKey, "es");
    LanguageModel model(settings.get());
    // The choice falls between building the model and its queued read. The late "es" must replace
    // neither the model's value nor the stored "pt".
    model.updateLocale(QLocale(QLocale::Portuguese));
    deliverQueued();
    EXPECT_EQ(model.languageCode(), QString("pt"));
    EXPECT_EQ(storedSettings()->getString(LanguageModel::languageKey), QString("pt"));
}

TEST(LanguageTypeTest, MembersKeepTheirOwnOrderApartFromTheLocaleList)
{
    QStringList codes;
    // The lists are compared in order, so moving a member fails the test just as adding one does.
    for (const LanguageType type : LanguageTypes::all)
        codes << LanguageTypes::languageCode(type);
    EXPECT_EQ(codes, QStringList({ "en", "es", "de", "ja", "pt" }));
}
