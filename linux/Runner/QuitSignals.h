#pragma once

#include <QObject>

class QSocketNotifier;

// A desktop logout, `kill` or Ctrl+C (SIGTERM, SIGHUP, SIGINT) ends the program the way its Quit does, so the
// settings and the secrets are written before the process goes. The signal handler only writes one byte to a
// socket pair; the quit itself runs on the event loop.
class QuitSignals : public QObject
{
public:
    explicit QuitSignals(QObject* parent = nullptr);
    ~QuitSignals() override;
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;

private:
    void arrived();

    QSocketNotifier* notifier = nullptr;
};
