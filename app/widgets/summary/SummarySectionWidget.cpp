/*
 * Ties the section strips to the card: a still strip while it is closed, tappable tiles and a
 * practice button while it is open. A header tap changes the card's open flag and a section tap
 * changes selected; both end in refresh(), which derives visibility, strip inputs and body height
 * from these two.
 */
#include "SummarySectionWidget.h"

#include "SummaryPanel.h"

#include "models/enums/utils/TambrixButtonStyle.h"
#include "models/run/NoteHighwaySummary.h"
#include "utils/AppLocalization.h"
#include "widgets/elements/TambrixButton.h"
#include "widgets/scrubber/BigScrubberWidget.h"
#include "widgets/scrubber/SummarySmallScrubberWidget.h"

#include <QVBoxLayout>

namespace {

constexpr int sideInset = 16;
constexpr int buttonGap = 24;

} // namespace

SummarySectionWidget::SummarySectionWidget(const NoteHighwaySummary& summary, std::function<void(const Midi&)> onPractice,
    QWidget* parent)
    : QWidget(parent), summary(summary), onPractice(std::move(onPractice))
{
    setObjectName(QStringLiteral("summarySections"));
    const AppLocalizations& texts = AppLocalization::instance();
    SummaryPanel::Options options;
    options.title = texts.songSectionTitle();
    // The card opens and closes in place: the summary does not scroll to it.
    options.onExpand = [this] { refresh(true); };
    card = new SummaryPanel(std::move(options), this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(card);

    auto* body = new QWidget;
    body->setObjectName(QStringLiteral("sectionBody"));
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(sideInset, 0, sideInset, 0);
    column->setSpacing(0);
    small = new SummarySmallScrubberWidget(summary);
    column->addWidget(small);
    big = new BigScrubberWidget(stripInputs());
    column->addWidget(big);
    column->addSpacing(buttonGap);
    TambrixButton::Options button;
    button.style = TambrixButtonStyle::secondary;
    button.size = TambrixButtonSize::regular;
    button.title = texts.practiceSelectionTitle();
    // Written as this->onPractice because the constructor's parameter has the same name and has
    // been moved from. Testing selected first keeps the dereference valid.
    button.onPressed = [this] {
        if (selected && this->onPractice)
            this->onPractice(*selected);
    };
    practice = new TambrixButton(std::move(button));
    practice->setObjectName(QStringLiteral("practiceSelection"));
    column->addWidget(practice, 0, Qt::AlignHCenter);
    column->addStretch(1);
    // Fixed at 144 + 32 = 176, so opening and closing change how much of the body shows, not its
    // height.
    body->setFixedHeight(selectedHeight + gapBelow);
    card->setBody(body);
    // Comes last because it touches both strips, the button and the card; the first state is set
    // without animation.
    refresh(false);
}

// A closed card gives 16 + 32 = 48, an open one without a selection 48 + 32 = 80.
int SummarySectionWidget::targetHeight() const
{
    if (!card->expanded())
        return collapsedHeight + gapBelow;
    return selected ? selectedHeight : openHeight + gapBelow;
}

void SummarySectionWidget::sectionTapped(const Midi& marker)
{
    // A second tap on the selected section clears it and so hides the practice button; a tap on
    // another section moves the selection there directly.
    if (selected && *selected == marker)
        selected.reset();
    else
        selected = marker;
    refresh(true);
}

BigScrubberWidget::Inputs SummarySectionWidget::stripInputs()
{
    BigScrubberWidget::Inputs inputs;
    inputs.onTap = [this](const Midi& marker) { sectionTapped(marker); };
    inputs.jazzSectionNames = summary.jazzSectionNames;
    inputs.sections = summary.sections;
    inputs.selected = selected;
    inputs.transitions = summary.transitions;
    inputs.summary = &summary;
    return inputs;
}

void SummarySectionWidget::refresh(bool animate)
{
    const bool open = card->expanded();
    small->setVisible(!open);
    big->setVisible(open);
    practice->setVisible(open && selected.has_value());
    // The strip learns of a changed selection through these freshly built inputs.
    big->setInputs(stripInputs());
    card->setBodyHeight(targetHeight(), animate);
}
