#pragma once

#include "basis/TqTypes.h"
#include "devicestore/NodeView.h"

#include <QStringList>
#include <QWizard>

class QLabel;
class QListWidget;

// The setup wizard that takes cameras into use. This first version has one
// page: it lists the cameras found so far (and those that arrive while it
// is open) and the user ticks the ones to use. On acceptance the chosen
// cameras without a login get the cameras' factory login and join the view
// "UsedNodes", and, on an initial set-up, the user level to use from now
// on is stored under kGroupApplication / kUserLevel.
class TqWizardWidget : public QWizard
{
    Q_OBJECT
public:
    // initialSetup: first run of the program; nodes: all cameras; usedNodes:
    // the cameras in use; maxNodes: how many may be added; currentNodes:
    // those already in use; preselected: cameras ticked at the start;
    // layoutName: the layout the cameras are meant for.
    TqWizardWidget(bool initialSetup, const tq::NodeViewPtr& nodes, const tq::NodeViewPtr& usedNodes, int maxNodes,
                   const QStringList& currentNodes, const QStringList& preselected, const QString& layoutName,
                   QWidget* parent = nullptr);
    ~TqWizardWidget() override;

    QString layoutName() const { return m_layoutName; }
    // The cameras the user chose.
    tq::NodeIDList selectedNodes() const;

    // Wizards alive at this moment.
    static int sWizardInstances;

public slots:
    void accept() override;

private slots:
    void addNode(const tq::NodeID& id);
    void removeNode(const tq::NodeID& id);
    void updateState();

private:
    void addRow(const tq::NodeID& id, bool checked);

    bool m_initialSetup;
    tq::NodeViewPtr m_nodes;
    tq::NodeViewPtr m_usedNodes;
    int m_maxNodes;
    QStringList m_currentNodes;
    QStringList m_preselected;
    QString m_layoutName;
    QListWidget* m_list;
    QLabel* m_hint;
};
