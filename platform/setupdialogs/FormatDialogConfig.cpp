/*
 * Asks for confirmation before memory cards are erased, then starts the formatting camera by
 * camera. The constructor sorts the cameras by whether their session can format now and builds the
 * question from the two groups. On accept() the sessions are tested anew, formatting is started on
 * those that pass, and the window that follows the progress is opened. The cameras that did start
 * are kept for the caller to ask for afterwards.
 */
#include "setupdialogs/FormatDialogConfig.h"

#include "LogStream.h"
#include "LogQt.h"
#include "devicestore/NodeDB.h"
#include "guitools/WindowFlags.h"
#include "setupdialogs/FormattingProgress.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tqgui {

namespace {

QString cameraName(const tq::NodeID& camera)
{
    const tq::NodePtr node = tq::NodeDB::getDB()->node(camera);
    return node && !node->name().isEmpty() ? node->name() : camera;
}

// A null session counts as not ready, so callers can pass what QMap::value() gives for a camera
// without an entry.
bool ready(const boost::shared_ptr<tq::IFormattingControlSession>& session)
{
    return session && session->status() == tq::eSsReady && session->supportsFormatting();
}

} // namespace

FormatDialogConfig::FormatDialogConfig(const QStringList& cameras, const Sessions& sessions, int mediaType,
                                       const QString& target, QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent, flags)
    , m_cameras(cameras)
    , m_sessions(sessions)
    , m_target(target)
{
    Q_UNUSED(mediaType)
    setObjectName(QStringLiteral("formatDialogConfig"));
    setMinimumWidth(380);
    auto* layout = new QVBoxLayout(this);
    QStringList ready;
    QStringList missing;
    // The local list hides the function of the same name, hence the qualified call. Names are
    // escaped because the label shows rich text and would read an angle bracket in a name as
    // markup.
    for (const tq::NodeID& camera : m_cameras)
        (tqgui::ready(m_sessions.value(camera)) ? ready : missing).append(cameraName(camera).toHtmlEscaped());
    QString text = tr("All recordings on the memory card of the following camera(s) will be erased:")
        + QStringLiteral("<br><b>") + ready.join(QStringLiteral("<br>")) + QStringLiteral("</b>");
    if (!missing.isEmpty())
        text += QStringLiteral("<br><br>") + tr("The memory card of the following camera(s) cannot be formatted now:")
            + QStringLiteral("<br>") + missing.join(QStringLiteral("<br>"));
    auto* label = new QLabel(text, this);
    label->setObjectName(QStringLiteral("formatText"));
    label->setTextFormat(Qt::RichText);
    label->setWordWrap(true);
    layout->addWidget(label);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    QPushButton* format = buttons->button(QDialogButtonBox::Ok);
    format->setText(tr("Format"));
    format->setObjectName(QStringLiteral("Format"));
    format->setEnabled(!ready.isEmpty());
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("Cancel"));
    // Erasing is never what Return does by itself.
    buttons->button(QDialogButtonBox::Cancel)->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &FormatDialogConfig::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &FormatDialogConfig::reject);
    layout->addWidget(buttons);
}

QStringList FormatDialogConfig::startedCameras() const
{
    return m_started;
}

void FormatDialogConfig::accept()
{
    m_started.clear();
    for (const tq::NodeID& camera : m_cameras) {
        const auto session = m_sessions.value(camera);
        // The state can have changed while the dialog was open, so each session is tested again;
        // one no longer ready is passed over.
        if (!ready(session))
            continue;
        // A target the session does not list is not set; formatting then starts with whatever
        // target the session has.
        if (!m_target.isEmpty() && session->formattableTargets().contains(m_target))
            session->setFormattingTarget(m_target);
        if (session->startFormatting()) {
            m_started.append(camera);
        } else {
            TQ_LOG(2) << L"FormatDialogConfig::accept - formatting did not start on " << camera;
        }
    }
    if (!m_started.isEmpty())
        FormattingProgress::getInstance(m_sessions, tq::windowFlags(false));
    // Closes as accepted even when nothing started, so callers must look at startedCameras() for
    // the outcome.
    QDialog::accept();
}

} // namespace tqgui
