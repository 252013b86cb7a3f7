/*
 * Lets the user pick a mounting type and a display mode for each lens above a live preview, and
 * commits each pick to the camera at once. Widgets and flags sit in parallel lists indexed by
 * element: 0 is the right lens, 1 the left lens, 2 the lens of a single-lens camera. setNode
 * starts the preview and a read, and nodeRetrieved then shows the elements that apply. Menu
 * choices pass through applyMountingChoice or applyDisplayModeChoice to setLensDisplayMode, which
 * changes the session and commits it. m_mountingChosen controls both isComplete and validatePage.
 */
#include "wizard/TqInstallationPage.h"

#include "cameramanagers/CoreManager.h"
#include "nodewidgets/NodeWidget.h"
#include "basis/Connect.h"
#include "basis/DisplayNames.h"
#include "CameraPropertyIds.h"
#include "LogQt.h"
#include "core/TqMessageBox.h"
#include "deviceproperties/Properties.h"
#include "deviceproperties/PropertyValues.h"
#include "viewwidgets/OnScreenHelper.h"
#include "wizard/CorrectionControls.h"
#include "wizard/TqWizardData.h"

#include <QAction>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWizard>

using namespace CameraPropertyIds;

namespace {

// Each mounting menu entry carries one of these as its data, and the preview is given the same
// numbers; showMountingTypes uses 0 for a mounting it could not determine.
constexpr int kMountingCeiling = 1;
constexpr int kMountingFloor = 2;
constexpr int kMountingWall = 3;
constexpr int kBusyMs = 15000;

// The constructor connects with these strings and cleanupPage disconnects with them, so both must
// name the same pair. Such strings are matched at run time; the compiler does not notice a changed
// signature.
const char kStepPTZActivated[] = SIGNAL(stepPTZActivated(const tq::NodeID, bool));
const char kZoomOutNode[] = SLOT(zoomOutNode(tq::NodeID, bool));

// A menu button at least as wide as the widest text it can show: a choice
// then changes neither its width nor the place of the lens column beside
// it, which would otherwise move under the pointer. Measured as shown (a
// default button of a dialog is wider than before it is placed).
void keepWidestText(QPushButton* button, const QStringList& texts)
{
    // Polishing first lets style and font count in the size hints. The button then takes each text
    // in turn and gets its own back: hints of 80, 120 and 95 pixels give a minimum width of 120.
    button->ensurePolished();
    const QString shown = button->text();
    int widest = 0;
    for (const QString& text : texts) {
        button->setText(text);
        widest = qMax(widest, button->sizeHint().width());
    }
    button->setText(shown);
    button->setMinimumWidth(widest);
}

} // namespace

