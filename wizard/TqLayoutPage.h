#pragma once

#include "cameramanagers/ConfigurationManager.h"
#include "deviceproperties/PropertyID.h"
#include "wizard/TqWizardPage.h"

#include <QPointer>
#include <QSize>
#include <QVector>

namespace tq {
class LayoutEditor;
class VideoElement;
} // namespace tq

// Page 5: the chosen cameras live in a small layout, and their
// configuration. On entry the page asks, for every camera that can serve as
// a door station, whether it shall, builds each camera's patch
// (WizardPatchRecipe), commits the patches, follows the reboots they need,
// records the configured cameras and gives each one's device-store entry
// the new login (noted as due in the settings from before the commit until
// the run ends, so that no camera holds a login the files do not know). A
// successful reboot moves the wizard on by itself, but only while this page
// is shown.
//
// A camera whose patch cannot be built is not sent anything: it counts as
// not configured and is named in the failure question, and no reboot of
// this run touches it.
class TqLayoutPage : public TqWizardPage
{
    Q_OBJECT
public:
    static const int kMaxPreviews = 16;

    TqLayoutPage(TqWizardData* data, tq::LayoutEditor* editor, QWidget* parent = nullptr);
    ~TqLayoutPage() override;

    void initializePage() override;
    bool validatePage() override;
    void cleanupPage() override;

    // The aspect ratio of each preview image: 8:3 when panorama cameras
    // are strictly more than the others, else 4:3.
    QSize previewGridSize() const;
    // The preview's elements, in the order of the selected cameras.
    QList<tq::VideoElement*> previewElements() const;
    // The manager of the latest configuration run (null before the first).
    tq::ConfigurationManager* configurationManager() const { return m_manager; }

    // A run that gives the cameras a new login notes it in the settings
    // (kWizardLoginDue) before the cameras take it. This ends what such a
    // run left unfinished (a kill between a camera's answer and the device
    // store's save): each camera of it that takes the login gets it in the
    // device store (an entry made for a camera the store had not saved),
    // saved, and the note goes once the store on disk holds the login
    // (tq::NodeDB::lastSaveOnDisk; until then all of it stays noted); a
    // camera that does not answer stays noted. The wizard calls it at its
    // start; a run at its end.
    static void finishDueLogin();

public slots:
    void propertyChanged(tq::NodeID camera, tq::PropertyID property);
    void configurationCommitted(const tq::NodeID& camera, bool ok, bool reboot);
    void configurationsCommitted(bool ok, bool reboot);
    void rebootInitiated(const tq::NodeID& camera, bool ok);
    void rebootsInitiated(bool ok);
    void nodeRebooted(const tq::NodeID& camera, bool ok);
    void nodesRebooted(bool ok);

protected:
    void resizeEvent(QResizeEvent* event) override;
    // The editor gets its size only once the page is shown (after entry):
    // the preview follows the editor's size as well.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildPreview();
    void removePreview();
    void askDoorStations();
    bool configureNodes();
    void setTimeMaster();
    void storeAccessData(const tq::NodeID& camera);
    // The new login noted with the cameras that are to take it; false when
    // it cannot be noted (no camera may take it then).
    static bool setLoginDue(const QString& user, const QString& password, const tq::NodeIDList& cameras);
    void arrangePreview();
    void setSubTitleText(const QString& text);
    // The failure question; true when the user goes on anyway.
    bool askToContinue(const QString& text, const tq::NodeIDList& cameras);
    void moveOn();
    bool isCurrentPage() const;
    static QString applicationLanguage();

    tq::LayoutEditor* m_editor;
    QString m_layoutName;
    QVector<QPointer<tq::VideoElement>> m_preview;
    QPointer<tq::ConfigurationManager> m_manager;
    // The cameras of this run whose patch could not be built.
    tq::NodeIDList m_refused;
};
