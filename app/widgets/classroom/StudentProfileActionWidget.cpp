/*
 * Lays out two small buttons in a row and gives each the callback it runs when pressed. The
 * callbacks are moved into the buttons at construction; after that the two setters reach the
 * profile button alone, one for whether it can be pressed and one for its loading state.
 */
#include "StudentProfileActionWidget.h"

#include "utils/styles/Theme.h"
#include "widgets/elements/TambrixButton.h"

#include <QHBoxLayout>
#include <QPainter>

namespace {

// A 20-point cross in the accent blue.
class CrossGlyph : public QWidget
{
public:
    explicit CrossGlyph(QWidget* parent) : QWidget(parent)
    {
        setFixedSize(20, 20);
        // The glyph lies on top of the button, so clicks must fall through it to be counted as
        // presses.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(Theme::accentBlue, 2.2, Qt::SolidLine, Qt::RoundCap));
        // With a pen 2.2 wide the round caps reach 1.1 past each end, to 3.9 and 16.1, so nothing
        // is clipped at the widget's edge.
        painter.drawLine(QPointF(5, 5), QPointF(15, 15));
        painter.drawLine(QPointF(15, 5), QPointF(5, 15));
    }
};

} // namespace

StudentProfileActionWidget::StudentProfileActionWidget(std::function<void()> onViewProfile, std::function<void()> onRemove, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("studentProfileActions"));
    // Starts disabled: the profile cannot be opened until setAccepted(true) is called.
    view = new TambrixButton({ .style = TambrixButtonStyle::secondary, .size = TambrixButtonSize::small, .title = QStringLiteral("View Profile"),
                                 .onPressed = std::move(onViewProfile), .isEnabled = false },
                             this);
    view->setObjectName(QStringLiteral("viewProfileButton"));
    // The fixed size includes the shadow's margin on both sides, so the visible face stays 150 by
    // 34.
    view->setFixedSize(150 + 2 * TambrixButton::shadowMargin, 34 + 2 * TambrixButton::shadowMargin);
    auto* removal = new TambrixButton({ .style = TambrixButtonStyle::secondary, .size = TambrixButtonSize::small,
                                          .child = new CrossGlyph(nullptr), .onPressed = std::move(onRemove) },
                                      this);
    removal->setObjectName(QStringLiteral("removeStudentButton"));
    removal->setFixedSize(34 + 2 * TambrixButton::shadowMargin, 34 + 2 * TambrixButton::shadowMargin);
    remove = removal;
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    row->addWidget(view);
    row->addWidget(remove);
    row->addStretch();
}

void StudentProfileActionWidget::setAccepted(bool accepted)
{
    view->setButtonEnabled(accepted);
}

void StudentProfileActionWidget::setLoading(bool loading)
{
    view->setLoading(loading);
}