TqInstallationPage::TqInstallationPage(TqWizardData* data, QWidget* parent)
    : TqWizardNodePage(data, parent)
    , m_leftHeading(new QLabel(tr("Left lens"), this))
    , m_rightHeading(new QLabel(tr("Right lens"), this))
    , m_mountingChosen(kElements, true)
    , m_mountingTypes(kElements, 0)
    , m_panoramaCount(0)
    , m_doorStationCount(0)
    , m_cameraEyeSetToBoth(false)
{
    setObjectName(QStringLiteral("TqInstallationPage"));
    setTitle(tr("Setup Camera Installation"));
    m_leftHeading->setObjectName(QStringLiteral("leftLensHeading"));
    m_rightHeading->setObjectName(QStringLiteral("rightLensHeading"));

    // The order here and in the tooltips defines the element numbers: right, left, single.
    // Changing it in one place only would apply a choice to the wrong lens.
    const char* const mountingSlots[kElements] = { SLOT(rightMountingSelected()), SLOT(leftMountingSelected()),
                                                   SLOT(mountingSelected()) };
    const QString mountingTips[kElements] = {
        tr("Depending on where the right lens of the camera has been mounted, select Wall, Ceiling, or Floor"),
        tr("Depending on where the left lens of the camera has been mounted, select Wall, Ceiling, or Floor"),
        tr("Depending on where the camera has been mounted, select Wall, Ceiling, or Floor"),
    };
    for (int element = 0; element < kElements; ++element) {
        auto* mountingLabel = new QLabel(tr("Mounting type:"), this);
        auto* mountingButton = new QPushButton(tr("<Mounting type>"), this);
        auto* mountingMenu = new QMenu(this);
        auto* displayModeLabel = new QLabel(tr("Display mode:"), this);
        auto* displayModeButton = new QPushButton(this);
        auto* displayModeMenu = new QMenu(this);
        mountingButton->setObjectName(QStringLiteral("mountingButton%1").arg(element));
        mountingMenu->setObjectName(QStringLiteral("mountingMenu%1").arg(element));
        displayModeButton->setObjectName(QStringLiteral("displayModeButton%1").arg(element));
        displayModeMenu->setObjectName(QStringLiteral("displayModeMenu%1").arg(element));
        const struct
        {
            QString text;
            int mounting;
        } choices[] = { { tr("Wall (Vertical mounting)"), kMountingWall },
                        { tr("Ceiling (Horizontal mounting)"), kMountingCeiling },
                        { tr("Floor (Horizontal mounting)"), kMountingFloor } };
        for (const auto& choice : choices) {
            QAction* action = mountingMenu->addAction(choice.text);
            // applyMountingChoice reads the mounting from this data, so the translated text plays
            // no part in the logic.
            action->setData(choice.mounting);
            tq::connect(action, SIGNAL(triggered()), this, mountingSlots[element]);
        }
        mountingButton->setToolTip(mountingTips[element]);
        mountingButton->setMenu(mountingMenu);
        displayModeButton->setMenu(displayModeMenu);
        displayModeButton->setToolTip(tr("Depending on the camera model, you can use this option to display various "
                                         "views of corrected (i.e. undistorted) images"));
        // Appended once per pass, so the position in each list equals the element number.
        m_mountingLabels.append(mountingLabel);
        m_mountingButtons.append(mountingButton);
        m_mountingMenus.append(mountingMenu);
        m_displayModeLabels.append(displayModeLabel);
        m_displayModeButtons.append(displayModeButton);
        m_displayModeMenus.append(displayModeMenu);
    }

    m_preview = new tq::NodeWidget(this, Qt::WindowFlags(), tq::NodeWidget::eViewLive, QColor(240, 240, 240, 240));
    m_preview->setObjectName(QStringLiteral("previewWidget"));
    m_preview->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    m_preview->setMinimumSize(640, 480);
    // The preview is no place for soft PTZ by mouse or keys.
    m_preview->softPTZAllowed = false;
    m_preview->setPixmap(QStringLiteral(":/view/icns/velmora_logo.png"));
    m_preview->setEnableStepPTZ(true, false);
    m_preview->setEnableContinuousPTZ(true, false);
    m_preview->setEnableNodeIO(false, false);

    auto* grid = new QGridLayout;
    grid->addWidget(m_leftHeading, 0, 0);
    grid->addWidget(m_rightHeading, 0, 2);
    for (int element = 0; element < 2; ++element) {
        // Element 0 is the right lens and takes columns 2 and 3; element 1 takes columns 0 and 1.
        // Each pair thus stands under its heading.
        const int column = element == 1 ? 0 : 2;
        grid->addWidget(m_mountingLabels.at(element), 1, column);
        grid->addWidget(m_mountingButtons.at(element), 1, column + 1);
        grid->addWidget(m_displayModeLabels.at(element), 2, column);
        grid->addWidget(m_displayModeButtons.at(element), 2, column + 1);
    }
    // The single-lens widgets have rows of their own in the same grid; nodeRetrieved shows either
    // these or the pair above for a hemispheric camera.
    grid->addWidget(m_mountingLabels.at(2), 3, 0);
    grid->addWidget(m_mountingButtons.at(2), 3, 1);
    grid->addWidget(m_displayModeLabels.at(2), 4, 0);
    grid->addWidget(m_displayModeButtons.at(2), 4, 1);
    auto* row = new QHBoxLayout;
    row->addLayout(grid);
    row->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(m_preview);

    tq::connect(m_preview, kStepPTZActivated, this, kZoomOutNode);
    // Queued, so the slot rebuilds the menus from the event loop and not in the middle of the
    // preview's own signal.
    tq::connect(m_preview, SIGNAL(propertyChanged(const tq::NodeID, tq::Property*)), this,
                SLOT(propertyChanged(tq::NodeID, tq::Property*)), Qt::QueuedConnection);
}

