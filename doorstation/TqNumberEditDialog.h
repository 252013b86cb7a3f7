#pragma once

#include <QDialog>

class QListWidget;

namespace tq {

// "Edit VoIP Addresses": the call addresses (phone numbers or SIP
// addresses) that every camera's VoIP profiles and the call action choose
// from, kept in the settings (kPhoneNumbers). The list changes only when
// the dialog is accepted.
class TqNumberEditDialog : public QDialog
{
    Q_OBJECT
public:
    explicit TqNumberEditDialog(QWidget* parent = nullptr);
    ~TqNumberEditDialog() override;

    // The addresses to store from the list's texts: empty ones dropped, an
    // address given twice kept once, at its first place in the user's order.
    static QStringList cleanedAddresses(const QStringList& texts);

public slots:
    void accept() override;
    void reject() override;
    void addPhoneNumber();
    void removePhoneNumber();

private:
    QListWidget* m_list;
};

} // namespace tq
