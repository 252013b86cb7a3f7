#pragma once

#include "deviceproperties/SRemoteStation.h"

#include <QDialog>
#include <QList>

#include <boost/shared_ptr.hpp>

class QButtonGroup;
class QCloseEvent;
class QScrollArea;
class QVBoxLayout;

namespace tq {

class INodeConfigSession;
class TqVoipProfileWidget;

// "Edit VoIP Profiles": the VoIP profiles of one camera as rows, each
// pairing a call address (from the addresses kept in the settings,
// kPhoneNumbers, edited with "Edit VoIP Addresses") with one of the
// camera's SIP accounts; one row is the default. Accepted, the dialog
// writes the rows into the camera's session as its profiles and leaves the
// commit to its caller; rejected, the session is untouched. The caller
// keeps the session alive and connects editAccounts() to what edits the
// camera's SIP accounts, calling refreshRows() afterwards.
class TqVoipProfileDialog : public QDialog
{
    Q_OBJECT
public:
    TqVoipProfileDialog(const boost::shared_ptr<INodeConfigSession>& session, QWidget* parent = nullptr,
                        Qt::WindowFlags flags = Qt::WindowFlags());
    ~TqVoipProfileDialog() override;

    QList<TqVoipProfileWidget*> rows() const;
    // Reads the addresses and the camera's accounts afresh and refills every
    // row, keeping the texts each row shows.
    void refreshRows();
    // After an accepted run: the station of the default row as written
    // (address and SIP account); an empty station when the default row was
    // not written or the dialog was not accepted.
    SRemoteStation resultStation() const;

signals:
    void editAccounts();

public slots:
    void accept() override;
    void reject() override;
    void addWidget();
    void deleteWidget(tq::TqVoipProfileWidget* row);
    void editNumbersClicked();
    void editAccountsClicked();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QStringList addresses() const;
    QStringList accounts() const;
    TqVoipProfileWidget* appendRow();
    void addProfileRows();
    void fitRows();

    boost::shared_ptr<INodeConfigSession> m_session;
    QButtonGroup* m_group;
    QVBoxLayout* m_rowsLayout;
    QWidget* m_rowsWidget;
    QScrollArea* m_area;
    QList<TqVoipProfileWidget*> m_rows;
    SRemoteStation m_result;
};

} // namespace tq