TqInstallationPage::~TqInstallationPage() = default;

tq::NodeID TqInstallationPage::currentNode() const
{
    // Checked at both ends, so an index outside the list gives a default NodeID instead of an
    // invalid access.
    const TqWizardData* data = wizardData();
    return data->setupIndex >= 0 && data->setupIndex < data->setupNodes.size() ? data->setupNodes.at(data->setupIndex)
                                                                                : tq::NodeID();
}

bool TqInstallationPage::twoLenses() const
{
    return m_preview->getChiptype() == 1;
}

void TqInstallationPage::showElement(int element, bool show)
{
    m_mountingLabels.at(element)->setVisible(show);
    m_mountingButtons.at(element)->setVisible(show);
    m_displayModeLabels.at(element)->setVisible(show);
    m_displayModeButtons.at(element)->setVisible(show);
}

void TqInstallationPage::setNode(const tq::NodeID& camera)
{
    if (tq::CoreManager::doorstationNode(camera))
        return;
    // The preview starts below, at the full live view.
    m_node = camera;
    setTitle(tr("Setup Camera Installation: %1").arg(nodeName()));
    if (m_completedNodes.contains(camera)) {
        if (twoLenses()) {
            setSubTitle(tr("Select the mounting types and the display modes."));
            m_mountingButtons.at(0)->setEnabled(true);
            m_mountingButtons.at(1)->setEnabled(true);
            m_mountingChosen[0] = true;
            m_mountingChosen[1] = true;
        } else {
            setSubTitle(tr("Select the mounting type and the display mode."));
            m_mountingButtons.at(2)->setEnabled(true);
            m_mountingChosen[2] = true;
        }
        fillDisplayModeMenus(camera);
        showMountingTypes(camera);
    } else {
        // On a first visit everything is hidden and locked until nodeRetrieved finds out which
        // lenses there are. With all flags false, isComplete keeps Next disabled meanwhile.
        m_leftHeading->hide();
        m_rightHeading->hide();
        for (int element = 0; element < kElements; ++element) {
            showElement(element, false);
            m_mountingButtons.at(element)->setEnabled(false);
            m_mountingButtons.at(element)->setText(tr("<Mounting type>"));
            m_displayModeLabels.at(element)->setEnabled(false);
            m_displayModeButtons.at(element)->setEnabled(false);
            m_mountingChosen[element] = false;
        }
    }
    m_mountingButtons.at(2)->setDefault(true);
    m_mountingButtons.at(0)->setDefault(true);
    m_preview->clearOnScreenDisplay();
    m_preview->setVideoService(camera, tq::NodeWidget::eViewLive);
    m_preview->startViewing(true, false);
    // The filter lets eventFilter see the Alt key wherever the wizard receives it. Installing it
    // again for the next camera does no harm, as Qt keeps one entry per filter object.
    if (wizard())
        wizard()->installEventFilter(this);
    retrieveNode(camera);
    emit completeChanged();
}

void TqInstallationPage::nodeActivated(const tq::NodeID& camera)
{
    retrieveNode(camera);
}

