#include "ChapterInfoScreen.h"

#include "AppLocalizations.h"
#include "services/api/CourseAddresses.h"
#include "utils/navigation/Navigator.h"
#include "utils/painters/BoxShadow.h"
#include "utils/styles/Theme.h"
#include "widgets/PageScaffold.h"
#include "widgets/courses/CoverArtImage.h"
#include "widgets/courses/TooltipWidget.h"
#include "widgets/elements/StyledText.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

// The cover art with its soft shadow 16 points below.
class ShadowedCover : public QWidget
{
public:
    ShadowedCover(const QString& address, int size, QWidget* parent) : QWidget(parent), side(size)
    {
        setFixedSize(size + 40, size + 56);
        cover = new CoverArtImage(QUrl(address), 10, this);
        cover->setGeometry(20, 20, size, size);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        QPainterPath shape;
        shape.addRoundedRect(QRectF(20, 20, side, side), 10, 10);
        BoxShadow { QColor(0, 0, 0, 40), QPointF(0, 16), 20 }.paint(painter, shape);
    }

private:
    int side;
    CoverArtImage* cover = nullptr;
};

// The white sheet below the header, with rounded top corners.
class WhiteSheet : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath shape;
        shape.addRoundedRect(QRectF(rect()).adjusted(0, 0, 0, 20), 20, 20);
        painter.fillPath(shape, Qt::white);
    }
};

StyledText* text(const QString& content, const TextStyle& style, QWidget* parent)
{
    auto* label = new StyledText(content, style, parent);
    label->setWordWrap(true);
    return label;
}

} // namespace

ChapterInfoScreen::ChapterInfoScreen(Chapter shown, int chapterPosition, QWidget* openerContext, std::vector<Tooltip> tooltips)
    : QWidget(openerContext), chapter(std::move(shown)), opener(openerContext)
{
    setObjectName(QStringLiteral("ChapterInfoScreen"));
    const AppLocalizations& t = localizations();

    scroll = new QScrollArea();
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget#qt_scrollarea_viewport > QWidget { background: transparent; }"));

    PageScaffold::Options options;
    options.title = t.chapterNumberTitle(chapterPosition + 1);
    options.trailingText = t.doneTitle();
    options.onTrailingPressed = [this] {
        if (Navigator* navigator = opener ? Navigator::of(opener) : nullptr)
            navigator->maybePop();
    };
    options.automaticallyImplyLeading = false;
    options.backgroundColor = QColor(0xFFEFEFEF);
    options.child = scroll;
    frame = new PageScaffold(options, this);

    // The white area behind the sheet's end grows with the scroll offset, so no grey shows below it.
    bottomFill = new QWidget(scroll->viewport());
    bottomFill->setStyleSheet(QStringLiteral("background: white;"));
    bottomFill->setGeometry(0, 0, 0, 0);
    bottomFill->lower();

    auto* content = new QWidget(this);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* header = new QWidget(content);
    auto* headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(24 - 20, 48 - 20, 24, 48 - 36);
    headerRow->setSpacing(0);
    headerRow->addWidget(new ShadowedCover(CourseAddresses::chapterCoverArt(chapter), coverSize, header), 0, Qt::AlignTop);
    headerRow->addSpacing(24 - 20);
    auto* facts = new QVBoxLayout();
    facts->setSpacing(0);
    facts->addSpacing(20);
    facts->addWidget(text(chapter.songTitle, Theme::text(Theme::TextRole::headlineSmall), header));
    facts->addSpacing(4);
    facts->addWidget(text(chapter.artist, Theme::text(Theme::TextRole::bodyLarge), header));
    facts->addSpacing(16);
    auto* rule = new QWidget(header);
    rule->setFixedHeight(1);
    rule->setStyleSheet(QStringLiteral("background: #C9C9C9;"));
    facts->addWidget(rule);
    facts->addSpacing(16);
    const TextStyle fact = Theme::text(Theme::TextRole::bodyMedium).heavier();
    facts->addWidget(text(t.temposTitle(chapter.bpms.value_or(QString()) + QStringLiteral(" BPM")), fact, header));
    facts->addSpacing(4);
    facts->addWidget(text(t.timeSignaturesTitle(chapter.timeSignatures), fact, header));
    facts->addStretch(1);
    headerRow->addLayout(facts, 1);
    column->addWidget(header);

    auto* sheet = new WhiteSheet(content);
    auto* sheetColumn = new QVBoxLayout(sheet);
    sheetColumn->setContentsMargins(24, 32, 24, 32);
    sheetColumn->setSpacing(0);
    sheetColumn->addWidget(text(t.whatYouWillLearn(), Theme::text(Theme::TextRole::titleMedium), sheet));
    sheetColumn->addSpacing(16);
    auto* titleBox = new QWidget(sheet);
    titleBox->setObjectName(QStringLiteral("chapterTitleBox"));
    titleBox->setStyleSheet(QStringLiteral("#chapterTitleBox { background: #EBEBEB; border-radius: 10px; }"));
    auto* titleLayout = new QVBoxLayout(titleBox);
    titleLayout->setContentsMargins(12, 12, 12, 12);
    StyledText* title = text(chapter.title, Theme::text(Theme::TextRole::bodyLarge).heavier(2), titleBox);
    title->setAlignment(Qt::AlignHCenter);
    titleLayout->addWidget(title);
    sheetColumn->addWidget(titleBox);
    sheetColumn->addSpacing(32);
    descriptionView = new TooltipWidget(std::move(tooltips), chapter.description, false, sheet);
    sheetColumn->addWidget(descriptionView);
    sheetColumn->addStretch(1);
    column->addWidget(sheet, 1);
    scroll->setWidget(content);

    connect(scroll->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        const int offset = scroll->verticalScrollBar()->value();
        const QWidget* viewport = scroll->viewport();
        bottomFill->setGeometry(0, viewport->height() - std::max(0, offset), viewport->width(), std::max(0, offset));
    });
}

QStringList ChapterInfoScreen::texts() const
{
    QStringList list;
    for (const StyledText* label : findChildren<StyledText*>())
        list << label->text();
    return list;
}

void ChapterInfoScreen::resizeEvent(QResizeEvent*)
{
    frame->setGeometry(rect());
    // The sheet reaches at least the available height less 218 points.
    if (QWidget* content = scroll->widget())
        content->setMinimumHeight(std::max(0, height() - PageScaffold::topBarHeight));
}
