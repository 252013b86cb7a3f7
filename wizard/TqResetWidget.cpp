/*
 * Builds five radio buttons with explanations and decides which of them suit the given cameras.
 * setNodes() sorts the cameras by the owner tag of their configuration, shows the fitting buttons,
 * checks one and keeps a matching note in a hidden label. The checked button is the only place the
 * choice is held: resetMode() reads it back at each call, and resetModeChanged() tells listeners
 * to do so. setNodes() has to run before the widget is of use, as the constructor checks no
 * button.
 */
#include "wizard/TqResetWidget.h"

#include "cameramanagers/CoreManager.h"
#include "guitools/FontUtils.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

constexpr int kMinimumTextWidth = 500;

// The owner tags of the cameras' configuration: this program, and the door
// stations' own automatic configuration.
const char kOwnerOrvane[] = "Orvane";
const char kOwnerAutoConfiguration[] = "ipphone_autoconfig";

} // namespace

TqResetWidget::TqResetWidget(QWidget* parent)
    : QWidget(parent)
    , m_note(new QLabel(this))
{
    // These four tables are indexed by EButton and must keep its order: an entry moved in one of
    // them alone would give a button the text or object name of another mode.
    const char* const names[eButtonCount] = { "completeButton", "newOnlyButton", "limitedButton", "keepAutoButton",
                                              "quickStartButton" };
    const QString texts[eButtonCount] = {
        tr("Complete Integration"),
        tr("Complete Integration (only cameras not yet completely integrated)"),
        tr("Limited Integration"),
        tr("Keep automatic configuration settings"),
        tr("Quick Start"),
    };
    const QString explanations[eButtonCount] = {
        tr("Orvane will reset the configuration of the camera(s) except for the network settings!<br>You will "
           "configure Orvane during the following steps."),
        tr("Orvane will reset the configuration of the camera(s) that are not yet integrated except for the network "
           "settings!<br>You will configure Orvane during the following steps."),
        tr("Orvane will keep the configuration of the camera(s)!<br>You will configure Orvane during the following "
           "steps."),
        tr("Orvane will keep the current automatic configuration of the camera(s)!<br>You will configure Orvane "
           "during the following steps."),
        tr("Orvane will keep the configuration of the camera(s)!<br>Orvane will be set to default settings."),
    };
    const QString toolTips[eButtonCount] = {
        tr("Orvane will reset the selected camera(s) to Orvane defaults, but will keep their current network "
           "settings!<br>Note that the current access data will also be reset to the default user name and password, "
           "but you will be asked to set a new user name and password later on."),
        tr("Orvane will reset only the camera(s) not yet configured to Orvane defaults, but will keep their current "
           "network settings!!<br>Note that the current access data will also be reset to the default user name and "
           "password, but you will be asked to set a new user name and password later on."),
        tr("Orvane will keep the current configuration of the camera(s)!<br>Access data (i.e. user name and "
           "password) will also not be changed!<br>Note that some functions of Orvane may be limited!"),
        tr("Orvane will keep the current automatic configuration of the camera(s)!<br>However, you will be asked to "
           "set a user name and password for access control.<br>Note that you can also set up a more detailed bell "
           "rule configuration."),
        tr("Orvane will automatically add the selected camera(s) without asking further questions."),
    };

    m_note->setObjectName(QStringLiteral("noteLabel"));
    m_note->setWordWrap(true);
    m_note->setMinimumWidth(kMinimumTextWidth);
    auto* column = new QVBoxLayout;
    column->addWidget(m_note);
    // An explanation lines up under its button's text.
    const int indent = QRadioButton().sizeHint().width();
    for (int i = 0; i < eButtonCount; ++i) {
        m_buttons[i] = new QRadioButton(texts[i], this);
        m_buttons[i]->setObjectName(QLatin1String(names[i]));
        m_buttons[i]->setToolTip(toolTips[i]);
        m_explanations[i] = new QLabel(explanations[i], this);
        m_explanations[i]->setFont(tq::FontUtils::sApplicationSmallFont);
        m_explanations[i]->setWordWrap(true);
        m_explanations[i]->setMinimumWidth(kMinimumTextWidth);
        auto* row = new QHBoxLayout;
        row->addSpacing(indent);
        row->addWidget(m_explanations[i]);
        column->addWidget(m_buttons[i]);
        column->addLayout(row);
        // A move from one button to another toggles both, the one going off and the one coming on,
        // so listeners hear the signal twice for one change and have to bear repeats.
        connect(m_buttons[i], SIGNAL(toggled(bool)), this, SIGNAL(resetModeChanged()));
    }
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(column);
    layout->addStretch();
    m_note->hide();
}

