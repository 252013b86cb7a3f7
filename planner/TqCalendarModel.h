#pragma once

#include "TqTypes.h"
#include "deviceproperties/VideoMotionWindow.h"
#include "devicedriverkit/INodeConfigSession.h"
#include "planner/TqCalendarConfig.h"

#include <QAbstractItemModel>
#include <QHash>
#include <QList>
#include <QMap>
#include <QPair>
#include <QSet>

#include <boost/shared_ptr.hpp>

namespace tq {

class TimeTable;

// The weekly plan of one camera while the planner is open: one row (1..n)
// per time range, each with the camera settings valid within it. Every
// per-range setting lives in the row's configuration set and is read and
// changed through the configuration-set form of tq::SessionConfigurator.
// The model never commits the plan; only the text option of role 40 is
// written to the camera at once.
class TqCalendarModel : public QAbstractItemModel
{
    Q_OBJECT
public:
    typedef QMap<NodeID, boost::shared_ptr<INodeConfigSession>> SessionMap;

    enum Role
    {
        eRoleBackground = Qt::BackgroundRole,
        eRoleTimeType = 33,
        eRoleStart = 34,
        eRoleEnd = 35,
        eRoleItemType = 36,
        eRoleRecording = 37,
        eRoleVideoMotion = 38,
        eRoleVideoMotionWindows = 39,
        eRoleTextOption = 40,
        eRolePIR = 41,
        eRoleMicrophone = 42,
        eRoleInput = 43,
        eRoleTemperature = 44,
        eRoleIllumination = 45,
        eRoleIntercom = 46,
        eRoleSupportedIntercom = 47,
        eRolePlaySound = 48,
        eRoleSoundName = 49,
        eRoleSoundList = 50,
        eRoleCall = 51,
        eRoleCallEntry = 52,
        eRoleCallEntries = 53,
        eRoleEmail = 54,
        eRoleEmailAddress = 55,
        eRoleEmailAddresses = 56,
        eRoleWindowsAllowed = 57,
        eRoleEventTrigger = 58
    };

    // The parent mode of each family and the role that carries it.
    static const QList<QPair<EControlMode, int>>& controlModeRoleTable();
    // The roles of the families whose modes can start an event.
    static const QList<int>& eventRoles();

    TqCalendarModel(SessionMap* sessions, QObject* parent);
    ~TqCalendarModel() override;

    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& index) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    bool insertRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
    bool removeRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // A range read from the camera arrives in two halves of one name, its
    // time table and its configuration set; the row is added when both are
    // there. Sets of other owners are left out.
    virtual void addConfigSet(const ConfigSet& set);
    virtual void addTimeTable(const TimeTable& table);

    // Writes every row into the camera's session as the planner's time
    // tables and configuration sets (numbered from 0 in row order), in place
    // of the planner's earlier ones; tables and sets of other owners keep
    // their places. A session that lacks either list is left as it is.
    // Nothing is committed: the owner commits the sessions.
    void commitConfigForNodes(const boost::shared_ptr<INodeConfigSession>& session);
    // Where the planner's sets go among the camera's: before a running
    // manual alarm's sets (its fallback and the alarm itself), which must
    // stay last, since the camera and the live window take the last set
    // for the alarm; else at the end.
    static int planSetPosition(const ConfigSets& sets);
    // commitConfigForNodes for the session of each camera in turn.
    void commitNodes(const NodeIDList& nodeIds);
    // The rest of the week must be the planner's set 0, or the first range
    // written would be read back as it: a plan without it gains it first,
    // the whole week with the camera's present values.
    void ensureComplementRow();

    void switchNode(const NodeID& nodeId);
    void resetRows();
    NodeID currentNode() const;
    boost::shared_ptr<INodeConfigSession> configSession() const;
    bool controlModeSupported(EControlMode mode) const;
    int roleForControlMode(EControlMode mode) const;
    QList<EControlMode> modesOfRole(const QModelIndex& index, int role) const;
    QModelIndex complementIndex() const;
    bool isComplement(const QModelIndex& index) const;
    QList<EControlMode> startEvents(const QModelIndex& index, EControlMode mode, const bool* enabled = nullptr,
                                    bool* noStartEvents = nullptr) const;
    void updateEventMasks();
    QSet<QString> getIconList(const QModelIndex& index) const;
    // The stored call and e-mail lists are read afresh at every question
    // about a row, except while held: loading a camera's plan asks about
    // each of its ranges several times within one call, in which nothing
    // can change them, and reads them once.
    void holdStoredLists(bool hold);
    // The row's range and settings; null outside 1..n.
    const TqCalendarConfig* config(int row) const;

signals:
    void modelDataUpdated();
    void updatePhoneActions();
    void updateEmailActions();

public slots:
    bool addItem(const tq::TqCalendarConfig& config);
    bool removeItem(const QModelIndex& index);
    bool updateItem(const QModelIndex& index, const tq::TqCalendarConfig& config);

private:
    bool validRow(int row) const;
    void takePending(const QString& name, const TqCalendarConfig& copy);
    TqCalendarConfig currentValuesOfCamera() const;
    QVariant familyData(const QModelIndex& index, int role) const;
    bool setFamilyData(const QModelIndex& index, const QVariantList& values, int role);
    bool setRangeWindows(ConfigSet& set, int lens, const VideoMotionWindowList& windows);
    bool setCallData(ConfigSet& set, const QModelIndex& index, const QVariantList& values);
    QVariant textOption() const;
    bool setTextOption(const QString& text);
    bool windowsAllowed() const;
    bool eventTrigger(const QModelIndex& index) const;
    QColor background(const TqCalendarConfig& row, bool notComplement) const;
    QStringList storedList(const char* key) const;

    QList<TqCalendarConfig*> m_rows;
    QMap<QString, TqCalendarConfig> m_pending;
    SessionMap* m_sessions;
    NodeID m_currentNode;
    bool m_holdStoredLists = false;
    mutable QHash<QByteArray, QStringList> m_heldLists;
};

} // namespace tq

Q_DECLARE_METATYPE(tq::VideoMotionWindowList)
