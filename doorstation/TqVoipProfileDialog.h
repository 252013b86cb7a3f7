#pragma once

#include <QDialog>
#include <QList>

#include <boost/shared_ptr.hpp>

class QButtonGroup;
class QVBoxLayout;

namespace tq {

class INodeConfigSession;
class TqVoipProfileWidget;

// The VoIP profiles of one camera as rows: each pairs a call address (from
// the addresses kept in the settings, kPhoneNumbers) with one of the
// camera's SIP accounts. This form holds the rows, adds and deletes them
// and asks its caller to edit the camera's accounts (editAccounts());
// writing the profiles into the camera comes with the door-station work.
class TqVoipProfileDialog : public QDialog
{
    Q_OBJECT
public:
    TqVoipProfileDialog(const boost::shared_ptr<INodeConfigSession>& session, QWidget* parent = nullptr,
                        Qt::WindowFlags flags = Qt::WindowFlags());

    QList<TqVoipProfileWidget*> rows() const;
    // Reads the addresses and the camera's accounts afresh and refills every
    // row, keeping the texts each row shows.
    void refreshRows();

signals:
    void editAccounts();

public slots:
    void addWidget();
    void deleteWidget(tq::TqVoipProfileWidget* row);
    void editAccountsClicked();

private:
    QStringList addresses() const;
    QStringList accounts() const;
    TqVoipProfileWidget* appendRow();

    boost::shared_ptr<INodeConfigSession> m_session;
    QButtonGroup* m_group;
    QVBoxLayout* m_rowsLayout;
    QList<TqVoipProfileWidget*> m_rows;
};

} // namespace tq
