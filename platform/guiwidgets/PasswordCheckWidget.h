#pragma once

#include <QWidget>

namespace tq {

// A bar of four segments that rates a password as it is typed: 0 (empty
// or shorter than 5 characters) to 4. A password of 5 or more characters
// earns one segment, one of 8 or more a second; two kinds of characters
// (lower case, upper case, digits, others) earn a third, three or more
// kinds the fourth. The widget never keeps the password, only its rating.
class PasswordCheckWidget : public QWidget
{
    Q_OBJECT
public:
    static const int kMaxRating = 4;

    explicit PasswordCheckWidget(QWidget* parent = nullptr);
    ~PasswordCheckWidget() override;

    int rating() const;
    static int rate(const QString& password);

    QSize sizeHint() const override;

public slots:
    void setPassword(const QString& password);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_rating;
};

} // namespace tq
