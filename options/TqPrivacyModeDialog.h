#pragma once

#include <QDialog>

class QCheckBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;

// "Privacy Mode": asks whether the access to every camera really is to be
// restricted, shows the generated user name and password on request (and
// lets the user change them), checks them on OK and offers "Don't ask me
// again". The caller gives it the access data, runs it and reads the data
// and the check boxes back; the dialog keeps nothing beyond its form.
class TqPrivacyModeDialog : public QDialog
{
    Q_OBJECT
public:
    // The form, public so that the caller reads its check boxes.
    struct Form
    {
        QLabel* label_3 = nullptr;
        QCheckBox* showAccessCheckBox = nullptr;
        QLabel* label = nullptr;
        QLineEdit* userNameLineEdit = nullptr;
        QLabel* label_2 = nullptr;
        QLineEdit* passWordLineEdit = nullptr;
        QCheckBox* dontAgainCheckBox = nullptr;
        QDialogButtonBox* buttonBox = nullptr;
    };

    // Without flags the dialog takes the parent's sheet flags.
    explicit TqPrivacyModeDialog(QWidget* parent, Qt::WindowFlags flags = Qt::WindowFlags());

    void setAccessData(QString userName, QString passWord);
    void accessData(QString& userName, QString& passWord) const;

    Form ui;

public slots:
    // Closes as accepted only for valid access data (user name 3 to 16,
    // password 5 to 8 characters of a..z, A..Z, 0..9, '.', '-', '_'); with
    // the data shown and "Don't ask me again" checked the user confirms
    // "Random Keys" first.
    void accept() override;
    // Shown: both fields in the clear and editable; hidden: masked and
    // read-only.
    void showAccessData(bool show);

private:
    void buildForm();
};
