/*
 * Builds a card with one clickable row per tempo factor and keeps its texts and marks in step with
 * the run. The constructor creates the rows empty; refresh fills them, once at the end of
 * construction, after a tap and whenever the run reports a change. A tap goes through choose,
 * which hands the run the row's tempo. The run is held weakly, so once it is gone the tempos read
 * 0, no row is marked and taps do nothing.
 */
#include "MetronomeSettingsWidget.h"

#include "LocalizationScope.h"
#include "SheetTopBar.h"
#include "models/provider/PlayAlongModel.h"
#include "utils/AppLocalization.h"
#include "utils/LocaleFormats.h"
#include "utils/images/AssetPath.h"
#include "utils/styles/Theme.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

#include <cmath>

namespace {

// A row of the card that runs its action when clicked.
class TempoRow : public QWidget
{
public:
    TempoRow(std::function<void()> onTap, QWidget* parent = nullptr) : QWidget(parent), tap(std::move(onTap))
    {
        setCursor(Qt::PointingHandCursor);
        setFixedHeight(52);
    }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        // The release counts only inside the row, so dragging off it before letting go cancels the
        // tap.
        if (rect().contains(event->position().toPoint()) && tap)
            tap();
    }

private:
    std::function<void()> tap;
};

} // namespace

MetronomeSettingsWidget::MetronomeSettingsWidget(PlayAlongModel& model, QWidget* parent) : QWidget(parent), run(&model)
{
    setObjectName(QStringLiteral("metronomeSettings"));
    const AppLocalizations& catalogue = AppLocalization::instance();
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 16);
    column->setSpacing(8);
    column->addWidget(new SheetTopBar(catalogue.tempo(), QStringLiteral("tempo"), [this] { SheetTopBar::closeSheetOf(this); }));

    auto* body = new QLabel(catalogue.tempoBody());
    body->setObjectName(QStringLiteral("tempoBody"));
    body->setTextFormat(Qt::PlainText);
    body->setWordWrap(true);
    const TextStyle bodyStyle = Theme::text(Theme::TextRole::bodyMedium);
    body->setFont(bodyStyle.font());
    body->setStyleSheet(QStringLiteral("color: %1; padding: 0 16px;").arg(bodyStyle.color.name()));
    column->addWidget(body);

    auto* card = new QFrame;
    card->setObjectName(QStringLiteral("tempoCard"));
    card->setStyleSheet(QStringLiteral("#tempoCard { background: white; border-radius: 12px; }"));
    auto* cardRows = new QVBoxLayout(card);
    cardRows->setContentsMargins(0, 0, 0, 0);
    cardRows->setSpacing(0);
    const TextStyle rowStyle = Theme::text(Theme::TextRole::bodyLarge);
    for (int i = 0; i < int(factors.size()); ++i)
    {
        if (i > 0)
        {
            auto* divider = new QFrame;
            divider->setFixedHeight(1);
            divider->setStyleSheet(QStringLiteral("background: #E0E0E0; margin: 0 16px;"));
            cardRows->addWidget(divider);
        }
        // The index is captured by value: each row keeps its own number, which is also its place
        // in factors.
        auto* row = new TempoRow([this, i] { choose(i); });
        row->setObjectName(QStringLiteral("tempoRow"));
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(16, 0, 16, 0);
        auto* text = new QLabel;
        text->setTextFormat(Qt::PlainText);
        text->setFont(rowStyle.font());
        text->setStyleSheet(QStringLiteral("color: %1;").arg(rowStyle.color.name()));
        // The labels cover much of the row; letting the mouse through them brings the release to
        // the row itself.
        text->setAttribute(Qt::WA_TransparentForMouseEvents);
        auto* mark = new QLabel;
        mark->setFixedSize(24, 24);
        mark->setScaledContents(true);
        mark->setAttribute(Qt::WA_TransparentForMouseEvents);
        line->addWidget(text, 1);
        line->addWidget(mark);
        cardRows->addWidget(row);
        // The three lists grow together, so one index means the same row in all of them; refresh
        // counts rows and indexes the other two by it.
        rows.push_back(row);
        texts.push_back(text);
        marks.push_back(mark);
    }
    auto* inset = new QHBoxLayout;
    inset->setContentsMargins(16, 0, 16, 0);
    inset->addWidget(card);
    column->addLayout(inset);

    // The sheet follows the run while it is open; the connection goes with the sheet.
    connect(run, &PlayAlongTarget::changed, this, &MetronomeSettingsWidget::refresh);
    refresh();
}

bool MetronomeSettingsWidget::marked(double userBpm, double songBpm, double factor)
{
    // Rounding both sides lets a whole-number tempo match a fractional one: a song at 124 with
    // factor 0.9 gives 111.6, which rounds to 112, so a learner at 112 or at 111.6 has that row
    // marked.
    return std::round(userBpm) == std::round(rowTempo(songBpm, factor));
}

double MetronomeSettingsWidget::songBpm() const { return run ? run->getCurrentSongBpm(0) : 0; }

// For a song at 120, row 1 reads as 0.9 in the locale's percent form, then " - 108 " and the unit.
// The row must be a valid index into factors.
QString MetronomeSettingsWidget::rowText(int row) const
{
    const AppLocalizations& catalogue = AppLocalization::instance();
    const double factor = factors[size_t(row)];
    // The scope is looked up from this widget's place at each call; where there is none, the
    // default locale formats the percentage.
    const LocalizationScope* scope = LocalizationScope::of(this);
    QString text = LocaleFormats::percent(factor, scope != nullptr ? scope->locale() : QLocale()) + QStringLiteral(" - ")
        + QString::number(std::llround(rowTempo(songBpm(), factor))) + QLatin1Char(' ') + catalogue.bpm();
    if (row == 0)
        text += QStringLiteral(" (") + catalogue.originalTitle() + QLatin1Char(')');
    return text;
}

bool MetronomeSettingsWidget::rowMarked(int row) const
{
    return run && marked(run->bpm(), songBpm(), factors[size_t(row)]);
}

void MetronomeSettingsWidget::choose(int row)
{
    if (!run)
        return;
    // The tempo is passed on unrounded, 111.6 where the row shows 112. The marks still agree,
    // since marked rounds both values.
    run->changeBpmTempo(rowTempo(songBpm(), factors[size_t(row)]));
    refresh();
}

void MetronomeSettingsWidget::refresh()
{
    for (int i = 0; i < int(rows.size()); ++i)
    {
        texts[size_t(i)]->setText(rowText(i));
        const QString path = rowMarked(i) ? QStringLiteral("assets/images/account/radio-button-on.png")
                                          : QStringLiteral("assets/images/account/radio-button-off.png");
        marks[size_t(i)]->setPixmap(AssetPath::pixmap(path, devicePixelRatioF()));
        // The path is kept beside the pixmap, which cannot itself tell which picture it came from.
        marks[size_t(i)]->setProperty("assetPath", path);
    }
}
