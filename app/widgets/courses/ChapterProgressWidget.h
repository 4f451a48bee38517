#pragma once

#include "models/database/Course.h"

#include <QLabel>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class SettingsStore;

// The course page's counters of tension rods and drum heads. Each icon carries an orange dot until its
// explanation has been shown once; a tap stores that and asks the page to explain the counter at the icon.
class ChapterProgressWidget : public QWidget
{
    Q_OBJECT

public:
    static inline const QString rodsExplainedKey = QStringLiteral("tension_rod_explained");
    static inline const QString headsExplainedKey = QStringLiteral("drum_head_explained");
    static constexpr int dotSize = 10;

    // (true for tension rods, false for drum heads; the tapped icon)
    using Explain = std::function<void(bool tensionRods, QWidget* anchor)>;

    // None means the process's store.
    ChapterProgressWidget(Course course, Explain explain, SettingsStore* settings = nullptr, QWidget* parent = nullptr);

    void setCourse(Course course);
    // Empty until the store has been read.
    QString rodsText() const;
    QString headsText() const;
    bool rodsDotShown() const;
    bool headsDotShown() const;
    QWidget* rodsIcon() const { return rodIcon; }
    QWidget* headsIcon() const { return headIcon; }

    void tapRods();
    void tapHeads();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refresh();
    SettingsStore& store() const;

    Course course;
    Explain explain;
    SettingsStore* settings;
    bool storeRead = false;
    bool readRequested = false;
    QLabel* rodIcon = nullptr;
    QLabel* headIcon = nullptr;
    QLabel* rodLabel = nullptr;
    QLabel* headLabel = nullptr;
    QWidget* rodDot = nullptr;
    QWidget* headDot = nullptr;
};
