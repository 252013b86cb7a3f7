#pragma once

#include <QWidget>

class QButtonGroup;
class QComboBox;
class QRadioButton;

namespace tq {

// One VoIP profile of a camera as a row: the default mark, the call address
// (chosen from the addresses kept in the settings) and the camera's SIP
// account it calls with.
class TqVoipProfileWidget : public QWidget
{
    Q_OBJECT
public:
    // The row's default mark joins the group and is checked when a group is
    // given.
    TqVoipProfileWidget(const QStringList& addresses, const QStringList& accounts, QButtonGroup* group,
                        QWidget* parent = nullptr);

    QString address() const;
    QString account() const;
    // Selects the entry of that text (case-insensitive, exact); no match
    // leaves no selection.
    void selectAddress(const QString& text);
    void selectAccount(const QString& text);
    // Shows the address a profile of the camera calls. One that the address
    // list lacks (another computer made the profile, or the list was
    // cleared) joins this row's list and stays in it, so that the profile
    // keeps calling it.
    void showCameraAddress(const QString& text);
    // New lists for both combo boxes; the texts selected stay selected when
    // the new lists (or this row's camera address) hold them.
    void refill(const QStringList& addresses, const QStringList& accounts);
    bool isDefault() const;
    // Marks this row as the default (the group unmarks the others).
    void setDefault();
    // Takes the default mark out of the group, before the row goes.
    void leaveGroup(QButtonGroup* group);

signals:
    void deleteClicked(tq::TqVoipProfileWidget* row);

private slots:
    void deleteMe();

private:
    static void refillCombo(QComboBox* combo, const QStringList& entries);
    QStringList withCameraAddress(const QStringList& addresses) const;
    static void selectText(QComboBox* combo, const QString& text);

    QRadioButton* m_default;
    QComboBox* m_address;
    QComboBox* m_account;
    QString m_cameraAddress;
};

} // namespace tq
