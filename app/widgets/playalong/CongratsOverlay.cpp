/*
 * Picks a congratulation text from the state of a guided practice and paints it over a fading
 * scrim. The flavour and the progress are worked out again from the models on each repaint, while
 * the index drawn in the constructor stays fixed, so a change of flavour applies the same index to
 * another set of texts. One tween drives both the scrim's fade and the column's scale through
 * different curves. The static functions hold the rules and touch no widget state.
 */
#include "CongratsOverlay.h"

#include "models/provider/GuidedPracticeModel.h"
#include "models/provider/PlayAlongModel.h"
#include "utils/LocalizationHelperStateless.h"
#include "utils/images/AssetPath.h"
#include "utils/styles/Theme.h"
#include "widgets/animation/Curves.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QRandomGenerator>

#include <algorithm>
#include <array>

namespace {

using Text = QString (AppLocalizations::*)() const;

// Titles and bodies are parallel arrays: entry i of one belongs to entry i of the other, so an
// addition or a swap must be made in both.
constexpr std::array<Text, 10> grooveTitles = { &AppLocalizations::grooveCongrats1Title, &AppLocalizations::grooveCongrats2Title,
    &AppLocalizations::grooveCongrats3Title, &AppLocalizations::grooveCongrats4Title, &AppLocalizations::grooveCongrats5Title,
    &AppLocalizations::grooveCongrats6Title, &AppLocalizations::grooveCongrats7Title, &AppLocalizations::grooveCongrats8Title,
    &AppLocalizations::grooveCongrats9Title, &AppLocalizations::grooveCongrats10Title };
constexpr std::array<Text, 10> grooveBodies = { &AppLocalizations::grooveCongrats1Body, &AppLocalizations::grooveCongrats2Body,
    &AppLocalizations::grooveCongrats3Body, &AppLocalizations::grooveCongrats4Body, &AppLocalizations::grooveCongrats5Body,
    &AppLocalizations::grooveCongrats6Body, &AppLocalizations::grooveCongrats7Body, &AppLocalizations::grooveCongrats8Body,
    &AppLocalizations::grooveCongrats9Body, &AppLocalizations::grooveCongrats10Body };
// One pair fewer than the other sets; texts() limits the index to match.
constexpr std::array<Text, 9> fillTitles = { &AppLocalizations::fillCongrats1Title, &AppLocalizations::fillCongrats2Title,
    &AppLocalizations::fillCongrats3Title, &AppLocalizations::fillCongrats4Title, &AppLocalizations::fillCongrats5Title,
    &AppLocalizations::fillCongrats6Title, &AppLocalizations::fillCongrats7Title, &AppLocalizations::fillCongrats8Title,
    &AppLocalizations::fillCongrats9Title };
constexpr std::array<Text, 9> fillBodies = { &AppLocalizations::fillCongrats1Body, &AppLocalizations::fillCongrats2Body,
    &AppLocalizations::fillCongrats3Body, &AppLocalizations::fillCongrats4Body, &AppLocalizations::fillCongrats5Body,
    &AppLocalizations::fillCongrats6Body, &AppLocalizations::fillCongrats7Body, &AppLocalizations::fillCongrats8Body,
    &AppLocalizations::fillCongrats9Body };
// The last pair also serves texts() when there is no flavour, so its position matters.
constexpr std::array<Text, 10> finalTitles = { &AppLocalizations::finalCongrats1Title, &AppLocalizations::finalCongrats2Title,
    &AppLocalizations::finalCongrats3Title, &AppLocalizations::finalCongrats4Title, &AppLocalizations::finalCongrats5Title,
    &AppLocalizations::finalCongrats6Title, &AppLocalizations::finalCongrats7Title, &AppLocalizations::finalCongrats8Title,
    &AppLocalizations::finalCongrats9Title, &AppLocalizations::finalCongrats10Title };
constexpr std::array<Text, 10> finalBodies = { &AppLocalizations::finalCongrats1Body, &AppLocalizations::finalCongrats2Body,
    &AppLocalizations::finalCongrats3Body, &AppLocalizations::finalCongrats4Body, &AppLocalizations::finalCongrats5Body,
    &AppLocalizations::finalCongrats6Body, &AppLocalizations::finalCongrats7Body, &AppLocalizations::finalCongrats8Body,
    &AppLocalizations::finalCongrats9Body, &AppLocalizations::finalCongrats10Body };

constexpr double columnGap = 16;
constexpr double sideMargin = 32;
constexpr double maximumColumnWidth = 520;

} // namespace