TqResetWidget::~TqResetWidget() = default;

TqIntegrationMode TqResetWidget::resetMode() const
{
    if (m_buttons[eComplete]->isChecked())
        return CompleteIntegration;
    if (m_buttons[eNewOnly]->isChecked())
        return CompleteIntegrationNewOnly;
    if (m_buttons[eLimited]->isChecked())
        return LimitedIntegration;
    if (m_buttons[eQuickStart]->isChecked())
        return QuickStart;
    // The keep-automatic button is not tested by itself; its mode is also the answer before
    // setNodes() has checked a button.
    return KeepAutoConfiguration;
}

QString TqResetWidget::noteText() const
{
    return m_note->text();
}

void TqResetWidget::showButton(int button, bool shown)
{
    m_buttons[button]->setVisible(shown);
    m_explanations[button]->setVisible(shown);
}

void TqResetWidget::setNodes(const tq::NodeIDList& nodes)
{
    m_nodes = nodes;
    const tq::NodeIDList owned = tq::CoreManager::ownedNodes(nodes, QLatin1String(kOwnerOrvane));
    const tq::NodeIDList automatic = tq::CoreManager::ownedNodes(nodes, QLatin1String(kOwnerAutoConfiguration));
    QString note;
    EButton checked;
    // In EButton order: complete, limited and quick start are offered unless a branch takes one
    // away, while new-only and keep-automatic appear just in the branch they belong to.
    bool shown[eButtonCount] = { true, false, true, false, true };
    // The comparisons take whole lists. Of cameras A, B and C, with A alone tagged by this
    // program, owned is {A}, neither empty nor equal to nodes, so the last branch offers the new
    // cameras only. If A has the automatic tag and the others have neither, owned is empty and
    // complete integration is preselected.
    if (automatic == nodes) {
        note = tr("<b>Note</b>: The selected door cameras have already been configured by the camera's <b>automatic "
                  "configuration</b> process. You can reset them again anyway or keep the automatic configuration "
                  "(recommended). You can change this configuration at any time later on.");
        // Keep-automatic takes the place of limited integration here, so one choice that leaves
        // the cameras' configuration alone stays on offer.
        shown[eLimited] = false;
        shown[eKeepAuto] = true;
        checked = eKeepAuto;
    } else if (owned.isEmpty()) {
        note = tr("<b>Note</b>: If you just want to try out Orvane without changing the configuration or you have "
                  "manually configured your cameras, you can keep the current camera configurations.");
        checked = eComplete;
    } else if (owned == nodes) {
        note = tr("<b>Note</b>: Orvane has already reset and configured all selected cameras.  You can reset them "
                  "again anyway or keep the current configuration.");
        checked = eLimited;
    } else {
        note = tr("<b>Note:</b> Orvane has already reset and configured the following cameras:<br>") +
               tq::CoreManager::nodeNames(owned) + QStringLiteral("<br>") +
               tr("You can therefore only reset the new cameras or keep all current camera configurations.");
        shown[eNewOnly] = true;
        checked = eNewOnly;
    }
    // Runs over all the buttons, not just those to show, since an earlier call for other cameras
    // may have left a different set visible.
    for (int i = 0; i < eButtonCount; ++i)
        showButton(i, shown[i]);
    // The buttons share one parent, so Qt unchecks the others by itself. A choice left from an
    // earlier call is overwritten.
    m_buttons[checked]->setChecked(true);
    m_note->setText(note);
    // Needed besides the toggled connections: checking a button that is already checked toggles
    // nothing, and listeners would miss the new cameras. It also comes after the note is set, so
    // noteText() is up to date for whoever reacts to it.
    emit resetModeChanged();
}
