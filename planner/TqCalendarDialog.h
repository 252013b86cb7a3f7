#pragma once

#include <QDialog>

namespace Ui {
class CalendarDialog;
}

namespace tq {

// The alarm planner's window: the week sheet and the camera's picture in a
// splitter above a row with "Next Camera", "Apply to all cameras" and OK,
// Cancel, Apply. It holds its form and nothing else; the planner fills the
// splitter and answers the buttons. Its size and the splitter's division
// are kept in the settings from one opening to the next.
class TqCalendarDialog : public QDialog
{
    Q_OBJECT
public:
    TqCalendarDialog(QWidget* parent, Qt::WindowFlags flags);
    ~TqCalendarDialog() override;

    Ui::CalendarDialog* form() const;
    void addToSplitter(QWidget* widget);

protected:
    void showEvent(QShowEvent* event) override;

private:
    Ui::CalendarDialog* m_form;
};

} // namespace tq
