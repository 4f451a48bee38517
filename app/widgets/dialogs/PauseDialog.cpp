/*
 * Shows a paused run's popup in one of two views, the buttons or the mixer, which rebuild() puts
 * into the same column. volumeView picks the view, so it has to be set before rebuild() is called.
 * Resume, restart and exit run through the protected step; switching views only checks that the
 * step isn't busy. A change in the mixer model rebuilds the buttons view, and that connection is
 * cut once the popup has closed.
 */
#include "PauseDialog.h"

#include "PopupColumn.h"
#include "models/provider/VolumeModel.h"
#include "services/analytics/AnalyticsSink.h"
#include "utils/AppLocalization.h"
#include "utils/navigation/Navigator.h"
#include "utils/navigation/OwnRoute.h"
#include "widgets/elements/TambrixButton.h"
#include "widgets/playalong/VolumeSettingsWidget.h"

#include <QVBoxLayout>

namespace {

struct ButtonRow
{
    const char* name;
    TambrixButtonStyle performance, gettingStarted, guidedPractice; // tertiary marks an absent button
};

// The tertiary style serves as the marker here, so a row can't use it for a visible button.
constexpr TambrixButtonStyle absent = TambrixButtonStyle::tertiary;

// Which buttons each kind of run offers, top to bottom, and in which style.
constexpr ButtonRow rows[] = {
    { "resumeButton", TambrixButtonStyle::primary, absent, absent },
    { "volumeSettingsButton", TambrixButtonStyle::secondary, absent, absent },
    { "restartButton", TambrixButtonStyle::secondary, TambrixButtonStyle::primary, TambrixButtonStyle::primaryGreen },
    { "exitButton", TambrixButtonStyle::secondary, TambrixButtonStyle::secondary, TambrixButtonStyle::secondaryGreen },
};

TambrixButtonStyle styleFor(const ButtonRow& row, PauseDialogType type)
{
    switch (type)
    {
    case PauseDialogType::performance:
        return row.performance;
    case PauseDialogType::gettingStarted:
        return row.gettingStarted;
    case PauseDialogType::guidedPractice:
        // Guided practice leaves the switch for the return below, which also gives every path a
        // return value.
        break;
    }
    return row.guidedPractice;
}

} // namespace

PauseDialog::PauseDialog(PauseDialogType type, Actions actions, VolumeModel* mixer, QWidget* parent)
    : QWidget(parent), type(type), actions(std::move(actions)), mixer(mixer)
{
    setObjectName(QStringLiteral("pauseDialog"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    column = new PopupColumn(this);
    layout->addWidget(column);
    // Escape is the keyboard's way back: from the mixer to the buttons, from the buttons out of the run.
    Navigator::setBackRequestHandler(this, [this] {
        // In the buttons view Escape takes the same path as the Exit button, log event included.
        // In the mixer view it does what "Done" does, and nothing while a step is busy.
        if (!volumeView)
            pressExit();
        else if (!step.isBusy())
        {
            volumeView = false;
            rebuild();
        }
    });
    if (mixer != nullptr)
        connect(mixer, &VolumeModel::changed, this, [this] {
            // The mixer view is left alone, because a rebuild would replace its rows while the
            // user may be moving them.
            if (!volumeView)
                rebuild();
        });
    rebuild();
}

void PauseDialog::rebuild()
{
    const AppLocalizations& texts = AppLocalization::instance();
    // The caller can be the press handler of a button in this very column. clear() hides the old
    // widgets and deletes them later, so that button still exists when its handler returns.
    column->clear();
    column->addTitle(texts.pausedTitle().toUpper(), Theme::TextRole::displaySmall);
    if (volumeView)
    {
        // This local pointer hides the button table of the same name, which the code after this
        // block uses.
        auto* rows = new VolumeSettingsWidget(false, mixer);
        rows->setObjectName(QStringLiteral("mixerView"));
        column->addWidget(rows);
        column->addButton({ .objectName = QStringLiteral("doneButton"),
            .label = texts.doneTitle(),
            .style = TambrixButtonStyle::primary,
            .size = TambrixButtonSize::regular,
            .stretch = true,
            .onPressed = [this] {
                if (step.isBusy())
                    return;
                volumeView = false;
                rebuild();
            } });
        column->showAdded();
        // The two views can need different heights, so the new size hint is announced before the
        // route is asked to lay the popup out again.
        updateGeometry();
        OwnRoute::relayout(this);
        return;
    }
    // labels, presses and the rows table are matched by index. A button added or moved in one has
    // to change in the other two, and the loop's count of 4 has to follow.
    const QString labels[] = { texts.resumeTitle(), texts.volumeSettingsTitle(), texts.restartButton(), texts.exitTitle() };
    const std::function<void()> presses[] = {
        [this] { protect(actions.resume); },
        [this] {
            if (step.isBusy())
                return;
            volumeView = true;
            rebuild();
        },
        [this] { protect(actions.restart); },
        [this] { pressExit(); },
    };
    for (int i = 0; i < 4; ++i)
    {
        const TambrixButtonStyle style = styleFor(rows[i], type);
        // For gettingStarted the first two rows are absent, so only restart (primary) and exit
        // (secondary) are added.
        if (style == absent)
            continue;
        column->addButton({ .objectName = QString::fromLatin1(rows[i].name),
            .label = labels[i],
            .style = style,
            .size = TambrixButtonSize::regular,
            .stretch = true,
            .onPressed = presses[i] });
    }
    column->showAdded();
    updateGeometry();
    OwnRoute::relayout(this);
}

void PauseDialog::protect(std::function<void()> action) { step.run(std::move(action)); }

void PauseDialog::pressExit()
{
    // The callback is copied out so that the lambda doesn't depend on this popup. The event is
    // logged before the callback runs, and also when the callback is empty.
    auto exit = actions.exit;
    protect([exit] {
        AnalyticsSink::shared().logEvent(QStringLiteral("note_highway_cancelled"), {});
        if (exit)
            exit();
    });
}

int PauseDialog::heightForWidth(int width) const { return column->heightForWidth(width); }

QSize PauseDialog::sizeHint() const { return { 500, heightForWidth(500) }; }

// Being hidden doesn't have to mean being closed, so the mixer is disconnected only when isShown()
// says the popup is no longer shown. The QPointer is null if the model was destroyed first, and
// then there is nothing to disconnect.
void PauseDialog::hideEvent(QHideEvent* event)
{
    // Closed: the popup no longer follows the mixer.
    if (!mixer.isNull() && !ProtectedStep::isShown(this))
        disconnect(mixer, nullptr, this, nullptr);
    QWidget::hideEvent(event);
}
