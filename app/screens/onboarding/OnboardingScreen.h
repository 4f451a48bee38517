#pragma once

#include <QWidget>

class SettingsStore;

// The entry of the first-run flow: the plain page background, over which it opens the intro (signed out or
// unverified) or the device choice (verified) once the first frame is drawn.
class OnboardingScreen : public QWidget
{
    Q_OBJECT

public:
    explicit OnboardingScreen(SettingsStore& settings, QWidget* parent = nullptr);

private:
    void openFirstPage();
};
