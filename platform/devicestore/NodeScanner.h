#pragma once

#include "TqTypes.h"
#include "devicestore/NodeScanRecord.h"

#include <QObject>
#include <QString>

namespace tq {

class NodeScanThread;

// A running camera scanner as the device store sees it: lives on the GUI
// thread, owns the scanner's thread and relays what the thread finds
// (queued, so its signals are emitted on the GUI thread). Destroying it
// stops and joins the thread and drops whatever the thread had still sent.
class NodeScanner : public QObject
{
    Q_OBJECT
public:
    // The cameras that answer at start are announced spread over spreadMs.
    NodeScanner(const QString& name, int spreadMs, QObject* parent = nullptr);
    ~NodeScanner() override;

    QString name() const;
    void start();

signals:
    void started(const QString& name);
    void found(const tq::NodeScanRecord& camera);
    void lost(const tq::NodeID& id);

private:
    QString m_name;
    NodeScanThread* m_thread;
};

} // namespace tq
