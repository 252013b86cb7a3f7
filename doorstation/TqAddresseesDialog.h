#pragma once

#include <QDialog>

#include <boost/shared_ptr.hpp>

class QDialogButtonBox;

namespace tq {

class IConciergeSession;
class INodeConfigSession;
class TqAddresseesWidget;

// "User Mailbox Assignment": the users of a concierge door station assigned
// to its contacts by drag and drop (TqAddresseesWidget). OK writes the
// assignment into the concierge session, which the caller then commits;
// Cancel changes nothing.
class TqAddresseesDialog : public QDialog
{
    Q_OBJECT
public:
    TqAddresseesDialog(const boost::shared_ptr<IConciergeSession>& concierge,
                       const boost::shared_ptr<INodeConfigSession>& session, QWidget* parent = nullptr,
                       Qt::WindowFlags flags = Qt::WindowFlags());

    TqAddresseesWidget* addresseesWidget() const { return m_widget; }

public slots:
    void accept() override;

private:
    TqAddresseesWidget* m_widget;
    QDialogButtonBox* m_buttons;
};

} // namespace tq
