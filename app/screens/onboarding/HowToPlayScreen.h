#pragma once

#include "CalibrationScreen.h"

#include <QUrl>

// The second-generation chain's playing-style clip, streamed from the account portal's web host.
class HowToPlayScreen : public CalibrationScreen
{
    Q_OBJECT

public:
    static inline const QString portalHostKey = QStringLiteral("portalWebHost");
    static inline const QString videoPath = QStringLiteral("/downloads/onboarding-how-to-play.mp4");

    explicit HowToPlayScreen(QWidget* parent = nullptr);

    // The clip's address on the given web host: only over HTTPS, or plain HTTP to this machine (the account
    // server's double); anything else gives the empty text, and the clip's area stays black.
    static QString streamAddress(const QUrl& host);
    // The host from the setting, else the account server's.
    static QUrl portalHost();

    void continuePressed() override;
    void backPressed() override;
};
