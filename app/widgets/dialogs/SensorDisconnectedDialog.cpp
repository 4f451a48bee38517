/*
 * Fills a popup column with a title, a description and three buttons, and repaints when the
 * playback object reports a change. The buttons share one ProtectedStep, so the first press on one
 * of them also locks the other two. Height follows from the column at the given width.
 */
#include "SensorDisconnectedDialog.h"

#include "PopupColumn.h"
#include "services/analytics/AnalyticsSink.h"
#include "utils/AppLocalization.h"

#include <QVBoxLayout>

SensorDisconnectedDialog::SensorDisconnectedDialog(Actions actions, QObject* playback, QWidget* parent)
    : QWidget(parent), actions(std::move(actions)), playback(playback)
{
    setObjectName(QStringLiteral("sensorDisconnectedDialog"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    column = new PopupColumn(this);
    layout->addWidget(column);
    // The model is known here only as a QObject, so the connection goes by name and is resolved at
    // run time: renaming changed() would still compile but end the updates.
    if (playback != nullptr)
        connect(playback, SIGNAL(changed()), this, SLOT(update()));
    rebuild();
}

void SensorDisconnectedDialog::rebuild()
{
    const AppLocalizations& texts = AppLocalization::instance();
    column->clear();
    column->addTitle(texts.deviceDisconnectedTitle(), Theme::TextRole::headlineMedium);
    column->addBody(texts.deviceDisconnectedDescription());
    const auto add = [this](const char* name, const QString& label, TambrixButtonStyle style, std::function<void()> action) {
        column->addButton({ .objectName = QString::fromLatin1(name),
            .label = label,
            .style = style,
            .size = TambrixButtonSize::regular,
            .stretch = true,
            .onPressed = [this, action = std::move(action)] { step.run(action); } });
    };
    add("settingsButton", texts.settingsTitle(), TambrixButtonStyle::primary, [settings = actions.settings] {
        if (settings)
            settings();
    });
    // Passed on without a wrapper, as ProtectedStep itself skips an empty action.
    add("resumeButton", texts.resumeTitle(), TambrixButtonStyle::secondary, actions.resume);
    add("quitButton", texts.quitTitle(), TambrixButtonStyle::secondary, [quit = actions.quit] {
        AnalyticsSink::shared().logEvent(QStringLiteral("note_highway_cancelled"), {});
        if (quit)
            quit();
    });
}

int SensorDisconnectedDialog::heightForWidth(int width) const { return column->heightForWidth(width); }

QSize SensorDisconnectedDialog::sizeHint() const { return { 500, heightForWidth(500) }; }

void SensorDisconnectedDialog::hideEvent(QHideEvent* event)
{
    // A hide while the navigator still holds the dialog keeps the connection; only a hide after it
    // has left the stack cuts it.
    if (!playback.isNull() && !ProtectedStep::isShown(this))
        disconnect(playback, nullptr, this, nullptr);
    QWidget::hideEvent(event);
}