void TqInstallationPage::nodeRetrieved(const tq::NodeID& camera)
{
    if (tq::CoreManager::doorstationNode(camera)) {
        m_displayModeButtons.at(2)->setEnabled(true);
        m_displayModeButtons.at(2)->setFocus(Qt::ActiveWindowFocusReason);
        if (twoLenses()) {
            // A door station is not asked for its mounting: wall is set for both lenses, or with
            // -1 for a single lens, the same lens argument applyMountingChoice uses for element 2.
            m_preview->setMountingMode(kMountingWall, 0);
            m_preview->setMountingMode(kMountingWall, 1);
        } else {
            m_preview->setMountingMode(kMountingWall, -1);
        }
    } else if (tq::CoreManager::hemisphericNode(camera) && twoLenses()) {
        setSubTitle(tr("Select the mounting types and the display modes:"));
        // Element 2 is not shown for two lenses, so its flag is set in advance; isComplete and
        // validatePage demand every flag and would otherwise wait for a choice nobody can make.
        // The single-lens branch does the same for elements 0 and 1.
        m_mountingChosen[2] = true;
        m_leftHeading->show();
        m_rightHeading->show();
        showElement(0, true);
        showElement(1, true);
        m_mountingButtons.at(0)->setEnabled(true);
        m_mountingButtons.at(0)->setFocus(Qt::ActiveWindowFocusReason);
        m_mountingButtons.at(1)->setEnabled(true);
        // The page shows both lenses side by side.
        if (m_preview->getCameraSelected() == 0 && m_preview->getCamera() != tq::NodeWidget::eCameraBoth) {
            setCameraEye(camera, QStringLiteral("both"), true);
            // validatePage needs this flag before it sets the camera eye to "auto".
            m_cameraEyeSetToBoth = true;
        }
    } else if (tq::CoreManager::hemisphericNode(camera)) {
        setSubTitle(tr("Select the mounting type and the display mode:"));
        m_mountingChosen[0] = true;
        m_mountingChosen[1] = true;
        showElement(2, true);
        m_mountingButtons.at(2)->setEnabled(true);
        m_mountingButtons.at(2)->setFocus(Qt::ActiveWindowFocusReason);
    }
    fillDisplayModeMenus(camera);
    emit completeChanged();
}

void TqInstallationPage::fillDisplayModeMenus(const tq::NodeID& camera)
{
    const QStringList mountings{ tr("<Mounting type>"), mountingName(kMountingWall), mountingName(kMountingCeiling),
                                 mountingName(kMountingFloor) };
    // Done before the session is checked, so the widths are reserved even when there is no session
    // yet. The placeholder is measured too, as it is shown until a choice is made.
    for (QPushButton* button : qAsConst(m_mountingButtons))
        keepWidestText(button, mountings);
    const boost::shared_ptr<tq::INodeConfigSession> session = configSessions().value(camera);
    if (!session)
        return;
    struct Lens
    {
        int lens;
        int element;
        const char* slot;
    };
    // Lens numbers belong to the camera, element numbers to the page: with two lenses they are
    // equal, while the lens 0 of a single-lens camera uses element 2.
    QVector<Lens> lenses;
    if (twoLenses())
        lenses = { { 0, 0, SLOT(setRightDisplayMode()) }, { 1, 1, SLOT(setLeftDisplayMode()) } };
    else
        lenses = { { 0, 2, SLOT(setDisplayMode()) } };
    const bool doorStation = tq::CoreManager::doorstationNode(camera);
    const bool hemispheric = tq::CoreManager::hemisphericNode(camera);
    // A door station offers just two of its modes, a hemispheric camera all it lists, and any
    // other camera none, which leaves its menu empty.
    const auto offered = [doorStation, hemispheric](const QString& mode) {
        if (doorStation)
            return mode == QLatin1String(tq::kDisplayMode_LensCorrB27) || mode == QLatin1String(tq::kDisplayMode_Panorama);
        return hemispheric;
    };
    for (const Lens& lens : lenses) {
        const tq::StringOptionsProperty* modes = session->property(tq::EStringOptionsProperty(kDisplayMode), lens.lens);
        if (!modes)
            continue;
        QMenu* menu = m_displayModeMenus.at(lens.element);
        // Clearing deletes the entries the menu owns, so a pointer to a display mode action must
        // not be used after this function has run.
        menu->clear();
        const QString selected = modes->value().hasValidSelection() ? modes->value().getSelectedValue() : QString();
        QStringList names;
        for (const QString& mode : modes->value().options()) {
            if (!offered(mode))
                continue;
            QAction* action = menu->addAction(tq::displayModeName(mode));
            action->setData(mode);
            tq::connect(action, SIGNAL(triggered()), this, lens.slot);
            names << action->text();
            if (mode == selected)
                m_displayModeButtons.at(lens.element)->setText(tq::displayModeName(mode));
        }
        keepWidestText(m_displayModeButtons.at(lens.element), names);
    }
}

