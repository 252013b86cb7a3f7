#pragma once

#include "TqTypes.h"
#include "devicestore/NodeView.h"

#include <QDialog>

class QListWidget;

// The camera configuration centre: the cameras in use, of which the user
// picks those to configure. A window of its own (not modal); finished()
// tells the owner when it is closed.
//
// Object names: "nodeList" (one row per camera, the id in Qt::UserRole),
// "closeButton".
class TqConfigDialog : public QDialog
{
    Q_OBJECT
public:
    TqConfigDialog(const tq::NodeViewPtr& usedNodes, QWidget* parent = nullptr);
    ~TqConfigDialog() override;

    // Selects these cameras; with add the current selection is kept.
    void selectNodes(const tq::NodeIDList& ids, bool add);
    tq::NodeIDList selectedNodes() const;

private slots:
    void refresh();

private:
    tq::NodeViewPtr m_usedNodes;
    QListWidget* m_list;
};
