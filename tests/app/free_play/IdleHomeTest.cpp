// The home page at rest. With nothing connected the engine's device poll reports an empty list every second,
// and the sensors, hover and notes models notify each time; a page that shows nothing new paints nothing.
#include "KitFixture.h"

#include "models/provider/HoverModel.h"
#include "screens/root/MainLayout.h"
#include "widgets/drum_kit/DrumKitGridItem.h"

#include <QPointer>

namespace {

// Every paint of a widget inside one window.
class WindowPaints : public QObject
{
public:
    explicit WindowPaints(QWidget& window) : window(&window) { qApp->installEventFilter(this); }
    ~WindowPaints() override { qApp->removeEventFilter(this); }
    QStringList painted;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType())
        {
            auto* widget = static_cast<QWidget*>(watched);
            if (window && (widget == window || window->isAncestorOf(widget)))
                painted << QString::fromLatin1(widget->metaObject()->className()) + " " + widget->objectName();
        }
        return false;
    }

private:
    QPointer<QWidget> window;
};

} // namespace

class IdleHomeTest : public KitFixture
{};

TEST_F(IdleHomeTest, TheDevicePollsEmptyReportsRepaintNothing)
{
    auto sensorsModel = std::make_unique<SensorsModel>(nullptr);
    SensorsModel* sensors = sensorsModel.get();
    Providers::shared().provide(std::move(sensorsModel));
    Providers::shared().provide(std::make_unique<HoverModel>(clock, scheduler));

    auto* layout = new MainLayout(*scope, &window);
    window.resize(1440, 900);
    layout->resize(1440, 900);
    window.show();
    sensors->cleared(nullptr); // the first report
    advance(400);
    // The kit pictures are decoded on a worker after the tiles' first paint, then shown.
    const auto tilesShowPictures = [&] {
        const QList<DrumKitGridItem*> tiles = window.findChildren<DrumKitGridItem*>();
        return !tiles.isEmpty()
            && std::all_of(tiles.begin(), tiles.end(), [](const DrumKitGridItem* tile) {
                   return !tile->isVisible() || !tile->picture().isNull();
               });
    };
    ASSERT_TRUE(tambrix::test::runEventLoopUntil(tilesShowPictures, 5000));
    QApplication::processEvents();

    WindowPaints paints(window);
    for (int second = 0; second < 3; ++second)
    {
        sensors->cleared(nullptr);
        QApplication::processEvents();
    }
    EXPECT_TRUE(paints.painted.isEmpty()) << paints.painted.join(", ").toStdString();
}
