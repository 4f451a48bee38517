#pragma once

#include <QStringList>
#include <QToolButton>

#include <functional>

class QMenu;

// The drop-down control: a full-width rounded button showing the text it is given, whose menu lists the
// entries and hands the chosen one to the change callback. A press opens the menu below it, a press while it
// is open closes it. The control keeps no selection of its own: the page passes the text to show.
class TambrixPicker : public QToolButton
{
    Q_OBJECT
public:
    using Change = std::function<void(const QString& entry)>;

    static constexpr int cornerRadius = 10;
    static constexpr int margin = 10;
    static constexpr int menuInset = 16; // the menu is this much narrower than the control, centred under it

    TambrixPicker(QStringList entries, const QString& shown, Change onChange, QWidget* parent = nullptr);

    void setEntries(const QStringList& entries);
    const QStringList& entries() const { return items; }
    QMenu* entryMenu() const { return list; }
    // The open list's framed panel: its whole window.
    QRect menuPanel() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QStringList items;
    Change onChange;
    QMenu* list = nullptr;
};
