/*
 * Shows a course text as a column of text blocks, with an optional button for the drum kit tour,
 * and can collapse it under a "Read More" band. build() recreates the column from the text's
 * pieces, place() positions content and band, and toggle() switches between the collapsed and the
 * full height. Taps on tooltip words and on the button start coroutines that may outlast this
 * widget, so after a wait they work through the shared hooks or a guarded pointer.
 */
#include "TooltipWidget.h"

#include "TooltipTextBlock.h"
#include "models/classes/TooltipText.h"
#include "screens/courses/CourseHooks.h"
#include "screens/tour/DrumKitExplanationScreen.h"
#include "utils/images/AssetPath.h"
#include "utils/navigation/Navigator.h"
#include "utils/navigation/NavigatorKeys.h"
#include "utils/navigation/TambrixNavigator.h"
#include "utils/styles/Theme.h"
#include "widgets/elements/TambrixButton.h"

#include <QDebug>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QVBoxLayout>

namespace {

// The fade over a collapsed text's bottom, with "Read More" and the turned disclosure icon. It takes no taps.
class ReadMoreBand : public QWidget
{
public:
    ReadMoreBand(QString title, QWidget* parent) : QWidget(parent), title(std::move(title))
    {
        setObjectName(QStringLiteral("readMoreBand"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    void setTitle(const QString& text)
    {
        title = text;
        update();
    }
    const QString& text() const { return title; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QLinearGradient fade(0, 0, 0, height());
        QColor clear = Theme::background;
        clear.setAlpha(0);
        fade.setColorAt(0, clear);
        // The upper half stays clear, then the background colour grows to solid at the bottom
        // edge, hiding the cut through the text.
        fade.setColorAt(0.5, clear);
        fade.setColorAt(1, Theme::background);
        painter.fillRect(rect(), fade);

        const TextStyle style = Theme::text(Theme::TextRole::bodyLarge);
        painter.setFont(style.font());
        painter.setPen(style.color);
        const QFontMetricsF metrics(style.font());
        const qreal textWidth = metrics.horizontalAdvance(title);
        const qreal total = textWidth + 8 + 12; // the icon turned: 12 wide, 7 high
        // Text, gap and icon are centred as one unit: a title 80 wide in a band of 300 makes a
        // total of 100, starts at x 100 and has its icon's centre at 194.
        const qreal left = (width() - total) / 2;
        const qreal baseline = height() - metrics.descent() - 2;
        painter.drawText(QPointF(left, baseline), title);
        const QPixmap icon = AssetPath::pixmap(QStringLiteral("assets/images/general/disclosure-icon.png"), devicePixelRatioF());
        // The origin moves to the icon's centre, so the quarter turn leaves it in place and the 7
        // by 12 picture covers 12 by 7.
        painter.translate(left + textWidth + 8 + 6, baseline - metrics.ascent() / 2 + 1);
        painter.rotate(90);
        painter.drawPixmap(QRectF(-3.5, -6, 7, 12), icon, QRectF(QPointF(0, 0), icon.size()));
    }

private:
    QString title;
};

} // namespace

TooltipWidget::TooltipWidget(std::vector<Tooltip> list, QString text, bool collapsingAllowed, QWidget* parent)
    : QWidget(parent), tooltips(std::move(list)), received(std::move(text)), allowed(collapsingAllowed), content(new QWidget(this)),
      column(new QVBoxLayout(content)), band(new ReadMoreBand(localizations().readMoreTitle(), this))
{
    setObjectName(QStringLiteral("TooltipWidget"));
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    build();
}

// Leaves the collapsed state alone, so an opened text stays open when its content is replaced.
void TooltipWidget::setText(const QString& text)
{
    received = text;
    build();
}

bool TooltipWidget::isCollapsible() const
{
    return TooltipText::isCollapsible(received, allowed);
}

void TooltipWidget::build()
{
    // deleteLater() keeps the old widgets alive until control is back in the event loop, in case
    // one of them is still handling an event.
    for (TooltipTextBlock* block : textBlocks)
        block->deleteLater();
    textBlocks.clear();
    if (button)
        button->deleteLater();
    button = nullptr;
    // Deletes the layout items; the widgets they refer to are not owned by them.
    while (column->count() > 0)
        delete column->takeAt(0);

    auto* block = new TooltipTextBlock(content);
    const auto addBlock = [this](TooltipTextBlock* shown) {
        textBlocks.push_back(shown);
        column->addWidget(shown);
        shown->show(); // a rebuild adds blocks to a shown view
        connect(shown, &TooltipTextBlock::tooltipTapped, this, [this](const Tooltip& tooltip) { openTooltip(tooltip); });
        connect(shown, &TooltipTextBlock::plainTapped, this, &TooltipWidget::toggle);
    };
    for (const TooltipText::Piece& piece : TooltipText::pieces(tooltips, received))
    {
        switch (piece.kind)
        {
        case TooltipText::Piece::Kind::plain: block->addPlain(piece.text); break;
        case TooltipText::Piece::Kind::tooltip: block->addTooltip(piece.text, *piece.tooltip); break;
        case TooltipText::Piece::Kind::button:
        {
            // A button piece ends the current block, and the text after it starts a new one. The
            // pieces "A", tooltip "B" and a button with "C" before and "D" after give a block with
            // A, B and C, the button, and a block with D.
            block->addPlain(piece.text);
            addBlock(block);
            TambrixButton::Options options;
            options.style = TambrixButtonStyle::primary;
            options.size = TambrixButtonSize::regular;
            options.title = localizations().explainingDrumKitTitle();
            options.onPressed = [this] { openDrumKitTour(); };
            button = new TambrixButton(options, content);
            button->setObjectName(QStringLiteral("drumKitButton"));
            column->addWidget(button);
            button->show();
            block = new TooltipTextBlock(content);
            block->addPlain(piece.after);
            break;
        }
        }
    }
    // The block still open after the last piece has not been added yet.
    addBlock(block);
    // The constructor stores a ReadMoreBand in this member, which is what makes the cast valid.
    static_cast<ReadMoreBand*>(band)->setTitle(localizations().readMoreTitle());
    updateGeometry();
    place();
}

int TooltipWidget::contentHeight(int width) const
{
    return column->hasHeightForWidth() ? column->heightForWidth(width) : column->sizeHint().height();
}

int TooltipWidget::heightForWidth(int width) const
{
    const int full = contentHeight(width);
    // Collapsing can lower the height but not raise it: a text shorter than collapsedHeight keeps
    // its own height.
    return isCollapsible() && collapsed ? std::min(full, collapsedHeight) : full;
}

QSize TooltipWidget::sizeHint() const
{
    const int width = this->width() > 0 ? this->width() : 343;
    return QSize(width, heightForWidth(width));
}

void TooltipWidget::place()
{
    // The content keeps its full height even when collapsed, so its lines are not squeezed; this
    // widget's bounds cut off the rest.
    content->setGeometry(0, 0, width(), contentHeight(width()));
    const bool showBand = isCollapsible() && collapsed;
    band->setVisible(showBand);
    if (showBand)
    {
        band->setGeometry(0, height() - bandHeight, width(), bandHeight);
        band->raise();
    }
}

void TooltipWidget::resizeEvent(QResizeEvent*)
{
    place();
}

// Receives taps that no block has taken, such as those in the gaps between blocks.
void TooltipWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        toggle();
}

void TooltipWidget::toggle()
{
    if (!isCollapsible())
        return;
    // Has to change before the height is computed below, since heightForWidth() depends on it.
    collapsed = !collapsed;
    updateGeometry();
    if (QWidget* parent = parentWidget(); parent && parent->layout())
        parent->layout()->invalidate();
    resize(width(), heightForWidth(width()));
    // A resize to the same size sends no resize event, so the band is updated here in any case.
    place();
}

// Takes the tooltip by value: the signal passes a reference into a block, and a rebuild could
// delete that block while the player is open.
QCoro::Task<> TooltipWidget::openTooltip(Tooltip tooltip)
{
    CourseHooks& hooks = CourseHooks::shared();
    if (hooks.previewPlaying())
        hooks.stopPreview();
    QPointer<TooltipWidget> self(this);
    co_await hooks.showTooltipPlayer(this, std::move(tooltip));
    // The player's own sample may still play.
    if (CourseHooks::shared().previewPlaying())
        CourseHooks::shared().stopPreview();
}

QCoro::Task<> TooltipWidget::openDrumKitTour()
{
    QPointer<TooltipWidget> self(this);
    CourseHooks& hooks = CourseHooks::shared();
    try
    {
        co_await hooks.loadFirstKit();
    }
    catch (const std::exception& error)
    {
        // A failed load is logged and the tour goes on without the kit.
        qDebug() << "The tour opens without the first kit:" << error.what();
    }
    // Read after the load, so the state restored at the end is the one in force just before the
    // tour.
    const bool wasFingerDrumming = CourseHooks::shared().fingerDrumming();
    if (wasFingerDrumming)
        CourseHooks::shared().setFingerDrumming(false);
    QWidget* root = NavigatorKeys::applicationKey().data();
    // Falls back to this widget when there is no application root. The guarded pointer is null if
    // the widget was destroyed during the load; then no screen is pushed, yet finger drumming is
    // still switched back on.
    QWidget* context = root != nullptr ? root : self.data();
    if (context != nullptr)
        co_await TambrixNavigator::push(context, new DrumKitExplanationScreen(true, context));
    if (wasFingerDrumming)
        CourseHooks::shared().setFingerDrumming(true);
}
