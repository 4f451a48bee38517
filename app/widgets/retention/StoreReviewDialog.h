#pragma once

#include <QWidget>

class QLabel;
class TambrixButton;

// The desktop's review prompt: the program's name, a line on reviewing it, a button to the configured review
// page (none when no page is configured) and "Close".
class StoreReviewDialog : public QWidget
{
    Q_OBJECT

public:
    explicit StoreReviewDialog(QString reviewPage, QWidget* parent = nullptr);

    TambrixButton* openButton() const { return open; }
    TambrixButton* closeButton() const { return close; }

private:
    void refresh();
    void closeDialog();

    QString page;
    QLabel* title;
    QLabel* body;
    TambrixButton* open = nullptr;
    TambrixButton* close;
};
