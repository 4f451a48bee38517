#include "HighwayFrameHooks.h"

#include "utils/AppLocalization.h"
#include "utils/styles/Theme.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// A stand-in popup: its title and one button per action.
QWidget* placeholderDialog(const QString& name, const QString& title,
    const std::vector<std::pair<QString, std::function<void()>>>& buttons)
{
    auto* page = new QWidget;
    page->setObjectName(name);
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(12);
    auto* heading = new QLabel(title);
    heading->setTextFormat(Qt::PlainText);
    heading->setFont(Theme::text(Theme::TextRole::headlineSmall).font());
    heading->setAlignment(Qt::AlignCenter);
    column->addWidget(heading);
    for (const auto& [text, action] : buttons)
    {
        auto* button = new QPushButton(text);
        QObject::connect(button, &QPushButton::clicked, page, action);
        column->addWidget(button);
    }
    page->setFixedSize(320, 90 + 44 * static_cast<int>(buttons.size()));
    return page;
}

// Runs a button's asynchronous action without waiting for it.
void runTask(const std::function<QCoro::Task<>()>& task)
{
    if (task)
        task();
}

} // namespace

HighwayFrameHooks& HighwayFrameHooks::shared()
{
    static HighwayFrameHooks hooks;
    return hooks;
}

QWidget* HighwayFrameHooks::standIn(const QString& name, QSize size, const QString& label)
{
    auto* box = new QLabel(label);
    box->setObjectName(name);
    box->setAlignment(Qt::AlignCenter);
    box->setMinimumSize(size);
    box->setStyleSheet(QStringLiteral("color: #ACACAC; border: 1px dashed #C9C9C9; border-radius: 8px;"));
    return box;
}

QWidget* HighwayFrameHooks::makePauseDialog(PauseDialogType type, PauseActions actions)
{
    if (shared().pauseDialog)
        return shared().pauseDialog(type, std::move(actions));
    const AppLocalizations& texts = AppLocalization::instance();
    std::vector<std::pair<QString, std::function<void()>>> buttons;
    if (type == PauseDialogType::performance)
        buttons.emplace_back(texts.resumeTitle(), actions.resume);
    buttons.emplace_back(texts.restartButton(), actions.restart);
    buttons.emplace_back(texts.exitTitle(), [exit = actions.exit] { runTask(exit); });
    return placeholderDialog(QStringLiteral("pauseDialogPlaceholder"), texts.pausedTitle(), buttons);
}

QWidget* HighwayFrameHooks::makeSensorDisconnectedDialog(DisconnectActions actions)
{
    if (shared().sensorDisconnectedDialog)
        return shared().sensorDisconnectedDialog(std::move(actions));
    const AppLocalizations& texts = AppLocalization::instance();
    return placeholderDialog(QStringLiteral("sensorDisconnectedPlaceholder"), texts.deviceDisconnectedTitle(),
        { { texts.settingsTitle(), [settings = actions.settings] { runTask(settings); } },
            { texts.resumeTitle(), actions.resume }, { texts.quitTitle(), [quit = actions.quit] { runTask(quit); } } });
}

QWidget* HighwayFrameHooks::makePauseButton(bool big)
{
    if (shared().pauseButton)
        return shared().pauseButton(big);
    return standIn(QStringLiteral("pauseButtonPlaceholder"), big ? QSize(94, 94) : QSize(44, 44));
}

QWidget* HighwayFrameHooks::makePlaybackControls()
{
    if (shared().playbackControls)
        return shared().playbackControls();
    return standIn(QStringLiteral("playbackControlsPlaceholder"), QSize(300, 64));
}

QWidget* HighwayFrameHooks::makeSongScrubber()
{
    if (shared().songScrubber)
        return shared().songScrubber();
    return standIn(QStringLiteral("songScrubberPlaceholder"), QSize(300, 40));
}