QString TqInstallationPage::mountingName(int mounting)
{
    // Any number besides ceiling and floor is named Wall, 0 included; showMountingTypes therefore
    // leaves out 0 before it asks for a name.
    switch (mounting) {
    case kMountingCeiling: return tr("Ceiling");
    case kMountingFloor: return tr("Floor");
    default: return tr("Wall");
    }
}

void TqInstallationPage::showMountingTypes(const tq::NodeID& camera)
{
    QVector<QPair<int, int>> lenses; // lens, element
    if (twoLenses())
        lenses = { { 0, 0 }, { 1, 1 } };
    else
        lenses = { { 0, 2 } };
    for (const auto& lens : lenses) {
        // The first match wins, in the order ceiling, wall, floor. If none applies, the value
        // stays 0 and the button keeps its text.
        int mounting = 0;
        if (ceilMounted(camera, lens.first))
            mounting = kMountingCeiling;
        else if (wallMounted(camera, lens.first))
            mounting = kMountingWall;
        else if (floorMounted(camera, lens.first))
            mounting = kMountingFloor;
        if (mounting != 0)
            m_mountingButtons.at(lens.second)->setText(mountingName(mounting));
    }
}

void TqInstallationPage::setLensDisplayMode(const tq::NodeID& camera, const QString& mode, int lens, bool commit)
{
    if (!supportsPropertySet(camera, tq::ePsImage))
        return;
    const boost::shared_ptr<tq::INodeConfigSession> session = configSessions().value(camera);
    // -1 stands for the lens the preview has active; it has to become a real lens number before
    // the property is looked up.
    if (lens == -1)
        lens = m_preview->getActiveEye(session);
    tq::StringOptionsProperty* modes =
        session ? session->property(tq::EStringOptionsProperty(kDisplayMode), lens) : nullptr;
    // A mode the camera does not list is not selected, so the property never gets a value outside
    // its options.
    if (modes && modes->value().contains(mode)) {
        modes->value().setSelectedValue(mode);
        modes->change();
    }
    if (commit)
        commitNode(camera, { tq::ePsImage }, true);
    // Rebuilding the menus also puts the selected mode's name on the button.
    fillDisplayModeMenus(camera);
}

void TqInstallationPage::setCameraEye(const tq::NodeID& camera, const QString& value, bool commit)
{
    if (!supportsPropertySet(camera, tq::ePsImage))
        return;
    const boost::shared_ptr<tq::INodeConfigSession> session = configSessions().value(camera);
    tq::StringOptionsProperty* eye = session ? session->property(tq::EStringOptionsProperty(kCameraEye)) : nullptr;
    if (eye && eye->value().contains(value)) {
        eye->value().setSelectedValue(value);
        eye->change();
    }
    if (commit)
        commitNode(camera, { tq::ePsImage }, true);
}

