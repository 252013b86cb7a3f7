#pragma once

#include <QList>
#include <QPushButton>
#include <QString>
#include <QStringList>

class QAction;
class QMenu;

namespace tq {

// The day chooser of a counting-line export page: its menu picks one day,
// with Shift a range of days, or "Delete" to remove the button. Its value is
// a day number (1 Monday to 7 Sunday), two joined by "-" for a range, "0"
// for no day and the empty text once deleted.
class DayButton : public QPushButton
{
    Q_OBJECT
public:
    DayButton(const QString& text, const QString& value, QWidget* parent = nullptr);
    ~DayButton() override;

    QString value() const;
    // The menu the button opens.
    QMenu* dayMenu() const;

signals:
    // A choice was made in the menu.
    void clicked();

public slots:
    void selectionChanged(QAction* action);

private:
    int m_start = 0;
    int m_end = 0;
    QString m_value;
    QStringList m_dayNames;
    QMenu* m_menu;
    QList<QAction*> m_dayActions;
    QAction* m_delete;
};

} // namespace tq
