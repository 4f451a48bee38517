#pragma once

#include "models/database/Chapter.h"
#include "models/database/Course.h"
#include "utils/LocalizationHelperStateful.h"

#include <QColor>
#include <QWidget>

#include <optional>
#include <vector>

class DrumKeysWidget;
class QLabel;
class StyledText;
class Tween;

// The panel at the end of the course path: locked and dark until the course's first drum key, then gold
// with the keys earned. The key count seen when the panel was first built stays fixed for the page's life,
// so keys earned while the page is open play their animation.
class DrumKeyBottomWidget : public QWidget, public LocalizationHelperStateful
{
    Q_OBJECT

public:
    static constexpr int borderWidth = 3;
    static constexpr int outerRadius = 20;
    static constexpr int innerRadius = 15;
    static constexpr int innerSpace = 8;
    static constexpr int changeMs = 300;
    static inline const QColor goldColour { 0xFFC8A900 };
    static inline const QColor lockedBorder { 0xFF262626 };
    static inline const QColor openFill { 0xFFF8F8F8 };
    static inline const QColor lockedFill { QColor(0x46, 0x46, 0x46, 229) };

    explicit DrumKeyBottomWidget(QWidget* parent = nullptr);

    // The course is the one of the first chapter; its key count decides the look.
    void refresh(const std::vector<Course>& courses, const std::vector<Chapter>& chapters);

    int keys() const { return keyCount; }
    std::optional<int> shownKeys() const { return firstKeys; }
    bool completed() const { return keyCount != 0; }
    QColor borderColour() const;
    QColor fillColour() const;
    QString bodyText() const;
    DrumKeysWidget* keysView() const { return completed() ? openKeys : lockedKeys; }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void place();

    int keyCount = 0;
    std::optional<int> firstKeys;
    Tween* change = nullptr;
    bool wasCompleted = false;
    DrumKeysWidget* lockedKeys = nullptr;
    QLabel* lock = nullptr;
    StyledText* lockedText = nullptr;
    StyledText* title = nullptr;
    DrumKeysWidget* openKeys = nullptr;
    StyledText* openText = nullptr;
};
