#pragma once

#include "appblocks/NodeHelper.h"
#include "basis/TqTypes.h"

#include <QDialog>
#include <QString>
#include <QStringList>

class QTabWidget;

// The camera and door-station options dialog. So far a placeholder of the
// full dialog: one tab per logical page (OptionsPage), each listing read
// only the camera's properties of the property set the page stands for
// (texts are not shown: they may hold passwords); OK commits the sets of
// the change flags preset with setDirty, Cancel commits nothing. Its
// destructor stores its geometry and the page shown.
//
// Its static builder of the option-template part of a configuration patch
// is used by the setup wizard as well.
class TqOptionsDialog : public QDialog
{
    Q_OBJECT
public:
    // The logical pages; kRemovedPage for a page the dialog does not have.
    enum OptionsPage {
        AudioPage = 0,
        LEDsPage = 1,
        ConnectionPage = 2,
        TimePage = 3,
        VoipPage = 4,
        MailPage = 5,
        RecordingPage = 6,
        DoorBellPage = 7,
        EquipmentPage = 8,
        AnalyticsPage = 9,
        kRemovedPage = -1
    };
    static constexpr int kPageCount = 10;

    // doorStation: the door-station options; nodes: the cameras the
    // dialog may switch to (may be null); the session maps are the window's
    // (tq::NodeHelper).
    TqOptionsDialog(bool doorStation, const tq::NodeID& node, QStringList* nodes,
                    tq::NodeHelper::ConfigSessionMap& configSessions,
                    tq::NodeHelper::RecordingDiskSessionMap& recordingSessions,
                    tq::NodeHelper::ConciergeSessionMap& conciergeSessions,
                    tq::NodeHelper::SoundListSessionMap& soundListSessions,
                    tq::NodeHelper::FormattingSessionMap& formattingSessions, QWidget* parent = nullptr,
                    Qt::WindowFlags flags = Qt::WindowFlags());
    ~TqOptionsDialog() override;

    // The tab of a logical page; -1 for a page the dialog does not have.
    int tabIndex(int page) const;
    QTabWidget* tabs() const;
    // ORs OptionsDirtyFlag bits into the change flags: OK writes those
    // blocks even when nothing was changed.
    void setDirty(int flags);
    unsigned dirtyFlags() const;
    // The property set a logical page stands for.
    static tq::EPropertySet pageSet(int page);
    static QString pageName(int page);

    // The option-template part of the camera's patch, the blocks chosen by
    // the OptionsDirtyFlag bits (TemplatePatch). Empty when nothing is
    // chosen or when a value of the template cannot go into a patch; the
    // refused field is then in *refusedField. Report-profile removal
    // entries are taken out of the template once a patch carried them.
    static QString getTemplatePatch(const tq::NodeID& node, unsigned flags, QString* refusedField = nullptr);

public slots:
    void accept() override;

signals:
    void reloadNode(const tq::NodeID& node);
    void nodeRebooted(const tq::NodeID node, bool ok);
    void conciergeCommitted(const tq::NodeID node, bool ok);
    void nodeFormatting(const tq::NodeID node);

private:
    void fillPage(int page);
    void readGeometry();
    void writeGeometry();

    tq::NodeID m_node;
    tq::NodeHelper::ConfigSessionMap& m_configSessions;
    QTabWidget* m_tabs;
    int m_tabOfPage[kPageCount];
    unsigned m_dirty = 0;
};
