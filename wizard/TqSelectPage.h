#pragma once

#include "devicestore/NodeView.h"
#include "wizard/TqWizardPage.h"

#include <QStringList>

class QLabel;
class QListWidget;

// Page 1: the cameras to take into use. It lists the cameras found so far
// and those that arrive while it is shown (not those already in use),
// ticks the newly found ones, and lets the user go on only while no more
// cameras than the limit are ticked. Leaving it fills selectedNodes; a
// chosen camera without a login gets the cameras' factory login.
class TqSelectPage : public TqWizardPage
{
    Q_OBJECT
public:
    TqSelectPage(TqWizardData* data, const tq::NodeViewPtr& nodes, int maxNodes, const QStringList& currentNodes,
                 const QStringList& newNodes, QWidget* parent = nullptr);
    ~TqSelectPage() override;

    bool isComplete() const override;
    bool validatePage() override;

    // The ticked cameras, in list order.
    tq::NodeIDList checkedNodes() const;

private slots:
    void addNode(const tq::NodeID& id);
    void removeNode(const tq::NodeID& id);
    void updateState();

private:
    void addRow(const tq::NodeID& id, bool checked);

    tq::NodeViewPtr m_nodes;
    int m_maxNodes;
    QStringList m_currentNodes;
    QStringList m_newNodes;
    QListWidget* m_list;
    QLabel* m_hint;
};
