#pragma once

#include "TqTypes.h"
#include "wizard/TqIntegrationMode.h"

#include <QStringList>
#include <QWidget>

class QLabel;
class QRadioButton;

// The choice of how far the wizard takes the selected cameras over: five
// radio buttons with their explanations, preselected by who configured the
// cameras last, and a note on that choice (never shown here: the wizard's
// help for the page shows it).
class TqResetWidget : public QWidget
{
    Q_OBJECT
public:
    explicit TqResetWidget(QWidget* parent = nullptr);
    ~TqResetWidget() override;

    // The checked mode; KeepAutoConfiguration when none of the others is.
    TqIntegrationMode resetMode() const;
    // Offers and preselects the modes that suit the cameras.
    void setNodes(const tq::NodeIDList& nodes);
    QString noteText() const;

signals:
    void resetModeChanged();

private:
    enum EButton { eComplete, eNewOnly, eLimited, eKeepAuto, eQuickStart, eButtonCount };

    void showButton(int button, bool shown);

    tq::NodeIDList m_nodes;
    QLabel* m_note;
    QRadioButton* m_buttons[eButtonCount];
    QLabel* m_explanations[eButtonCount];
};
