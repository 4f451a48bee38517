#pragma once

#include <QAbstractButton>
#include <QPixmap>

// The trailing button of a password field: shows whether the password is hidden and toggles it.
class PasswordEyeButton : public QAbstractButton
{
    Q_OBJECT
public:
    static constexpr int size = 24;

    explicit PasswordEyeButton(QWidget* parent = nullptr);

    bool isHiding() const { return hiding; }
    void setHiding(bool hidden);
    QString assetPath() const;
    QSize sizeHint() const override { return { size + 16, size }; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool hiding = true;
};