void TqInstallationPage::mountingSelected()
{
    // sender() is valid only inside a slot called by a signal, so it is fetched here and passed
    // on. After a direct call it is null, and applyMountingChoice then writes nothing.
    applyMountingChoice(sender(), 2);
}

void TqInstallationPage::rightMountingSelected()
{
    applyMountingChoice(sender(), 0);
}

void TqInstallationPage::leftMountingSelected()
{
    applyMountingChoice(sender(), 1);
}

void TqInstallationPage::applyMountingChoice(QObject* sender, int element)
{
    m_preview->clearOnScreenDisplay();
    // Called without a menu entry, the page only hands the focus on: a
    // mounting nobody chose is never written.
    if (const auto* action = qobject_cast<const QAction*>(sender)) {
        m_displayModeLabels.at(element)->setEnabled(true);
        m_displayModeButtons.at(element)->setEnabled(true);
        m_mountingChosen[element] = true;
        emit completeChanged();
        const int mounting = action->data().toInt();
        m_mountingTypes[element] = mounting;
        const int lens = element == 2 ? -1 : element;
        // The mounting also decides the first display mode: ceiling (1) and floor (2) give
        // surround, wall (3) gives panorama. The display mode menu, enabled above, allows a
        // different one afterwards.
        const QString mode = QString::fromLatin1(mounting == kMountingCeiling || mounting == kMountingFloor
                                                     ? tq::kDisplayMode_Surround
                                                     : tq::kDisplayMode_Panorama);
        m_mountingButtons.at(element)->setText(mountingName(mounting));
        m_preview->setEnableStepPTZ(false, false);
        m_preview->setEnableContinuousPTZ(false, false);
        setLensDisplayMode(currentNode(), mode, lens, true);
        m_preview->setMountingMode(mounting, lens);
    }
    // Focus leaves the menu button and Next becomes the default button, so Enter goes on instead
    // of opening the menu again.
    if (QWizard* owner = wizard()) {
        owner->setFocus(Qt::OtherFocusReason);
        if (auto* next = qobject_cast<QPushButton*>(owner->button(QWizard::NextButton)))
            next->setDefault(true);
    }
}

void TqInstallationPage::setDisplayMode()
{
    applyDisplayModeChoice(sender(), -1);
}

void TqInstallationPage::setRightDisplayMode()
{
    applyDisplayModeChoice(sender(), 0);
}

void TqInstallationPage::setLeftDisplayMode()
{
    applyDisplayModeChoice(sender(), 1);
}

void TqInstallationPage::applyDisplayModeChoice(QObject* sender, int lens)
{
    // The mode is taken out of the action as a string before setLensDisplayMode runs, because that
    // call rebuilds the menu holding the action. Do not use the action after it.
    if (const auto* action = qobject_cast<const QAction*>(sender))
        setLensDisplayMode(currentNode(), action->data().toString(), lens, true);
}

void TqInstallationPage::propertyChanged(tq::NodeID camera, tq::Property* property)
{
    // Signals for other cameras and other properties are ignored; only a changed display mode
    // state of the current camera matters.
    if (camera != currentNode() || !property || property->id() != tq::PropertyID(kDisplayModeState))
        return;
    const boost::shared_ptr<tq::INodeConfigSession> session = configSessions().value(camera);
    if (!session)
        return;
    const QList<int> lenses = twoLenses() ? QList<int>{ 0, 1 } : QList<int>{ 0 };
    for (const int lens : lenses) {
        tq::StringOptionsProperty* modes = session->property(tq::EStringOptionsProperty(kDisplayMode), lens);
        const QString shown = getDisplayMode(camera, lens);
        // The session merely follows what is already displayed, so there is no change() and no
        // commit here, unlike in setLensDisplayMode, where a user's choice has to be written.
        if (modes && modes->value().contains(shown))
            modes->value().setSelectedValue(shown);
    }
    fillDisplayModeMenus(camera);
}

void TqInstallationPage::zoomOutNode(tq::NodeID camera, bool)
{
    if (camera == currentNode())
        m_preview->centerPanTilt();
}

