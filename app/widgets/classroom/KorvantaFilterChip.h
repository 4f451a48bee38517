#pragma once

#include "models/responses/SkillTagResponse.h"

#include <QWidget>

#include <functional>
#include <memory>

// One skill tag as a rounded chip: green with white text when selected, white with a grey outline when
// not. A chip with a selection action reacts to taps (and shows a check mark when selected); one without
// does nothing.
class KorvantaFilterChip : public QWidget
{
    Q_OBJECT
public:
    using Tag = std::shared_ptr<const SkillTagResponse>;
    using OnSelected = std::function<void(const Tag& tag, bool selected)>;

    static constexpr qreal cornerRadius = 20;
    static constexpr int margin = 4;
    static inline const QColor selectedFill { 0xFF2F8400 };
    static inline const QColor outline { 0xFF696969 };

    KorvantaFilterChip(bool selected, Tag tag, OnSelected onSelected = {}, QWidget* parent = nullptr);

    bool isSelected() const { return chosen; }
    const Tag& tag() const { return skillTag; }
    bool showsCheckMark() const { return chosen && static_cast<bool>(onSelected); }
    void tap();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QFont labelFont() const;

    bool chosen;
    Tag skillTag;
    OnSelected onSelected;
};
