#pragma once

#include "TqTypes.h"
#include "deviceproperties/SBellAddressee.h"

#include <QDialog>
#include <QMap>

class QListWidget;
class QSettings;

namespace tq {

// Asks which addressee of a concierge door station the user means (whose
// mailbox to open), and remembers the answer per camera, so that the next
// time needs no question.
class SelectAddresseeDialog : public QDialog
{
    Q_OBJECT
public:
    // The addressee to use: the one remembered for the camera under key,
    // without asking, unless select is set, nothing is remembered or the
    // remembered one is no longer among the addressees; then the user is
    // asked (modal, window-modal with a parent) and the answer remembered.
    // -1 when the user cancels or there are no addressees (nothing asked).
    //
    // The answer lives in the settings file given, group kGroupVideoSources
    // / <camera id> / key, whatever group the caller has open; the camera
    // id is percent-encoded where it would open another group ("/", "\"
    // and "%"), so a camera's data never reach another group. A key that is
    // empty or holds "/" or "\" is not remembered (level-2 line).
    static long getAddresseeID(const QMap<long, SBellAddressee>& addressees, QSettings& settings,
                               const NodeID& camera, const QString& key, bool select, QWidget* parent = nullptr,
                               Qt::WindowFlags flags = {});

    SelectAddresseeDialog(const QMap<long, SBellAddressee>& addressees, long current, QWidget* parent = nullptr,
                          Qt::WindowFlags flags = {});
    ~SelectAddresseeDialog() override;

    // The addressee chosen (-1: none).
    long selectedID() const;

    // The settings group of a camera (its id, "/", "\" and "%" encoded).
    static QString cameraGroup(const NodeID& camera);

private:
    QListWidget* m_list;
};

} // namespace tq
