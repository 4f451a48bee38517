#pragma once

#include <qcoro/qcorotask.h>

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class SampleModel;
class TambrixInteropSender;

// Plays one short sample for a preview card through the engine's song player, driving the shared sample
// model: idle → loading (tap) → playing (1 s after the sample went to the engine) → idle (tap, or the card
// closes). A sample that cannot be had, or holds 1000 bytes or fewer, is refused with a toast while the card
// is shown, and the next tap tries again.
class SamplePreview : public QObject
{
    Q_OBJECT
public:
    static constexpr qsizetype minimumBytes = 1001;
    static constexpr int startDelayMs = 1000;

    // The sample's bytes; none when it could not be had.
    using Fetch = std::function<QCoro::Task<std::optional<QByteArray>>()>;

    SamplePreview(QWidget* card, SampleModel& model, TambrixInteropSender& sender, Fetch fetch);

    // The play button's tap.
    QCoro::Task<> tap();
    // The card left the screen: a sample that plays stops, a pending start is dropped.
    void cardClosed();

    // A bundled asset's bytes, or none when it is missing.
    static std::optional<QByteArray> readAsset(const QString& assetPath);

private:
    void start();
    bool cardShown() const;

    QPointer<QWidget> card;
    QPointer<SampleModel> model;
    TambrixInteropSender& sender;
    Fetch fetch;
    std::optional<quint64> pendingStart;
};