// The guided practice is held by reference and must outlive the overlay; the play-along model is
// held by QPointer, which turns null if the model goes first.
CongratsOverlay::CongratsOverlay(
    GuidedPracticeModel& guidedPractice, PlayAlongModel& playAlongModel, RandomIndex random, QWidget* parent)
    : QWidget(parent), run(&playAlongModel), guided(guidedPractice)
{
    setObjectName(QStringLiteral("congratsOverlay"));
    // No controls: a tap neither closes it nor stops at it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    // bounded() leaves out its upper limit, so (1, 11) gives 1 to 10. The clamp holds a supplied
    // source to the same range.
    index = std::clamp(random ? random() : int(QRandomGenerator::global()->bounded(1, 11)), 1, 10);
    checkmark = AssetPath::pixmap(checkmarkAsset, devicePixelRatioF());
    connect(&controller, &Tween::valueChanged, this, qOverload<>(&QWidget::update));
    // It follows the guided practice while it is shown; its text index stays.
    connect(&playAlongModel, &PlayAlongTarget::changed, this, qOverload<>(&QWidget::update));
    controller.forward();
}

// Two parts left without chosen parts mean the final song. Otherwise three or more, or at least
// one with chosen parts, are judged by the first part's marker. A single part left without chosen
// parts gives no flavour, as does an empty list.
std::optional<CongratsType> CongratsOverlay::congratsType(const std::vector<ChapterLoop>& remaining, bool chosenParts,
    const std::function<std::optional<Midi>(int note, int velocity)>& marker)
{
    if (remaining.size() == 2 && !chosenParts)
        return CongratsType::finalSong;
    if (remaining.size() > 1 || (!remaining.empty() && chosenParts))
    {
        const std::optional<Midi> found = marker ? marker(remaining.front().note, remaining.front().velocity) : std::nullopt;
        // Marker notes 3, 6 and so on up to 24 mean a fill. A missing marker, or no marker
        // function, falls to groove.
        if (found && found->note >= 1 && found->note <= 25 && found->note % 3 == 0)
            return CongratsType::fill;
        return CongratsType::groove;
    }
    return std::nullopt;
}

std::pair<QString, QString> CongratsOverlay::texts(std::optional<CongratsType> type, int index, const AppLocalizations& catalogue)
{
    // Index 1 to 10 becomes 0 to 9; values outside are pulled to the nearest end, so the array
    // accesses stay in range.
    const size_t i = size_t(std::clamp(index, 1, 10) - 1);
    if (!type)
        return { (catalogue.*finalTitles[9])(), (catalogue.*finalBodies[9])() };
    switch (*type)
    {
    case CongratsType::groove: return { (catalogue.*grooveTitles[i])(), (catalogue.*grooveBodies[i])() };
    case CongratsType::fill:
    {
        // With nine fill pairs, indexes 9 and 10 both lead to the last: 10 becomes 9, then min(9,
        // 8) = 8.
        const size_t pair = std::min<size_t>(i, fillTitles.size() - 1);
        return { (catalogue.*fillTitles[pair])(), (catalogue.*fillBodies[pair])() };
    }
    case CongratsType::finalSong: break;
    }
    return { (catalogue.*finalTitles[i])(), (catalogue.*finalBodies[i])() };
}

// The part index counts from zero: index 2 of 7 reads "3/7".
QString CongratsOverlay::progressText(int partIndex, int partCount)
{
    return QString::number(partIndex + 1) + QLatin1Char('/') + QString::number(partCount);
}

