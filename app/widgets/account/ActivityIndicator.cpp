/*
 * Builds a waiting box of fixed size and presents it as a dialog route. The opener creates the
 * indicator, passes it to show(), and later ends the wait through close(), on which the awaited
 * route finishes and show() completes. The box has no control of its own for closing.
 */
#include "ActivityIndicator.h"

#include "utils/navigation/DismissibleDialogRoute.h"
#include "utils/navigation/Navigator.h"
#include "utils/navigation/OwnRoute.h"
#include "utils/styles/Theme.h"
#include "widgets/elements/TambrixProgressIndicator.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

ActivityIndicator::ActivityIndicator(const QString& title, QWidget* parent) : QWidget(parent), titleText(title)
{
    setObjectName(QStringLiteral("activityIndicator"));
    setFixedSize(boxWidth, boxHeight);
    setAttribute(Qt::WA_TranslucentBackground);
    auto* column = new QVBoxLayout(this);
    // The margins take 73 of the 164 points of height, so the spinner, the gap and the title share
    // 91; the stretch at the end takes up what they leave.
    column->setContentsMargins(0, 37, 0, 36);
    column->setSpacing(0);
    column->addWidget(new TambrixProgressIndicator(52, TambrixProgressIndicator::Brightness::dark, std::nullopt, this), 0,
                      Qt::AlignHCenter);
    column->addSpacing(16);
    auto* label = new QLabel(title, this);
    label->setObjectName(QStringLiteral("activityIndicatorTitle"));
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(Theme::text(Theme::TextRole::titleMedium).font());
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(palette);
    column->addWidget(label);
    column->addStretch();
    // The empty handler takes the back request and does nothing with it, which keeps the box up.
    Navigator::setBackRequestHandler(this, [] {});
}

void ActivityIndicator::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath box;
    box.addRoundedRect(QRectF(rect()), cornerRadius, cornerRadius);
    // The corners outside the path stay unpainted and, with the translucent background set above,
    // see-through.
    painter.fillPath(box, fill);
}

QCoro::Task<> ActivityIndicator::show(QWidget* context, ActivityIndicator* indicator)
{
    // A local of the coroutine, so it lives in the coroutine's frame until the awaited route has
    // finished.
    DismissibleDialogRoute::Options options;
    options.barrierDismissible = false;
    co_await DismissibleDialogRoute::show(context, indicator, options);
}

// A null indicator gives false before OwnRoute is reached, so a caller may close one it never
// made.
bool ActivityIndicator::close(ActivityIndicator* indicator) { return indicator != nullptr && OwnRoute::close(indicator); }
