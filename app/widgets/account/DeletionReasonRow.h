#pragma once

#include <QAbstractButton>

class StyledText;

// One compact radio row of the deletion reasons: the radio mark in the link blue and the reason's text, which
// wraps. The whole row is the button.
class DeletionReasonRow : public QAbstractButton
{
    Q_OBJECT
public:
    static constexpr int markSize = 20;
    static constexpr int minimumHeight = 40;
    static inline const QColor markColour { 0xFF007FD5 };

    explicit DeletionReasonRow(const QString& text, QWidget* parent = nullptr);

    QString reasonText() const;
    bool isSelected() const { return selected; }
    void setSelected(bool value);

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    StyledText* label = nullptr;
    bool selected = false;
};
