#include "BulletWidget.h"

#include "utils/styles/Theme.h"

#include <QHBoxLayout>
#include <QPainter>

namespace {

class Dot : public QWidget
{
public:
    explicit Dot(QWidget* parent) : QWidget(parent) { setFixedSize(BulletWidget::dotSize, BulletWidget::dotSize); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Theme::paleGrey);
        painter.drawEllipse(rect());
    }
};

} // namespace

BulletWidget::BulletWidget(const QString& text, QWidget* parent) : QWidget(parent)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(gap);
    const TextStyle style = Theme::text(Theme::TextRole::bodyLarge);
    textLabel = new StyledText(text, style, this);
    textLabel->setWordWrap(true);
    // The dot sits in the middle of the first line.
    auto* dotColumn = new QVBoxLayout;
    dotColumn->setContentsMargins(0, qRound((style.lineHeightPixels() - dotSize) / 2), 0, 0);
    dotColumn->addWidget(new Dot(this));
    row->addLayout(dotColumn);
    // Aligned rather than pushed up by a stretch: a stretch would let the bullet take a column's spare height.
    row->setAlignment(dotColumn, Qt::AlignTop);
    row->addWidget(textLabel, 1, Qt::AlignTop);
}
