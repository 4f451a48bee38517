#pragma once

#include <QWidget>

#include <functional>
#include <vector>

class PageScaffold;
class QVBoxLayout;

// The frame of the action sheets: a 48-point top bar with the sheet's title and a close button, then a panel
// (0xFFF8F8F8) of rows, each an icon of 20 points and a label in link blue, separated by thin lines; a whole
// row is one button.
class ActionSheet : public QWidget
{
    Q_OBJECT
public:
    struct Entry
    {
        QString objectName {};
        QString icon {};
        QString label {};
        std::function<void()> onChosen {};
    };

    ActionSheet(const QString& title, const QString& heroTag, QWidget* parent = nullptr);

    // Replaces the rows.
    void setEntries(const std::vector<Entry>& entries);
    QStringList labels() const;
    // Closes the sheet (its route).
    void close();
    // What refresh() does: the sheet's owner reads its entries again.
    void setRefresher(std::function<void()> refresher) { refreshEntries = std::move(refresher); }

public slots:
    void refresh()
    {
        if (refreshEntries)
            refreshEntries();
    }

public:
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

private:
    PageScaffold* scaffold = nullptr;
    QWidget* panel = nullptr;
    QVBoxLayout* rows = nullptr;
    std::function<void()> refreshEntries;
};
