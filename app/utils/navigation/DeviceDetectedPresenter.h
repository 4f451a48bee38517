#pragma once

#include <qcoro/qcorotask.h>

class QWidget;

// Opens the electronic-kit screen as a modal page over the root navigator (over the given context's navigator
// while there is no root). One at a time: a call while such a page is up does nothing.
class DeviceDetectedPresenter
{
public:
    static QCoro::Task<> presentScreen(QWidget* context);
    static bool isPresenting();
};
