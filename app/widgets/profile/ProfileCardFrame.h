#pragma once

#include <QWidget>

#include <functional>
#include <vector>

class ProfileCardRow;
class QLabel;
class QVBoxLayout;
class TambrixProgressIndicator;

// The look every profile card shares: a white box with corners of 20 and 16 points inside, a title line
// (with the chevron turned a quarter turn when the whole card is a button), then rows separated by 1-point
// lines. While loading it shows only a centred light 24-point spinner.
class ProfileCardFrame : public QWidget
{
    Q_OBJECT
public:
    static constexpr qreal cornerRadius = 20;
    static constexpr int inset = 16;
    static inline const QString chevronAsset = QStringLiteral("assets/images/highway/chevron.png");

    explicit ProfileCardFrame(QWidget* parent = nullptr);

    // A tap anywhere on the card runs the action; the title gets the chevron.
    void setOnTap(std::function<void()> action);
    void setTitle(const QString& text, Qt::Alignment alignment = Qt::AlignLeft);
    ProfileCardRow* addRow(const QString& iconAsset);
    // Below the title and rows: the card's own content.
    QVBoxLayout* content() const { return body; }
    void setLoading(bool loading);

    bool isLoading() const { return loading; }
    bool isButton() const { return bool(onTap); }
    QString title() const;
    const std::vector<ProfileCardRow*>& rows() const { return rowList; }
    TambrixProgressIndicator* spinner() const { return indicator; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QWidget* main;
    QLabel* titleText;
    QLabel* chevron;
    QVBoxLayout* body;
    TambrixProgressIndicator* indicator;
    std::vector<ProfileCardRow*> rowList;
    std::function<void()> onTap;
    bool loading = false;
};
