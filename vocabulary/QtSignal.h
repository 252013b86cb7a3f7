#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>

namespace tq {

// A signal of a library object handed out as a value: the sender and the
// signal's signature ("2retrieved(bool,tq::EPropertySet,tq::ArcStatusInfo)"
// as SIGNAL() writes it, or the plain signature).
class QtSignal
{
public:
    QtSignal();
    QtSignal(QObject* sender, const char* signature);

    QObject* sender() const;
    // Signature in the SIGNAL() form, with its leading code.
    const char* signal() const;
    bool isValid() const;

private:
    QPointer<QObject> m_sender;
    QByteArray m_signal;
};

} // namespace tq
