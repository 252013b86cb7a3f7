/*
 * Shows the progress of running card formatting in one shared window. getInstance() creates or
 * reuses the window and adds bars for the sessions that are formatting; from then on poll() reads
 * each session, updates its bar and schedules itself again while one of them is still running.
 * Once none is, polling ends, and the window closes unless a formatting failed.
 */
#include "setupdialogs/FormattingProgress.h"

#include "devicestore/NodeDB.h"
#include "os/Clock.h"

#include <QFormLayout>
#include <QProgressBar>

namespace tqgui {

namespace {

QString cameraName(const tq::NodeID& camera)
{
    const tq::NodePtr node = tq::NodeDB::getDB()->node(camera);
    return node && !node->name().isEmpty() ? node->name() : camera;
}

} // namespace

// Qt clears the pointer when the window is destroyed, so the next getInstance() after that builds
// a new one.
QPointer<FormattingProgress>& FormattingProgress::instance()
{
    static QPointer<FormattingProgress> window;
    return window;
}

FormattingProgress* FormattingProgress::currentInstance()
{
    return instance().data();
}

FormattingProgress* FormattingProgress::getInstance(const Sessions& sessions, Qt::WindowFlags flags)
{
    bool formatting = false;
    for (const auto& session : sessions)
        formatting = formatting || (session && session->isFormatting());
    if (!formatting)
        return nullptr;
    QPointer<FormattingProgress>& window = instance();
    if (!window)
        window = new FormattingProgress(flags);
    window->addSessions(sessions);
    window->show();
    return window;
}

FormattingProgress::FormattingProgress(Qt::WindowFlags flags)
    : QWidget(nullptr, flags)
    , m_layout(new QFormLayout(this))
{
    setObjectName(QStringLiteral("formattingProgress"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Formatting Memory Cards"));
    setMinimumWidth(360);
    // The first poll needs entries: with none it would find nothing running or failed and close
    // the window. getInstance() adds them right after construction.
    tq::Clock::instance()->callAfter(kPollMs, this, [this] { poll(); });
}

QProgressBar* FormattingProgress::progressBar(const tq::NodeID& camera) const
{
    return m_entries.contains(camera) ? m_entries.value(camera).bar : nullptr;
}

void FormattingProgress::addSessions(const Sessions& sessions)
{
    for (auto found = sessions.cbegin(); found != sessions.cend(); ++found) {
        // Null sessions are kept out here, which is why poll() can dereference the session of
        // every entry.
        if (!found.value() || !found.value()->isFormatting() || m_entries.contains(found.key()))
            continue;
        auto* bar = new QProgressBar(this);
        bar->setObjectName(found.key());
        bar->setRange(0, 100);
        bar->setValue(found.value()->formattingProgress());
        m_layout->addRow(cameraName(found.key()), bar);
        m_entries.insert(found.key(), Entry{ found.value(), bar });
    }
}

void FormattingProgress::poll()
{
    // Example: with one card at 40, one done and one failed, the bars show 40, 100 and the error,
    // and polling goes on. When the first succeeds too, just the failure remains, so polling stops
    // and the window stays.
    bool running = false;
    bool failed = false;
    for (const Entry& entry : m_entries) {
        const tq::IFormattingControlSession& session = *entry.session;
        if (session.isFormatting()) {
            running = true;
            entry.bar->setValue(session.formattingProgress());
        } else if (session.formattingSucceeded()) {
            entry.bar->setValue(100);
        } else {
            failed = true;
            // The failure in the bar, in the session's words.
            entry.bar->setFormat(session.formattingError().isEmpty() ? tr("Failed") : session.formattingError());
        }
    }
    if (running) {
        tq::Clock::instance()->callAfter(kPollMs, this, [this] { poll(); });
        return;
    }
    // A failure stays shown until the user closes the window.
    if (!failed)
        close();
}

} // namespace tqgui
