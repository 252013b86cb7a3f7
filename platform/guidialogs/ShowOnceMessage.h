#pragma once

#include <QList>
#include <QMessageBox>
#include <QPointer>
#include <QString>
#include <QVariant>

namespace tq {

// A message box that other code can find and close while it is open. Each
// box carries a key (a settings-key constant) and optional user data. A box
// closed with clearMessage() ends its exec() with QMessageBox::NoButton,
// which is neither Yes nor No nor any other answer.
class ShowOnceMessage : public QMessageBox
{
    Q_OBJECT
public:
    ShowOnceMessage(const QString& key, QMessageBox::Icon icon, const QString& title, const QString& text,
                    QMessageBox::StandardButtons buttons, QWidget* parent = nullptr, Qt::WindowFlags flags = {},
                    const QVariant& userData = QVariant());
    ~ShowOnceMessage() override;

    QString key() const;
    QVariant userData() const;

    // True while a box of the key is open (shown).
    static bool hasMessage(const QString& key);
    // True while a box of the key with this user data is open.
    static bool hasMessage(const QString& key, const QVariant& userData);
    // Closes every open box of the key without an answer.
    static void clearMessage(const QString& key);

private:
    static QList<QPointer<ShowOnceMessage>>& openMessages();

    QString m_key;
    QVariant m_userData;
};

} // namespace tq
