#pragma once

#include "TStatusInfo.h"
#include "TqTypes.h"
#include "devicestore/NodeView.h"
#include "interfaces/INodeDevice.h"

#include <QItemSelection>
#include <QMap>
#include <QStringList>
#include <QWidget>

#include <boost/shared_ptr.hpp>

class QLabel;
class QLineEdit;
class QPushButton;

namespace tq {
class NodeWidget;
class NodesModel;
class NodesProxyModel;
class NodesTreeView;
} // namespace tq

// The camera list of the wizard's selection page: all cameras of a view,
// sortable and filterable, with a live preview of the first selected
// camera, a legend of the camera states, buttons to add, remove and edit
// cameras and to set a network proxy, and a count line.
//
// Behind the list it connects to the cameras a few at a time (4, or 2 or 1
// on machines with two threads or one), so that their states and previews
// become available, and polls selected cameras whose connection failed
// (not for a refused login, and not on machines with two threads or
// fewer). Cameras whose network must be configured first are connected
// only when the user selects them. While inactive (the page captures
// configurations, or has been left) nothing is connected or polled.
//
// Object names: "nodesTreeView", "previewWidget", "legendFrame",
// "addButton", "removeButton", "editButton", "proxyButton", "countLabel",
// "filterLineEdit", "resetFilterButton".
class TqSelectWidget : public QWidget
{
    Q_OBJECT
public:
    TqSelectWidget(const tq::NodeViewPtr& nodes, const QStringList& hiddenNodes, const QStringList& selectedNodes,
                   QWidget* parent = nullptr);
    ~TqSelectWidget() override;

    tq::NodeIDList selectedNodes() const;
    void activateNode(const tq::NodeID& camera);
    void setActive(bool active);
    bool isActive() const;
    void startPreview();
    void stopPreview();

    int activationParallelism() const;
    QStringList activationsInProgress() const;
    QStringList activationQueue() const;
    QStringList polledNodes() const;

signals:
    void selectionChanged();
    void configureNetworks(const tq::NodeIDList& cameras);

public slots:
    void setFilter(const QString& text);
    void setFilter(const tq::NodeIDList& hidden);
    void addService();

private slots:
    void editService();
    void editService(const tq::NodeID& camera);
    void removeServices();
    void removeServices(const tq::NodeIDList& cameras);
    void editProxy();
    void nodeCount();
    void selectNode();
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected);
    void nodeAdded(const tq::NodeID& camera, int position);
    void nodeUpdated(const tq::NodeID& camera);
    void activateStatus(bool ok, tq::DeviceStatusInfo status);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* createPreview();
    QWidget* createLegend();
    QWidget* createButtons();
    QLayout* createCounterRow();
    void activateAll();
    void activateQueued();
    void stopPolling();
    // A selected camera refused its login: its edit is opened at once (once
    // until the user gives it a login), outside the status report.
    void offerLogin(const tq::NodeID& camera);
    int runEditDialog(const tq::NodeID& camera);
    void afterFilter();
    int nodeState(const tq::NodeID& camera) const;

    tq::NodeViewPtr m_nodes;
    tq::NodesModel* m_model;
    tq::NodesTreeView* m_view;
    tq::NodesProxyModel* m_proxy;
    bool m_autoSelect;
    bool m_sized;
    tq::NodeWidget* m_preview;
    QLabel* m_count;
    QLineEdit* m_filter;
    QPushButton* m_add;
    QPushButton* m_remove;
    QPushButton* m_edit;
    QPushButton* m_proxyButton;
    bool m_active;
    int m_parallelism;
    QStringList m_queue;
    QStringList m_activating;
    QStringList m_polled;
    QStringList m_loginOffered;
    QMap<QString, boost::shared_ptr<tq::INodeDevice>> m_devices;
};
