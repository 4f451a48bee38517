#pragma once

#include <QWidget>

// Stands in for an onboarding page of another area until that area installs it: the flow's title and a close
// item, nothing that looks like the page itself. Its object name tells which page it stands for.
class OnboardingPlaceholderPage : public QWidget
{
    Q_OBJECT
public:
    explicit OnboardingPlaceholderPage(const QString& name, QWidget* parent = nullptr);
};
