#pragma once

#include <QAbstractButton>
#include <QString>

#include <optional>

class QLabel;

// A rounded row of the location editor: the chosen value in grey, or a hint in light grey, with a
// downward arrow while nothing is chosen and a clear button once something is. A press opens the picker.
class LocationPickerRow : public QAbstractButton
{
    Q_OBJECT
public:
    static constexpr int rowHeight = 52;
    static inline const QString arrowAsset = QStringLiteral("assets/images/general/disclosure-icon.png");
    static inline const QString clearAsset = QStringLiteral("assets/images/general/clear-text-button.png");

    explicit LocationPickerRow(QWidget* parent = nullptr);

    // A value shows the clear button; none shows the hint and the arrow.
    void setShown(const std::optional<QString>& value, const QString& hint);

    QString shownText() const;
    bool showsValue() const { return hasValue; }
    QAbstractButton* clearButton() const;

    QSize sizeHint() const override;

signals:
    void cleared();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Shows the whole text, or as much as fits with an ellipsis.
    void fitText();

    QLabel* text;
    QString fullText;
    QLabel* arrow;
    class QToolButton* clear;
    bool hasValue = false;
};
