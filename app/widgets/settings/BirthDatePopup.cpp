/*
 * Builds the date-of-birth sheet and runs it as a dismissible route. The static show gathers
 * texts, locale and today's date, creates the popup and waits until the route has closed.
 * Meanwhile each date change from the wheels goes straight to the caller's callback, so closing
 * the sheet hands over nothing more. The trailing item only closes the route.
 */
#include "BirthDatePopup.h"

#include "LocalizationScope.h"
#include "utils/Clock.h"
#include "utils/LocalizationHelperStateless.h"
#include "utils/navigation/DismissibleDialogRoute.h"
#include "utils/navigation/OwnRoute.h"
#include "widgets/PageScaffold.h"
#include "widgets/elements/DateWheelPicker.h"

#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include <algorithm>

BirthDatePopup::BirthDatePopup(const QString& title, const QString& done, std::optional<QDate> stored, QDate today,
                               const QLocale& locale, Change onChange, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("birthDatePopup"));
    setFixedSize(popupWidth, popupHeight);
    auto* body = new QWidget;
    auto* bodyColumn = new QVBoxLayout(body);
    bodyColumn->setContentsMargins(0, 0, 0, 0);
    // The start date is clamped to the same first and last dates that the picker is given, so the
    // wheels begin inside their range.
    wheels = new DateWheelPicker(startDate(stored, today), firstDate(), today, locale, body);
    // The picker's own height leaves the wheels' outer rows to the popup's lower edge.
    wheels->setFixedHeight(std::min(pickerHeight, popupHeight - PageScaffold::topBarHeight - 8));
    bodyColumn->addStretch(1);
    bodyColumn->addWidget(wheels);
    bodyColumn->addStretch(1);
    connect(wheels, &DateWheelPicker::dateChanged, this, [onChange = std::move(onChange)](QDate date) {
        // The callback may be empty; turning the wheels then reports nothing.
        if (onChange)
            onChange(date);
    });

    // The face is painted here with its rounded top, so the frame itself stays transparent.
    auto* scaffold = new PageScaffold({ .title = title,
        .automaticallyImplyLeading = false,
        .trailingText = done,
        .onTrailingPressed = [this] { OwnRoute::close(this); },
        .backgroundColor = Qt::transparent,
        .child = body });
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scaffold);
}

QDate BirthDatePopup::startDate(std::optional<QDate> stored, QDate today)
{
    // A stored but invalid date counts as none. A stored date in 1890 becomes 1 January 1900, and
    // one after today becomes today. The inner max keeps the upper bound from falling below the
    // lower one, which std::clamp requires, even if the clock stands before 1900.
    const QDate start = stored && stored->isValid() ? *stored : QDate(1990, 1, 1);
    return std::clamp(start, firstDate(), std::max(firstDate(), today));
}

QString BirthDatePopup::requestText(QDate date)
{
    // The time is a fixed suffix and no zone conversion takes place, so the day sent is the day
    // picked.
    return date.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral("T00:00:00.000Z");
}

QCoro::Task<> BirthDatePopup::show(QWidget* context, std::optional<QDate> stored, Change onChange)
{
    const AppLocalizations& texts = LocalizationHelperStateless::localizations(context);
    const LocalizationScope* scope = LocalizationScope::of(context);
    // Without a scope around the context the application's default locale is used.
    const QLocale locale = scope != nullptr ? scope->locale() : QLocale();
    auto* popup = new BirthDatePopup(texts.dateOfBirthTitle(), texts.doneTitle(), stored,
                                     Clock::shared().now().toLocalTime().date(), locale, std::move(onChange));
    DismissibleDialogRoute::Options options;
    options.placement = [](const QRect& stage) {
        const QSize size(std::min(popupWidth, stage.width()), std::min(popupHeight, stage.height()));
        // QRect::bottom() is the last row inside the rectangle, hence the + 1. On a stage from 0
        // with height 800 it is 799, so the sheet starts at 552 and ends flush with the edge. A
        // smaller stage shrinks the sheet to fit.
        return QRect(QPoint(stage.left(), stage.bottom() + 1 - size.height()), size);
    };
    co_await DismissibleDialogRoute::show(context, popup, options);
}

void BirthDatePopup::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Rounded at the top only: the lower corners fall below the widget's edge.
    QPainterPath shape;
    // The shape is 20 taller than the widget, 268 against 248, so its lower rounding is clipped
    // away and the bottom edge stays square.
    shape.addRoundedRect(QRectF(rect()).adjusted(0, 0, 0, cornerRadius), cornerRadius, cornerRadius);
    painter.fillPath(shape, QColor(0xFFEFEFEF));
}
