/*
 * Checks how the appearance model loads the dark mode flag and the colour item from the settings,
 * stores changes to them and turns them into colours. A new model reads the stored values through
 * the event loop, so the tests call deliverQueued() before they look at them. A signal spy tells
 * the two ways in apart: loading stays silent, while an update notifies.
 */
#include "StartupFixture.h"

#include "models/provider/AppearanceModel.h"

#include <QSignalSpy>

class AppearanceModelTest : public StartupFixture
{
};

TEST_F(AppearanceModelTest, StoredValuesAreAppliedWithoutANotification)
{
    {
        // With nothing stored the model stays light with item 0. The block ends this model before
        // the settings are changed for the next one.
        AppearanceModel model(settings.get());
        QSignalSpy changes(&model, &AppearanceModel::changed);
        deliverQueued();
        EXPECT_EQ(model.appearanceType(), AppearanceType::light);
        EXPECT_EQ(model.appearanceItem(), 0);
        EXPECT_EQ(changes.count(), 0);
    }
    settings->setBool(AppearanceModel::darkModeKey, true);
    settings->setInt(AppearanceModel::itemKey, 7);
    AppearanceModel model(settings.get());
    // The spy is in place before the queued read runs, so a signal sent by that read would be
    // counted.
    QSignalSpy changes(&model, &AppearanceModel::changed);
    deliverQueued();
    EXPECT_EQ(model.appearanceType(), AppearanceType::dark);
    EXPECT_EQ(model.appearanceItem(), 7);
    EXPECT_EQ(changes.count(), 0);
}

TEST_F(AppearanceModelTest, UpdatesNotifyAndAreStored)
{
    AppearanceModel model(settings.get());
    deliverQueued();
    QSignalSpy changes(&model, &AppearanceModel::changed);

    model.updateType(AppearanceType::dark);
    model.updateColor(3);
    EXPECT_EQ(changes.count(), 2);
    EXPECT_EQ(storedSettings()->getBool(AppearanceModel::darkModeKey), true);
    EXPECT_EQ(storedSettings()->getInt(AppearanceModel::itemKey), 3);

    model.updateType(AppearanceType::light);
    EXPECT_EQ(storedSettings()->getBool(AppearanceModel::darkModeKey), false);
}

TEST_F(AppearanceModelTest, SelectedColoursAreTheAccentOrTwoNeutralGreys)
{
    struct Case
    {
        int item;
        AppearanceType modelType;
        std::optional<AppearanceType> asked;
        std::vector<QRgb> expected;
    };
    // Items 1, 5 and 12 give a single accent colour whatever the brightness. Items 0, 13 and -1
    // give the same grey twice, chosen by the asked type or, without one, by the model's: a dark
    // model with item 0 that is asked for light gives 0xFFEBEBEB.
    const Case cases[] = {
        { 1, AppearanceType::light, std::nullopt, { 0xFF7B00CC } },
        { 12, AppearanceType::dark, std::nullopt, { 0xFFFF1644 } },
        { 0, AppearanceType::dark, std::nullopt, { 0xFF464646, 0xFF464646 } },
        { 13, AppearanceType::dark, std::nullopt, { 0xFF464646, 0xFF464646 } },
        { -1, AppearanceType::light, std::nullopt, { 0xFFEBEBEB, 0xFFEBEBEB } },
        { 0, AppearanceType::dark, AppearanceType::light, { 0xFFEBEBEB, 0xFFEBEBEB } },
        { 0, AppearanceType::light, AppearanceType::dark, { 0xFF464646, 0xFF464646 } },
        { 5, AppearanceType::dark, AppearanceType::light, { 0xFFFF9900 } },
    };
    AppearanceModel model(settings.get());
    deliverQueued();
    for (const Case& c : cases)
    {
        // One model runs through all cases, so both values are set each time and nothing carries
        // over from the case before.
        model.updateType(c.modelType);
        model.updateColor(c.item);
        std::vector<QRgb> colours;
        for (const QColor& colour : model.getSelectedColors(c.asked))
            colours.push_back(colour.rgba());
        EXPECT_EQ(colours, c.expected) << "item " << c.item;
    }
}

TEST_F(AppearanceModelTest, AChoiceMadeBeforeTheStoredOneIsReadIsKept)
{
    settings->setBool(AppearanceModel::darkModeKey, true);
    settings->setInt(AppearanceModel::itemKey, 4);
    AppearanceModel model(settings.get());
    // The choice comes before the queued read. It protects only its own value: item 9 wins over
    // the stored 4, but the untouched type still becomes dark.
    model.updateColor(9);
    deliverQueued();
    EXPECT_EQ(model.appearanceItem(), 9);
    EXPECT_EQ(model.appearanceType(), AppearanceType::dark);
}
