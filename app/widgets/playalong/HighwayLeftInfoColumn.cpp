/*
 * Builds a fixed column of song texts from one chapter in its constructor; the class does not
 * update it afterwards, so another chapter needs a new column. One helper gives the labels the
 * same plain-text, wrapping set-up, and a thin divider separates the song's names from its tempo
 * and time signatures.
 */
#include "HighwayLeftInfoColumn.h"

#include "utils/AppLocalization.h"
#include "utils/styles/Theme.h"

#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// The label starts without a parent. It gets one when the constructor adds it to the column's
// layout, and the column then owns it.
QLabel* line(const QString& text, const TextStyle& style, Qt::Alignment alignment)
{
    auto* label = new QLabel(text);
    label->setTextFormat(Qt::PlainText); // texts of the server
    label->setFont(style.font());
    label->setStyleSheet(QStringLiteral("color: %1;").arg(style.color.name()));
    label->setAlignment(alignment | Qt::AlignVCenter);
    label->setWordWrap(true);
    return label;
}

} // namespace

QString HighwayLeftInfoColumn::tempoText(const Chapter& chapter)
{
    // A missing and an empty tempo text both fall back to the rounded number: a bpm of 119.6
    // without a text shows as 120.
    if (chapter.bpms && !chapter.bpms->isEmpty())
        return *chapter.bpms;
    return QString::number(qRound(chapter.bpm));
}

HighwayLeftInfoColumn::HighwayLeftInfoColumn(const Chapter& chapter, Qt::Alignment alignment, QWidget* parent)
    : QWidget(parent)
{
    const AppLocalizations& texts = AppLocalization::instance();
    const TextStyle body = Theme::text(Theme::TextRole::bodyLarge).heavier();
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    titleLabel = line(chapter.songTitle, Theme::text(Theme::TextRole::headlineSmall).heavier(), alignment);
    artistLabel = line(chapter.artist, body, alignment);
    column->addWidget(titleLabel);
    column->addWidget(artistLabel);
    auto* divider = new QFrame;
    divider->setFixedHeight(1);
    divider->setStyleSheet(QStringLiteral("background: %1;").arg(Theme::paleGrey.name()));
    column->addSpacing(4);
    column->addWidget(divider);
    column->addSpacing(4);
    tempoLabel = line(texts.temposTitle(tempoText(chapter) + QStringLiteral(" BPM")), body, alignment);
    signaturesLabel = line(texts.timeSignaturesTitle(chapter.timeSignatures), body, alignment);
    column->addWidget(tempoLabel);
    column->addWidget(signaturesLabel);
}
