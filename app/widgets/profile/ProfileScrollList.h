#pragma once

#include <QCoroTask>
#include <QWidget>

#include <functional>

class QScrollArea;
class QVBoxLayout;
class ScrollEndListener;
class TambrixRefreshIndicator;

// The scrolling column of the community pages: a transparent list with 16 points of side space that asks
// for its next page whenever it stands at its end (also while shorter than the page) and, given a refresh
// action, can be pulled down to refresh even when short.
class ProfileScrollList : public QWidget
{
    Q_OBJECT
public:
    using Refresh = std::function<QCoro::Task<>()>;

    ProfileScrollList(Refresh onRefresh, std::function<void()> atEnd, QWidget* parent = nullptr);

    QVBoxLayout* column() const { return content; }
    QScrollArea* scrollArea() const { return area; }
    // None when the list cannot be pulled.
    TambrixRefreshIndicator* refreshIndicator() const { return refresher; }
    void scrollToEnd();
    void checkEnd();

private:
    QScrollArea* area;
    QVBoxLayout* content;
    TambrixRefreshIndicator* refresher = nullptr;
    ScrollEndListener* endListener;
};
