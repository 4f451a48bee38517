#pragma once

#include <QWidget>

class PageScaffold;

// Stands in for the onboarding's electronic-kit step until it exists: the page's title in the shown language
// and a close item, nothing that looks like the step itself.
class ElectronicKitPlaceholderPage : public QWidget
{
    Q_OBJECT
public:
    explicit ElectronicKitPlaceholderPage(QWidget* parent = nullptr);

    PageScaffold* scaffold() const { return frame; }

private:
    PageScaffold* frame;
};
