#pragma once

#include "wizard/TqWizardNodePage.h"

#include <QVector>

class QLabel;
class QMenu;
class QPushButton;

namespace tq {
class Property;
}

// Page 7: how each lens of a hemispheric camera of the per-camera loop is
// mounted (wall, ceiling or floor) and which display mode it shows, with a
// large live preview that shows each choice at once. Every choice is
// committed to the camera at once (property set 0). Three groups of
// controls, by element: 0 the right lens (lens 0) and 1 the left lens
// (lens 1) of a two-lens camera, 2 the lens of a one-lens camera. Next
// waits until every lens shown has a mounting and the camera's reports are
// in; Alt held lets the user press it anyway, and the page then still
// refuses a lens without mounting.
class TqInstallationPage : public TqWizardNodePage
{
    Q_OBJECT
public:
    TqInstallationPage(TqWizardData* data, QWidget* parent = nullptr);
    ~TqInstallationPage() override;

    void cleanupPage() override;
    bool validatePage() override;
    bool isComplete() const override;

protected:
    void showBusyState() override;
    void hideBusyState() override;
    void nodeActivated(const tq::NodeID& camera) override;
    void nodeRetrieved(const tq::NodeID& camera) override;
    void setNode(const tq::NodeID& camera) override;
    // Alt pressed or released changes whether Next may be pressed.
    bool eventFilter(QObject* watched, QEvent* event) override;

public slots:
    void propertyChanged(tq::NodeID camera, tq::Property* property);
    void mountingSelected();
    void rightMountingSelected();
    void leftMountingSelected();
    void setDisplayMode();
    void setRightDisplayMode();
    void setLeftDisplayMode();
    void zoomOutNode(tq::NodeID camera, bool flag);
    void showCompassControls();
    void showTrapezoidControls();
    void showHorizontControls();

private:
    enum { kElements = 3 };

    // The camera the loop is at.
    tq::NodeID currentNode() const;
    bool twoLenses() const;
    void fillDisplayModeMenus(const tq::NodeID& camera);
    void showMountingTypes(const tq::NodeID& camera);
    void setLensDisplayMode(const tq::NodeID& camera, const QString& mode, int lens, bool commit);
    void setCameraEye(const tq::NodeID& camera, const QString& value, bool commit);
    void applyMountingChoice(QObject* sender, int element);
    void applyDisplayModeChoice(QObject* sender, int lens);
    void showElement(int element, bool show);
    static QString mountingName(int mounting);
    static QString missingMountingText(int element);

    QLabel* m_leftHeading;
    QLabel* m_rightHeading;
    QVector<QLabel*> m_mountingLabels;
    QVector<QPushButton*> m_mountingButtons;
    QVector<QMenu*> m_mountingMenus;
    QVector<QLabel*> m_displayModeLabels;
    QVector<QPushButton*> m_displayModeButtons;
    QVector<QMenu*> m_displayModeMenus;
    QVector<bool> m_mountingChosen;
    QVector<int> m_mountingTypes;
    int m_panoramaCount;
    int m_doorStationCount;
    bool m_cameraEyeSetToBoth;
};
