#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

class QComboBox;
class QLabel;
class QPushButton;
class QSettings;

namespace tq {

// Keeps a list of texts (phone numbers, e-mail addresses ...) in the
// settings and lets the user pick one of them or enter a new one, which is
// then added to the list. The list lives under the key in the caller's
// current settings group.
class StringListChooser : public QDialog
{
    Q_OBJECT
public:
    StringListChooser(const QString& title, const QString& label, const QStringList& entries,
                      const QString& current, QWidget* parent = nullptr, Qt::WindowFlags flags = {});
    ~StringListChooser() override;

    // The chosen or entered text, trimmed.
    QString text() const;
    // The list as the user left it (entries removed, the text added).
    QStringList entries() const;

    // The stored list. With clean, entries are trimmed (one of blanks only
    // is kept as it is) and empty ones and repeated ones dropped (first one
    // kept).
    static QStringList getStringList(QSettings& settings, const QString& key, bool clean);
    static void setStringList(QSettings& settings, const QString& key, const QStringList& list);

    // Runs the chooser over the stored list. Accepted: the list is stored
    // (cleaned when clean is set) with the text added when new, *ok is true
    // and the text is returned. Cancelled: nothing is stored, *ok is false
    // and the result is empty.
    static QString getString(QWidget* parent, const QString& title, const QString& label, QSettings& settings,
                             const QString& key, const QString& current, bool* ok, bool clean,
                             Qt::WindowFlags flags = {});

private slots:
    void removeCurrent();

private:
    static QStringList cleaned(const QStringList& list);

    QLabel* m_label;
    QComboBox* m_combo;
    QPushButton* m_removeButton;
};

} // namespace tq
