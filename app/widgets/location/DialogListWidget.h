#pragma once

#include <QStringList>
#include <QWidget>

#include <functional>
#include <vector>

class QLineEdit;
class QPushButton;
class QVBoxLayout;

// The searchable pick list of the location editor: a search field and Close above one text button per item
// that matches the trimmed query. A choice hands its position in the full list to `onSelected` and closes.
class DialogListWidget : public QWidget
{
    Q_OBJECT
public:
    static constexpr int panelWidth = 375;
    static constexpr qreal cornerRadius = 8;

    DialogListWidget(QStringList items, std::function<void(int)> onSelected, QWidget* parent = nullptr);

    // An item matches when it names the United States and the query is part of "usa", names the United
    // Kingdom and the query is part of "uk", or contains the query, all without regard to case.
    static bool matches(const QString& item, const QString& query);

    QLineEdit* searchField() const { return search; }
    QPushButton* closeButton() const { return close; }
    QStringList shownItems() const;
    // The button of a shown item, for a click.
    QPushButton* itemButton(const QString& text) const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void filter();
    void choose(const QString& text);
    void dismiss();

    QStringList items;
    std::function<void(int)> onSelected;
    QLineEdit* search;
    QPushButton* close;
    std::vector<QPushButton*> buttons;
};