std::optional<CongratsType> CongratsOverlay::type() const
{
    const PlayAlongModel* model = run.data();
    return congratsType(guided.loops(), guided.customSelection(), [model](int note, int velocity) {
        // Without the model no marker is found, and a part that might be a fill counts as groove.
        return model != nullptr ? model->getMidiLoop(note, velocity) : std::nullopt;
    });
}

QString CongratsOverlay::title() const
{
    return texts(type(), index, LocalizationHelperStateless::localizations(this)).first.toUpper();
}

QString CongratsOverlay::body() const { return texts(type(), index, LocalizationHelperStateless::localizations(this)).second; }

QString CongratsOverlay::progress() const { return progressText(guided.loopIndex(), guided.loopCount()); }

double CongratsOverlay::fadeValue() const { return controller.curved(Curves::easeIn()); }

// This curve swings past 1 before it settles, so the column is briefly larger than its final size.
double CongratsOverlay::scaleValue() const { return controller.curved(Curves::elasticOut()); }

void CongratsOverlay::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // At half fade the alpha is 115 * 0.5 = 57.5, rounded to 58.
    painter.fillRect(rect(), QColor(0, 0, 0, int(std::lround(scrimAlpha * std::clamp(fadeValue(), 0.0, 1.0)))));

    const double scale = scaleValue();
    if (scale <= 0)
        return;
    // A 375-wide overlay gives 375 - 64 = 311; from 584 up the column stays at 520.
    const double columnWidth = std::min(maximumColumnWidth, width() - 2 * sideMargin);
    const TextStyle titleStyle = Theme::text(Theme::TextRole::headlineLarge).withColor(Qt::white);
    const TextStyle bodyStyle = Theme::text(Theme::TextRole::bodyLarge).withColor(Qt::white);
    const TextStyle progressStyle = Theme::text(Theme::TextRole::titleLarge).withColor(Qt::white);
    const int flags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap;
    const QString titleText = title();
    const QString bodyText = body();
    const QString progressLine = progress();
    // The height is just a generous bound for measuring; drawing uses the same width and wrap
    // flags, so the measured boxes fit the text.
    const QRectF widthBox(0, 0, columnWidth, 10000);
    const QRectF titleBox = QFontMetricsF(titleStyle.font()).boundingRect(widthBox, flags, titleText);
    const QRectF bodyBox = QFontMetricsF(bodyStyle.font()).boundingRect(widthBox, flags, bodyText);
    const QSizeF mark = checkmark.isNull() ? QSizeF() : QSizeF(checkmark.size()) / checkmark.devicePixelRatio();
    const double progressHeight = progressStyle.lineHeightPixels();
    // This local hides QWidget::height(), hence this->height() below. Its terms follow the order
    // in which y advances, so an item added to one must be added to the other.
    const double height = titleBox.height() + columnGap + bodyBox.height() + columnGap + mark.height() + columnGap + progressHeight;

    // The column grows from its centre.
    painter.translate(width() / 2.0, this->height() / 2.0);
    // Transforms reach drawn points last call first: the column's centre goes to the origin, is
    // scaled there, then moves to the middle of the widget.
    painter.scale(scale, scale);
    painter.translate(-columnWidth / 2, -height / 2);
    double y = 0;
    painter.setPen(Qt::white);
    painter.setFont(titleStyle.font());
    painter.drawText(QRectF(0, y, columnWidth, titleBox.height()), flags, titleText);
    y += titleBox.height() + columnGap;
    painter.setFont(bodyStyle.font());
    painter.drawText(QRectF(0, y, columnWidth, bodyBox.height()), flags, bodyText);
    y += bodyBox.height() + columnGap;
    if (!checkmark.isNull())
        painter.drawPixmap(QRectF(QPointF((columnWidth - mark.width()) / 2, y), mark), checkmark, QRectF(checkmark.rect()));
    y += mark.height() + columnGap;
    painter.setFont(progressStyle.font());
    painter.drawText(QRectF(0, y, columnWidth, progressHeight), flags, progressLine);
}
