/*
 * Watches the events of the whole application and, while armed, rejects a QWizard shown with an
 * OrvaneWindow as its parent. The rejection is put off to the next event-loop turn, while the
 * count goes up as soon as the wizard is seen. Every event is passed on, so the wizard is really
 * shown first.
 */
#include "support/StartWizardCanceller.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWizard>

namespace orvanetest {

StartWizardCanceller::StartWizardCanceller(QObject* parent)
    : QObject(parent)
{
    if (QCoreApplication* app = QCoreApplication::instance())
        app->installEventFilter(this);
}

StartWizardCanceller::~StartWizardCanceller()
{
    if (QCoreApplication* app = QCoreApplication::instance())
        app->removeEventFilter(this);
}

void StartWizardCanceller::setArmed(bool armed)
{
    m_armed = armed;
}

bool StartWizardCanceller::armed() const
{
    return m_armed;
}

int StartWizardCanceller::cancelled() const
{
    return m_cancelled;
}

bool StartWizardCanceller::eventFilter(QObject* watched, QEvent* event)
{
    if (m_armed && event->type() == QEvent::Show) {
        QWizard* wizard = qobject_cast<QWizard*>(watched);
        // The parent is matched by its class name, so this file needs no header of the window.
        if (wizard && wizard->parentWidget() && wizard->parentWidget()->inherits("OrvaneWindow")) {
            ++m_cancelled;
            // From the wizard's own loop: exec() is not running yet while
            // the wizard is being shown.
            QPointer<QWizard> guard(wizard);
            // With the wizard as context, the call is dropped if the wizard is destroyed before
            // the turn comes.
            QTimer::singleShot(0, wizard, [guard]() {
                if (guard && guard->isVisible())
                    guard->reject();
            });
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace orvanetest
