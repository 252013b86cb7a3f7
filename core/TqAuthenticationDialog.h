#pragma once

#include <QDialog>

namespace Ui {
class TqAuthenticationDialog;
}

// Asks for a user name and a password for camera access (the access data
// of all cameras, the privacy mode's access), window-modal. It can ask for
// the password a second time (retype), rate it as it is typed (strength)
// and take two empty fields as a reset to the factory access (reset
// allowed, after a question). accept() closes it only for input a camera
// takes (tq::isValidUsername, tq::isValidPassword); otherwise a message
// says what is wrong and the dialog stays open with what was entered.
class TqAuthenticationDialog : public QDialog
{
    Q_OBJECT
public:
    TqAuthenticationDialog(bool retype, bool strength, bool resetAllowed, QWidget* parent = nullptr,
                           Qt::WindowFlags flags = Qt::WindowFlags());
    ~TqAuthenticationDialog() override;

    void setLabelText(const QString& text);
    // Fills both fields; the user name is selected.
    void setUserAndPassword(const QString& user, const QString& password);
    void getUserAndPassword(QString& user, QString& password) const;

public slots:
    void accept() override;

private:
    // The first thing wrong with the input, or empty when it may be taken.
    QString refusal() const;
    bool retypeShown() const;

    Ui::TqAuthenticationDialog* ui;
    bool m_resetAllowed;
};
