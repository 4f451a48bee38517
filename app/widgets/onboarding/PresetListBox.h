#pragma once

#include <QPixmap>
#include <QStringList>
#include <QWidget>

class QVBoxLayout;
class QVariantAnimation;

// The drum-module search's white box: a 48-point header with the chosen maker (or the prompt) in grey and,
// at its end, the disclosure arrow (down while collapsed, up while expanded, turning over 300 ms) or the clear
// icon; below it, while entries are given, a divider and one full-width button per entry.
class PresetListBox : public QWidget
{
    Q_OBJECT

public:
    enum class Header
    {
        collapsed,
        expanded,
        clear,
    };

    static constexpr int headerHeight = 48;
    static constexpr int cornerRadius = 20;
    static constexpr int turnMs = 300;

    explicit PresetListBox(QWidget* parent = nullptr);

    void show(const QString& headerText, Header header, const QStringList& entries);

    QWidget* headerButton() const { return header; }
    const QString& headerText() const { return title; }
    Header headerKind() const { return kind; }
    // The arrow's turn in degrees clockwise from pointing right.
    qreal arrowAngle() const { return angle; }
    QList<QWidget*> entryButtons() const;

signals:
    void headerPressed();
    void entryPressed(const QString& entry);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void paintHeader(QWidget* on);

    QWidget* header;
    QWidget* entries;
    QVBoxLayout* entriesLayout;
    QList<QWidget*> shownEntries;
    QString title;
    Header kind = Header::collapsed;
    qreal angle = 90;
    QVariantAnimation* turn;
    QPixmap disclosure;
    QPixmap clearIcon;
};
