#pragma once

#include <QPointer>
#include <QWidget>

#include <map>
#include <optional>
#include <vector>

class DeviceConnectedItem;
class NoSensorsAnimationWidget;
class PageScaffold;
class QScrollArea;
class QStackedLayout;
class QVBoxLayout;
class SensorsModel;
class TambrixButton;

// What is connected: the searching picture while nothing is, the second-generation settings hub when such a
// sensor is listed, else one card per device with a Done button below.
class DeviceListScreen : public QWidget
{
    Q_OBJECT
public:
    // The sensors model may be none (the shared one is used then).
    explicit DeviceListScreen(SensorsModel* sensors = nullptr, QWidget* parent = nullptr);

    PageScaffold* scaffold() const { return frame; }
    TambrixButton* doneButton() const { return done; }
    QWidget* bottomBar() const { return bar; }
    // The content shown now: the searching picture, the hub or the list.
    QWidget* content() const;
    std::vector<DeviceConnectedItem*> items() const;
    void donePressed();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void refresh();
    void refreshTexts();
    void buildFrame(bool secondGeneration);
    void refreshList();

    QPointer<SensorsModel> sensors;
    PageScaffold* frame = nullptr;
    QWidget* body = nullptr;
    QStackedLayout* stack = nullptr;
    NoSensorsAnimationWidget* searching = nullptr;
    QWidget* hub = nullptr;
    QScrollArea* list = nullptr;
    QVBoxLayout* cards = nullptr;
    QWidget* bar = nullptr;
    TambrixButton* done = nullptr;
    std::map<QString, DeviceConnectedItem*> itemsById;
    std::optional<bool> frameForSecondGeneration;
    bool shownOnce = false;
};
