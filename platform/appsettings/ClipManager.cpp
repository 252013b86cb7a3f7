/*
 * Keeps one list of recent clips in the settings and mirrors it in the menus of the living
 * managers. The settings hold the only lasting copy: adding a clip reads the list, changes it,
 * writes it back and then has each registered manager rebuild its menu. A menu entry carries its
 * clip's path and type as data, so a click needs no lookup in the list. The click checks the disk
 * again and then calls the receiver's method that setRecentClipMenu() has found. A menu given to
 * the constructor is filled at once, but its entries reach nobody until a receiver is set.
 */
#include "appsettings/ClipManager.h"

#include "appsettings/ApplSettings.h"
#include "LogQt.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QMetaMethod>

namespace tq {

namespace {

// Holds plain pointers: the constructor adds a manager and the destructor removes it, so no entry
// outlives its object. There is no lock, so managers belong on one thread.
QList<ClipManager*>& managers()
{
    static QList<ClipManager*> list;
    return list;
}

// The type comes as an int because the settings may hold a number that is neither clip type; it is
// checked here before it is cast to ENodeType.
bool validClip(const QString& path, int type)
{
    return !path.isEmpty() && QFileInfo(path).isAbsolute()
        && (type == eNodeTypeClipFolder || type == eNodeTypeClipFile);
}

bool clipExists(const QString& path, ENodeType type)
{
    const QFileInfo info(path);
    return type == eNodeTypeClipFile ? info.isFile() : info.isDir();
}

} // namespace

ClipManager::ClipManager(QObject* parent, QWidget* widget, QMenu* menu)
    : QObject(parent)
    , m_widget(widget)
    , m_menu(menu)
    , m_methodIndex(-1)
{
    managers().append(this);
    if (m_menu)
        fillMenu();
}

ClipManager::~ClipManager()
{
    managers().removeAll(this);
}

QList<QPair<QString, ENodeType>> ClipManager::recentClips()
{
    QList<QPair<QString, ENodeType>> clips;
    ApplSettings settings;
    settings.beginGroup(kGroupOrvane);
    const int count = settings.beginReadArray(kArrayRecentClips, kMaxRecentClips);
    for (int i = 0; i < count; ++i) {
        settings.setArrayIndex(i);
        const QString path = settings.value(kClipPath).toString();
        // A type that is missing or not a number converts to 0, which is a real clip type, so only
        // this flag tells the two apart. Entries that fail are skipped, and the result can be
        // shorter than the stored array.
        bool ok = false;
        const int type = settings.value(kClipType).toInt(&ok);
        if (ok && validClip(path, type))
            clips.append(qMakePair(path, ENodeType(type)));
    }
    settings.endArray();
    settings.endGroup();
    return clips;
}

void ClipManager::storeRecentClips(const QList<QPair<QString, ENodeType>>& clips)
{
    ApplSettings settings;
    settings.beginGroup(kGroupOrvane);
    // Without this, a list shorter than the stored one would leave the old entries beyond its end
    // in the settings.
    settings.remove(kArrayRecentClips);
    settings.beginWriteArray(kArrayRecentClips, clips.size());
    for (int i = 0; i < clips.size(); ++i) {
        settings.setArrayIndex(i);
        settings.setValue(kClipPath, clips.at(i).first);
        settings.setValue(kClipType, int(clips.at(i).second));
    }
    settings.endArray();
    settings.endGroup();
}

bool ClipManager::addRecentClip(const QString& path, ENodeType type)
{
    if (!validClip(path, type)) {
        TQ_LOG(2) << L"ClipManager::addRecentClip - refused clip '" << path << L"' of type " << type;
        return false;
    }
    // Cleaning makes "/clips//a" and "/clips/a" the same entry. The type counts in the comparison
    // too, so one path may stand in the list once as a folder and once as a file.
    const QString clean = QDir::cleanPath(path);
    QList<QPair<QString, ENodeType>> clips = recentClips();
    clips.removeAll(qMakePair(clean, type));
    clips.prepend(qMakePair(clean, type));
    while (clips.size() > kMaxRecentClips)
        clips.removeLast();
    storeRecentClips(clips);
    for (ClipManager* manager : managers())
        manager->fillMenu();
    return true;
}

bool ClipManager::setRecentClipMenu(QMenu* menu, QObject* receiver, const char* slot)
{
    m_menu = menu;
    m_receiver = receiver;
    m_methodIndex = -1;
    QByteArray signature(slot ? slot : "");
    // Drop the code that SLOT() and SIGNAL() put in front.
    if (!signature.isEmpty() && (signature.at(0) == '0' || signature.at(0) == '1' || signature.at(0) == '2'))
        signature.remove(0, 1);
    // The lookup below needs Qt's normalized form: "openClip (tq::ENodeType, const QString&)"
    // becomes "openClip(tq::ENodeType,QString)".
    signature = QMetaObject::normalizedSignature(signature.constData());
    if (receiver) {
        const int index = receiver->metaObject()->indexOfMethod(signature.constData());
        const QMetaMethod method = index >= 0 ? receiver->metaObject()->method(index) : QMetaMethod();
        if (method.isValid() && method.parameterCount() == 2 && method.parameterType(1) == QMetaType::QString)
            m_methodIndex = index;
    }
    fillMenu();
    if (m_methodIndex < 0) {
        TQ_LOG(2) << L"ClipManager::setRecentClipMenu - the receiver has no method "
                  << QString::fromLatin1(signature);
        return false;
    }
    return true;
}

QMenu* ClipManager::recentClipMenu() const
{
    return m_menu;
}

void ClipManager::fillMenu()
{
    // The guarded pointer turns null when the menu is destroyed, so a manager may outlive its
    // menu.
    if (!m_menu)
        return;
    // The entries are children of the menu, so clearing it also deletes them.
    m_menu->clear();
    const QList<QPair<QString, ENodeType>> clips = recentClips();
    if (clips.isEmpty()) {
        QAction* none = m_menu->addAction(QCoreApplication::translate("ClipManager", "No Recent Clips"));
        none->setEnabled(false);
        return;
    }
    for (int i = 0; i < clips.size(); ++i) {
        const QString& path = clips.at(i).first;
        const ENodeType type = clips.at(i).second;
        // The name is empty for a root folder such as "/"; the whole path is shown then.
        QString name = QFileInfo(path).fileName();
        if (name.isEmpty())
            name = QDir::toNativeSeparators(path);
        // The first nine entries get their digit as a keyboard mnemonic, the tenth gets none. The
        // number is filled in before the name, so a "%1" within a name stays as it is.
        QString text = i < 9 ? QStringLiteral("&%1 %2").arg(i + 1).arg(name) : name;
        QAction* entry = new QAction(text, m_menu);
        entry->setData(QVariantList{ path, int(type) });
        entry->setStatusTip(QDir::toNativeSeparators(path));
        entry->setToolTip(QDir::toNativeSeparators(path));
        // This is the state at filling time; the file may vanish later, so clipChosen() looks
        // again.
        entry->setEnabled(clipExists(path, type));
        connect(entry, &QAction::triggered, this, &ClipManager::clipChosen);
        m_menu->addAction(entry);
    }
}

void ClipManager::clipChosen()
{
    QAction* entry = qobject_cast<QAction*>(sender());
    if (!entry)
        return;
    const QVariantList data = entry->data().toList();
    if (data.size() != 2)
        return;
    // Path and type are copied out of the entry because fillMenu() below deletes it.
    const QString path = data.at(0).toString();
    ENodeType type = ENodeType(data.at(1).toInt());
    if (!clipExists(path, type)) {
        TQ_LOG(2) << L"ClipManager::clipChosen - the clip is gone: " << path;
        fillMenu();
        return;
    }
    if (!m_receiver || m_methodIndex < 0) {
        TQ_LOG(2) << L"ClipManager::clipChosen - nobody opens clips";
        return;
    }
    // The type name is taken from the method itself, so it agrees with the declaration whether
    // that spells the namespace or not. The arguments point to local variables, which is enough
    // because a direct call returns before they go.
    const QMetaMethod method = m_receiver->metaObject()->method(m_methodIndex);
    const QByteArray typeName = method.parameterTypes().value(0);
    method.invoke(m_receiver, Qt::DirectConnection, QGenericArgument(typeName.constData(), &type),
                  Q_ARG(QString, path));
}

} // namespace tq
