#include "options/TqNodeInfoDialog.h"

#include "devicestore/IPDeviceNode.h"
#include "devicestore/NodeDB.h"
#include "devicestore/NodeTypes.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QMap>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The open dialogs by camera.
QMap<tq::NodeID, QPointer<TqNodeInfoDialog>>& openDialogs()
{
    static QMap<tq::NodeID, QPointer<TqNodeInfoDialog>> dialogs;
    return dialogs;
}

QLabel* valueLabel(const char* name, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    // Names and models come from the camera: shown as they are.
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

} // namespace

TqNodeInfoDialog* TqNodeInfoDialog::showDialog(const tq::NodeID& id,
                                               const boost::shared_ptr<tq::INodeConfigSession>&,
                                               const boost::shared_ptr<tq::IRecordingDiskSession>&, QWidget* parent,
                                               Qt::WindowFlags flags)
{
    TqNodeInfoDialog* dialog = openDialogs().value(id);
    if (!dialog) {
        dialog = new TqNodeInfoDialog(id, parent, flags);
        openDialogs().insert(id, dialog);
    }
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
    return dialog;
}

void TqNodeInfoDialog::updateAll(const tq::NodeID& id)
{
    if (TqNodeInfoDialog* dialog = openDialogs().value(id))
        dialog->fill();
}

bool TqNodeInfoDialog::isOpen(const tq::NodeID& id)
{
    return !openDialogs().value(id).isNull();
}

TqNodeInfoDialog::TqNodeInfoDialog(const tq::NodeID& id, QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent, flags)
    , m_id(id)
    , m_name(valueLabel("nameLabel", this))
    , m_model(valueLabel("modelLabel", this))
    , m_firmware(valueLabel("firmwareLabel", this))
    , m_address(valueLabel("addressLabel", this))
    , m_state(valueLabel("stateLabel", this))
{
    setObjectName(QStringLiteral("TqNodeInfoDialog"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Camera Information"));

    auto* form = new QFormLayout;
    form->addRow(tr("Name:"), m_name);
    form->addRow(tr("Model:"), m_model);
    form->addRow(tr("Firmware:"), m_firmware);
    form->addRow(tr("Address:"), m_address);
    form->addRow(tr("State:"), m_state);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    QPushButton* refresh = buttons->addButton(tr("Refresh"), QDialogButtonBox::ActionRole);
    refresh->setObjectName(QStringLiteral("refreshButton"));
    connect(refresh, &QPushButton::clicked, this, &TqNodeInfoDialog::refresh);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    fill();
}

TqNodeInfoDialog::~TqNodeInfoDialog()
{
    if (openDialogs().value(m_id) == this || openDialogs().value(m_id).isNull())
        openDialogs().remove(m_id);
}

tq::NodeID TqNodeInfoDialog::node() const
{
    return m_id;
}

void TqNodeInfoDialog::refresh()
{
    emit retrieveNode(m_id, true);
}

void TqNodeInfoDialog::fill()
{
    const tq::NodePtr node = tq::NodeDB::getDB()->node(m_id);
    if (!node) {
        m_name->setText(m_id);
        for (QLabel* label : { m_model, m_firmware, m_address })
            label->clear();
        m_state->setText(stateText(tq::eNodeStateUnknown));
        return;
    }
    m_name->setText(node->name().isEmpty() ? m_id : node->name());
    m_model->setText(node->model());
    m_firmware->setText(node->firmwareVersion());
    const auto device = boost::dynamic_pointer_cast<tq::IPDeviceNode>(node);
    m_address->setText(device ? device->hostAndPort() : QString());
    m_state->setText(stateText(node->state()));
}

QString TqNodeInfoDialog::stateText(int state)
{
    switch (state) {
    case tq::eNodeStateFound:
        return tr("Found");
    case tq::eNodeStateInvalidNetwork:
        return tr("Network settings to be configured");
    case tq::eNodeStateReachable:
        return tr("Reachable");
    case tq::eNodeStateAuthenticationRequired:
        return tr("Authentication required");
    case tq::eNodeStateError:
        return tr("Error");
    case tq::eNodeStatePrivacy:
        return tr("Privacy mode");
    default:
        return tr("Not found");
    }
}
