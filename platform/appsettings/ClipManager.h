#pragma once

#include "NodeTypes.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QString>

class QMenu;
class QWidget;

namespace tq {

// The list of recently opened clips (tq::ENodeType 0 a clip folder, 1 a
// clip file), kept in the
// settings (group kGroupOrvane, array kArrayRecentClips), newest first, at
// most kMaxRecentClips. Every clip manager shows the same list in its menu
// and refreshes it whenever any of them adds a clip. A clip whose file or
// folder is gone stays in the list but its entry is disabled.
class ClipManager : public QObject
{
    Q_OBJECT
public:
    static constexpr int kMaxRecentClips = 10;

    ClipManager(QObject* parent, QWidget* widget, QMenu* menu);
    ~ClipManager() override;

    // Shows the recent clips in the menu; choosing one calls the receiver's
    // method with the clip's type and path. The method is given as Qt's
    // SLOT() text or as a plain signature, e.g.
    // "1openClip (tq::ENodeType, const QString&)"; it must take a node type
    // and a path. False (and logged) when the receiver has no such method;
    // the menu is filled all the same.
    bool setRecentClipMenu(QMenu* menu, QObject* receiver, const char* slot);
    QMenu* recentClipMenu() const;

    // Puts a clip at the top of the list (an entry of the same clip moves
    // there). Only absolute paths and the types 0 and 1 are taken; false
    // otherwise.
    bool addRecentClip(const QString& path, ENodeType type);

    // The stored list, newest first.
    static QList<QPair<QString, ENodeType>> recentClips();

private slots:
    void clipChosen();

private:
    void fillMenu();
    static void storeRecentClips(const QList<QPair<QString, ENodeType>>& clips);

    QPointer<QWidget> m_widget;
    QPointer<QMenu> m_menu;
    QPointer<QObject> m_receiver;
    int m_methodIndex;
};

} // namespace tq