void TqInstallationPage::showCompassControls()
{
    showNorthOrientationControls(m_preview, m_preview);
}

void TqInstallationPage::showTrapezoidControls()
{
    showPanoramaCorrectionControls(m_preview, m_preview);
}

void TqInstallationPage::showHorizontControls()
{
    showMountingCorrectionControls(m_preview, m_preview);
}

QString TqInstallationPage::missingMountingText(int element)
{
    switch (element) {
    case 0: return tr("You must select a mounting type for the right lens!");
    case 1: return tr("You must select a mounting type for the left lens!");
    default: return tr("You must select a mounting type!");
    }
}

bool TqInstallationPage::isComplete() const
{
    // Holding Alt enables Next without waiting for choices, reads or commits. A missing mounting
    // is still refused by validatePage, which then tells the user which lens lacks it.
    if (altHeld())
        return true;
    // Flags of elements that are not in use count as chosen: for a single-lens hemispheric camera
    // nodeRetrieved has set 0 and 1, so only element 2 can hold the page back.
    for (const bool chosen : m_mountingChosen) {
        if (!chosen)
            return false;
    }
    // The choices are committed at once; the camera has taken them before
    // the loop moves on.
    return pendingRetrieves() == 0 && pendingCommits() == 0 && m_pendingConfigurations == 0;
}

bool TqInstallationPage::validatePage()
{
    // Checked before anything is counted, so a refused attempt leaves the counters and the shared
    // record unchanged. The first missing element gives the message.
    for (int element = 0; element < kElements; ++element) {
        if (!m_mountingChosen.at(element)) {
            TqMessageBox::critical(this, missingMountingText(element), QCoreApplication::applicationName());
            return false;
        }
    }
    const tq::NodeID camera = currentNode();
    if (panoramaViewShown(camera, -1))
        ++m_panoramaCount;
    if (tq::CoreManager::doorstationNode(camera))
        ++m_doorStationCount;
    TqWizardData* data = wizardData();
    // Doubling the count compares with half the cameras without rounding: for 5 configured cameras
    // a count of 2 gives 4 and changes nothing, while 3 gives 6 and sets the layout.
    if (2 * m_panoramaCount >= data->configuredNodes.size())
        data->layoutSize = 6;
    if (m_doorStationCount != 0)
        data->showPictureBar = false;
    if (!m_completedNodes.contains(m_node))
        m_completedNodes.append(m_node);
    // The live view shows the lens the camera chooses itself again.
    if (twoLenses() && m_preview->getCameraSelected() != 0 && m_cameraEyeSetToBoth)
        setCameraEye(m_node, QStringLiteral("auto"), true);
    return true;
}

void TqInstallationPage::cleanupPage()
{
    TqWizardNodePage::cleanupPage();
    tq::disconnect(m_preview, kStepPTZActivated, this, kZoomOutNode);
    m_preview->clearOnScreenDisplay();
    // Ends the live view that setNode started; QWizard calls cleanupPage when the user goes back.
    m_preview->stopViewing(true);
}

void TqInstallationPage::showBusyState()
{
    tq::OnScreenHelper::showOnScreenProgress(m_preview->onScreenDisplay(), kBusyMs, Qt::AlignCenter, QPoint(0, -32));
    emit completeChanged();
}

void TqInstallationPage::hideBusyState()
{
    tq::OnScreenHelper::hideOnScreenProgress(m_preview->onScreenDisplay());
    emit completeChanged();
}

bool TqInstallationPage::eventFilter(QObject* watched, QEvent* event)
{
    // Press and release both matter, since isComplete depends on Alt being held: the first enables
    // Next early, the second returns it to the normal rules. The type test comes first, as the
    // cast is valid for key events only.
    if ((event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)
        && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Alt)
        emit completeChanged();
    return TqWizardNodePage::eventFilter(watched, event);
}
