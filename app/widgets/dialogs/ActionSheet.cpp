/*
 * Builds a sheet from a scaffold with a top bar and a panel whose rows can be replaced at run
 * time. setEntries() empties the row layout, fills it with one button per entry and a line between
 * neighbours, then has the route lay the sheet out again. The sheet reports its own height from
 * the row layout, so the fixed measures used here and in heightForWidth() have to agree. Choosing
 * a row runs its callback and does not itself close the sheet.
 */
#include "ActionSheet.h"

#include "PopupColumn.h"
#include "models/enums/utils/TopBarStyle.h"
#include "utils/images/AssetPath.h"
#include "utils/navigation/OwnRoute.h"
#include "widgets/PageScaffold.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QColor linkBlue(0, 127, 213);

// A push button that leaves its drawing to two child labels, icon and text, and paints just the
// pressed tint itself.
class EntryRow : public QPushButton
{
public:
    // The entry is read during construction only; its callback is copied into the click handler,
    // so the caller's vector may go away afterwards.
    EntryRow(const ActionSheet::Entry& entry, QWidget* parent) : QPushButton(parent)
    {
        setObjectName(entry.objectName);
        setFlat(true);
        setCursor(Qt::PointingHandCursor);
        setMinimumHeight(52);
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(16, 0, 16, 0);
        row->setSpacing(12);
        auto* icon = new QLabel(this);
        icon->setFixedSize(20, 20);
        const QPixmap image = AssetPath::pixmap(entry.icon, devicePixelRatioF());
        if (!image.isNull())
        {
            // Scaling is done in device pixels: at a ratio of 2 the image fits 40 by 40 pixels,
            // and restoring the ratio makes it 20 points again, so it stays sharp.
            QPixmap scaled = image.scaled(QSize(20, 20) * image.devicePixelRatio(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
            scaled.setDevicePixelRatio(image.devicePixelRatio());
            icon->setPixmap(scaled);
        }
        row->addWidget(icon);
        QLabel* label = PopupColumn::styledLabel(entry.label, Theme::TextRole::bodyLarge, this, linkBlue);
        // Presses on the text must fall through to the button, or the label's area could swallow
        // them.
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        label->setWordWrap(false);
        // The sheet's frame carries a style sheet, whose text colour would win over the label's palette.
        label->setStyleSheet(QStringLiteral("color: %1;").arg(linkBlue.name()));
        row->addWidget(label, 1);
        // This text is not painted, because paintEvent() skips the base class; labels() reads it
        // back.
        setText(entry.label);
        connect(this, &QPushButton::clicked, this, [chosen = entry.onChosen] {
            if (chosen)
                chosen();
        });
    }

protected:
    // The label child draws the text.
    void paintEvent(QPaintEvent*) override
    {
        if (!isDown())
            return;
        QPainter painter(this);
        painter.fillRect(rect(), QColor(0, 0, 0, 12));
    }
};

} // namespace

ActionSheet::ActionSheet(const QString& title, const QString& heroTag, QWidget* parent) : QWidget(parent)
{
    panel = new QWidget;
    panel->setObjectName(QStringLiteral("actionSheetPanel"));
    panel->setAutoFillBackground(true);
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, QColor(0xFFF8F8F8));
    panel->setPalette(palette);
    rows = new QVBoxLayout(panel);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    // The top margin 8, bottom margin 24 and side margins 16 + 16 = 32 are counted again in
    // heightForWidth(); change both together.
    column->setContentsMargins(16, 8, 16, 24);
    column->addWidget(panel);
    column->addStretch(1);
    scaffold = new PageScaffold({ .title = title,
        .heroTag = heroTag,
        .automaticallyImplyLeading = false,
        .trailingStyle = TopBarStyle::close,
        .onTrailingPressed = [this] { close(); },
        .child = body });
    scaffold->topBar()->setFixedHeight(48);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scaffold);
}

void ActionSheet::setEntries(const std::vector<Entry>& entries)
{
    // takeAt() hands over the layout item but not its widget, so both are disposed of. The widget
    // is hidden at once and deleted later, since a refresh may be started by the click handler of
    // one of these rows.
    while (QLayoutItem* item = rows->takeAt(0))
    {
        if (QWidget* widget = item->widget())
        {
            widget->hide();
            widget->deleteLater();
        }
        delete item;
    }
    for (size_t i = 0; i < entries.size(); ++i)
    {
        // The line precedes every row but the first: three entries give three rows and two lines.
        if (i > 0)
        {
            auto* line = new QWidget(panel);
            line->setFixedHeight(1);
            line->setStyleSheet(QStringLiteral("background: #EFEFEF;"));
            rows->addWidget(line);
            line->show();
        }
        auto* row = new EntryRow(entries[i], panel);
        rows->addWidget(row);
        row->show();
    }
    // The layout is brought up to date before the route asks for a size, because heightForWidth()
    // takes its answer from these rows.
    rows->activate();
    updateGeometry();
    OwnRoute::relayout(this);
}

QStringList ActionSheet::labels() const
{
    QStringList shown;
    // The separator lines are plain widgets, so the cast fails for them and they are left out.
    for (int i = 0; i < rows->count(); ++i)
        if (auto* row = qobject_cast<QPushButton*>(rows->itemAt(i)->widget()))
            shown << row->text();
    return shown;
}

void ActionSheet::close() { OwnRoute::close(this); }

int ActionSheet::heightForWidth(int width) const
{
    // The rows do not wrap, so their layout has no height for a width (it answers -1): take its size hint.
    const int panelHeight = rows->hasHeightForWidth() ? rows->totalHeightForWidth(width - 32) : rows->totalSizeHint().height();
    // Top bar, upper margin, panel, lower margin. Three rows at their minimum of 52 with two lines
    // make a panel of 158, so the sheet is 48 + 8 + 158 + 24 = 238 high.
    return 48 + 8 + panelHeight + 24;
}

QSize ActionSheet::sizeHint() const { return { 640, heightForWidth(640) }; }
