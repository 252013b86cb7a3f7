// Writes the seeds of the fuzz targets that the program's own writers
// make, into <folder>/<target>/: sealed secrets and a password hash,
// notification lines and a connection's stream of them, a device store
// saved by the store, the door stations' records as the simulated cameras
// hold them, configuration patches from the patch builders, and window
// geometries as a window stores them, video frames as the simulated
// cameras' encoder codes them (and a grey one as another encoder would), and
// the simulated cameras' state file as they write it, and the event store's
// file. Committed seeds (tests/fuzz/seeds)
// hold what no writer makes: damaged and hand-written files.

#include "FuzzSupport.h"
#include "support/SimFixture.h"

#include "cameramanagers/ConfigurationManager.h"
#include "basis/SecretStore.h"
#include "commontools/Settings.h"
#include "deviceproperties/BellConfigurationText.h"
#include "deviceproperties/DoorStationProperties.h"
#include "deviceproperties/NotificationMessage.h"
#include "deviceproperties/Properties.h"
#include "deviceproperties/PropertyTypes.h"
#include "devicestore/NodeDB.h"
#include "doorstation/TqAddresseesUserWidget.h"
#include "doorstation/TqAddresseesWidget.h"
#include "eventstore/EventCacheFile.h"
#include "sim/SimCameraConfig.h"
#include "sim/SimCameraState.h"
#include "sim/SimDoorStation.h"
#include "sim/SimNetwork.h"
#include "tqcodec/TqPEGEncoder.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QMainWindow>
#include <QMimeData>
#include <QPainter>

#include <cstdio>
#include <memory>

namespace {

// Set in main() before the first seed is made; write() and deviceStore() build their paths from
// it.
QDir s_root;

// Makes the target's folder when it is missing and replaces a seed of the same name, so the
// program can be run again over an existing corpus. A short write counts as a failure, like a file
// that does not open.
void write(const char* target, const QString& name, const QByteArray& content)
{
    const QString folder = s_root.filePath(QString::fromLatin1(target));
    QDir().mkpath(folder);
    QFile file(QDir(folder).filePath(name));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(content) != content.size())
        orvanefuzz::fail("seeds", QStringLiteral("cannot write ") + file.fileName());
}

// Seals with the key in force at the time of the call, which is why main() installs the fixed key
// before any seed is made.
QString sealed(const QString& clear)
{
    QString stored;
    if (!tq::SecretStore::protect(clear, &stored))
        orvanefuzz::fail("seeds", QStringLiteral("cannot seal a secret"));
    return stored;
}

void secrets()
{
    write("sealedsecret", QStringLiteral("sealed"), sealed(QStringLiteral("camera pass 1")).toUtf8());
    write("sealedsecret", QStringLiteral("sealed-empty"), sealed(QString()).toUtf8());
    // Holds characters of two and three bytes in UTF-8, so the clear text's length in characters
    // differs from its length in bytes.
    write("sealedsecret", QStringLiteral("sealed-umlaut"), sealed(QString::fromUtf8("T\xC3\xBCr-\xE2\x82\xAC")).toUtf8());
    // Not sealed at all: only base64 over plain text, to take the reader down its path for values
    // without a seal.
    write("sealedsecret", QStringLiteral("plain-base64"), QByteArray("older pass").toBase64());
    write("sealedsecret", QStringLiteral("hash"), tq::SecretStore::hashPassword(QStringLiteral("logon")).toUtf8());
}

void notifications()
{
    using tq::NotificationMessage;
    // The alarm and the ring share this token and the camera's name, so they can stand in one
    // stream as lines of the same sender. The cancel line has another name and a token from
    // newToken(), which makes it the stranger in "then-stranger".
    const QByteArray token("0123456789abcdef0123456789abcdef");
    const NotificationMessage alarm(NotificationMessage::eAlarm, QStringLiteral("cam-fuzz"), token, 1767225600000ULL);
    const NotificationMessage ring(NotificationMessage::eRing, QStringLiteral("cam-fuzz"), token, 1);
    const NotificationMessage cancel(NotificationMessage::eRingCancel, QStringLiteral("door_2.b-3"), NotificationMessage::newToken(), 0);
    write("notificationline", QStringLiteral("alarm"), alarm.toLine());
    write("notificationline", QStringLiteral("ring"), ring.toLine());
    write("notificationline", QStringLiteral("ringcancel"), cancel.toLine());
    QByteArray crlf = alarm.toLine();
    // Goes in before the line's last byte, so the line feed stays at the end and the line closes
    // with both characters.
    crlf.insert(crlf.size() - 1, '\r');
    write("notificationline", QStringLiteral("alarm-crlf"), crlf);

    write("listenerstream", QStringLiteral("three"), alarm.toLine() + ring.toLine() + alarm.toLine());
    write("listenerstream", QStringLiteral("then-stranger"), alarm.toLine() + cancel.toLine());
    // The second line stops after 20 bytes and has no line end, as when a connection closes in the
    // middle of a line.
    write("listenerstream", QStringLiteral("unfinished"), alarm.toLine() + ring.toLine().left(20));
    // Eight bytes more than the longest line allowed, before its line end. The valid alarm in
    // front makes sure that the reader is already under way when it meets the long line.
    write("listenerstream", QStringLiteral("long-line"), alarm.toLine() + QByteArray(NotificationMessage::kMaxLineBytes + 8, 'x') + '\n');
}

// Fills the program's own store with two simulated cameras, one further device and an environment,
// and lets the store write the file. The devices' data comes from the simulation, so main() must
// have reset it first.
void deviceStore()
{
    tq::NodeDB* db = tq::NodeDB::getDB();
    tq::sim::SimNetwork* network = tq::sim::SimNetwork::instance();
    for (const char* id : { orvanetest::demo::kGarden, orvanetest::demo::kEntrance }) {
        const tq::sim::SimCameraPtr camera = network->camera(QString::fromLatin1(id));
        db->addDevice(camera->address, camera->port, false, camera->name, camera->user, camera->password);
    }
    db->addDevice(QStringLiteral("192.0.2.77"), 8080, true, QStringLiteral("Gone"), QStringLiteral("admin"), QString());
    db->addEnvironment(QStringLiteral("Office"));
    const QString path = s_root.filePath(QStringLiteral("store.ndb"));
    {
        // Lives in a block of its own, so that the settings object is gone, and has written what
        // it still held, before the file is read below.
        tq::Settings file(path, QSettings::IniFormat);
        db->save(&file, true);
    }
    QFile saved(path);
    if (!saved.open(QIODevice::ReadOnly))
        orvanefuzz::fail("seeds", QStringLiteral("the store was not saved"));
    write("devicestore", QStringLiteral("store.ndb"), saved.readAll());
    // The file in the root was only a step on the way; the seed itself is the copy in the
    // devicestore folder.
    saved.remove();
}

// Each seed starts with one byte that tells the kind of record, followed by the record's text: 0
// for the concierge data, 1 to 5 for the properties listed below.
void doorStations()
{
    using tq::DoorStationProperties;
    const QString entrance = QString::fromLatin1(orvanetest::demo::kEntrance);
    const QJsonObject concierge = tq::sim::SimDoorStation::of(entrance)->conciergeData();
    write("doorstationrecords", QStringLiteral("concierge"), QByteArray(1, '\0') + QJsonDocument(concierge).toJson());
    // The index is the kind byte, so the order here is part of the seeds' form. Entry 0 is only a
    // placeholder, as kind 0 is the concierge record written above; the loop starts at 1.
    const quint32 properties[] = { 0, DoorStationProperties::kBellRules, DoorStationProperties::kVoipProfiles,
                                   DoorStationProperties::kEmailProfiles, DoorStationProperties::kMessageTexts,
                                   DoorStationProperties::kBellWirings };
    for (const char* id : { orvanetest::demo::kEntrance, orvanetest::demo::kSideDoor }) {
        const tq::PropertyMap& store = tq::sim::SimCameraConfig::of(QString::fromLatin1(id))->properties();
        for (int kind = 1; kind < 6; ++kind) {
            // Gives null when the camera lacks the property or holds it as another type. Such a
            // kind, or one with an empty text, gets no seed, so the number of files depends on
            // what the simulated stations hold.
            const auto* text = dynamic_cast<const tq::StringProperty*>(store.property(properties[kind]));
            // The bell rules of a station, for example, are kind 1: the file is named by the
            // station's id and "-1", and its first byte is 1.
            if (text && !text->value().isEmpty())
                write("doorstationrecords", QStringLiteral("%1-%2").arg(QLatin1String(id)).arg(kind),
                      QByteArray(1, char(kind)) + text->value().toUtf8());
        }
    }
}

// Each seed is the text a patch builder returns, in UTF-8. The last two are built from the
// simulated entrance station's properties, so they follow the simulation's data.
void patches()
{
    using tq::ConfigurationManager;
    const QString entrance = QString::fromLatin1(orvanetest::demo::kEntrance);
    write("camerapatch", QStringLiteral("access"),
          ConfigurationManager::getAccessConfiguration(QStringLiteral("operator"), QStringLiteral("pass 1"),
                                                       QStringLiteral("admins"), QStringLiteral("admin"), true).toUtf8());
    // The same builder with every name and password empty and the flag off, so that the patch's
    // other form is in the corpus too.
    write("camerapatch", QStringLiteral("factory"),
          ConfigurationManager::getAccessConfiguration(QString(), QString(), QString(), QString(), false).toUtf8());
    write("camerapatch", QStringLiteral("base"),
          ConfigurationManager::getPatchConfiguration(entrance, QStringLiteral("Orvane"), QStringLiteral("de")).toUtf8());
    const tq::PropertyMap& store = tq::sim::SimCameraConfig::of(entrance)->properties();
    write("camerapatch", QStringLiteral("bells"),
          tq::BellConfigurationText::configurationLines(tq::DoorStationProperties::bellConfig(store)).toUtf8());
    // Only the first owner's rules become a seed; a station without rules gives none.
    const auto owners = tq::DoorStationProperties::allRules(store, nullptr);
    if (!owners.isEmpty())
        write("camerapatch", QStringLiteral("rules"), tq::BellConfigurationText::rulesLines(owners.first()).toUtf8());
}

// Stores one window in three states. The zero byte in front is the form byte of the window
// geometry target: an even value sends the rest to the settings form, an odd one would have it
// parsed as a layouts file entry.
void geometries()
{
    QMainWindow window;
    window.setGeometry(40, 30, 640, 480);
    write("windowgeometry", QStringLiteral("normal"), QByteArray(1, '\0') + window.saveGeometry());
    // The window keeps its earlier place and size as its normal geometry, so this seed and the
    // next hold a state together with the geometry to go back to.
    window.showMaximized();
    write("windowgeometry", QStringLiteral("maximized"), QByteArray(1, '\0') + window.saveGeometry());
    window.showFullScreen();
    write("windowgeometry", QStringLiteral("full-screen"), QByteArray(1, '\0') + window.saveGeometry());
}

void videoFrames()
{
    // Small pictures, so that mutations reach every part of the data.
    QImage picture(QSize(48, 32), QImage::Format_RGB32);
    picture.fill(QColor(70, 60, 120));
    QPainter painter(&picture);
    painter.fillRect(QRect(8, 6, 14, 12), QColor(100, 170, 140));
    painter.fillRect(QRect(0, 24, 48, 2), Qt::white);
    // Ends the painting before the picture is encoded and copied, so that no painter is still
    // active on the image.
    painter.end();
    tq::TqPEGEncoder encoder;
    write("videoframe", QStringLiteral("colour"), encoder.encode(picture, 85));
    // 17 by 9 is one pixel more than whole 8-pixel blocks in both directions, so the right and
    // bottom blocks are only partly covered by the picture.
    write("videoframe", QStringLiteral("colour-low"), encoder.encode(picture.copy(0, 0, 17, 9), 40));
    QByteArray grey;
    QBuffer buffer(&grey);
    buffer.open(QIODevice::WriteOnly);
    // Written by Qt's JPEG writer instead of the program's encoder, from an image with a single
    // channel, so the frame's header differs from the two above.
    picture.convertToFormat(QImage::Format_Grayscale8).save(&buffer, "JPEG", 80);
    write("videoframe", QStringLiteral("grey"), grey);
}

// The simulated cameras' state file as they write it, after changes that
// reach each form of it: a login and mail, SIP and file-server passwords
// (sealed), a week plan with a configuration set, drawn windows and a
// counting line, the permanent memory, a backup and an audio message.
void cameraState()
{
    using namespace tq;
    // Comes before any change to the camera, as the changes below are what the state file has to
    // hold.
    tq::sim::SimCameraState::start();
    const QString garden = QString::fromLatin1(orvanetest::demo::kGarden);
    const tq::sim::SimCameraConfigPtr config = tq::sim::SimCameraConfig::of(garden);
    QString problem;
    // One setting a line. The SIP account's value is itself a list of name=value parts split by
    // colons, with its password as the last part.
    config->applyPatch(QStringLiteral("access/USER=keeper\naccess/PASSWORD=kept pw\nmail/pass=mail pw\n"
                                      "audionotify/VOIPREGPWD=reg pw\nfileserver/WIN_PASSWORD=share pw\n"
                                      "audionotify/1/VOIPSIPACCOUNT=1:userid=anna:domain=sip.example.org:"
                                      "server=sip.example.org:authid=4711:authpwd=sip pw\n"),
                       nullptr, &problem);
    TimeTable week(QStringLiteral("Week"));
    week.activate();
    week.addEntry(TimeTableRange(QStringLiteral("Day"), true, { Qt::Monday, Qt::Friday },
                                 qMakePair(QTime(8, 0), QTime(17, 30))));
    ConfigSet night(QStringLiteral("Night"));
    // Refers to the week plan by its name, so the text must match the name given to the plan
    // above.
    night.setTimeTable(QStringLiteral("Week"));
    night.setExpiry(1767225600);
    night.propertyMap().set(std::make_unique<LongProperty>(0x2007000, 42));
    PropertyMap& properties = config->properties();
    properties.set(std::make_unique<TimeTableProperty>(0x11004000, TimeTables{ week }));
    ConfigSets sets;
    sets.append(night);
    // Changed in place, unlike the properties around it, which are replaced whole. When the camera
    // has no such property the cast gives null and the sets are left out.
    if (auto* kept = dynamic_cast<ConfigSetsProperty*>(properties.property(0x13005000)))
        kept->value() = sets;
    VideoMotionWindow motion;
    motion.setPolygon(QPolygon({ QPoint(0, 300), QPoint(2047, 300), QPoint(2047, 500) }));
    properties.set(std::make_unique<VideoMotionWindowListProperty>(0xe002001, VideoMotionWindowList{ motion }));
    properties.set(std::make_unique<VideoMotionAnalysisLineListProperty>(
        0xf014000, VideoMotionAnalysisLineList{ VideoMotionAnalysisLine(1, 100, 200, 300, 400, 3, 2, 0, 1, "Gate",
                                                                        "In", "Out") }));
    // The order of these three calls decides the file's content: the permanent memory is taken
    // first, then both backups, all before the plan changes below.
    config->storePermanently();
    config->captureBackup(1, QStringLiteral("before"));
    config->captureBackup(1, QStringLiteral("again"));
    // The plan changed after the backups: the second backup is written as
    // changes to the first ("base"), the permanent memory to the second.
    week.addEntry(TimeTableRange(QStringLiteral("Evening"), false, { Qt::Saturday },
                                 qMakePair(QTime(18, 0), QTime(22, 15))));
    // The property holds its own copy of the plan, so the entry added to the local one reaches the
    // camera only when the property is set again.
    config->properties().set(std::make_unique<TimeTableProperty>(0x11004000, TimeTables{ week }));
    config->storeMediaFile(QStringLiteral("hello.al"), QByteArray("\x01\x02\x03", 3));
    tq::sim::SimCameraState::changed();
    // The file must be on disk before it is opened below; discard() follows only once its bytes
    // are in the corpus.
    tq::sim::SimCameraState::flush();
    QFile file(tq::sim::SimCameraState::filePath(QStringLiteral("demo")));
    if (!file.open(QIODevice::ReadOnly))
        orvanefuzz::fail("seeds", QStringLiteral("the cameras' state was not written"));
    write("simstate", QStringLiteral("demo.json"), file.readAll());
    tq::sim::SimCameraState::discard();
}

// The users list's own drags: one user, and two with a flag and a note.
void addresseeDrags()
{
    tq::TqAddresseesUserWidget users;
    users.addTopLevelItem(new tq::TqAddresseesWidget::TqUserItem(7, QStringLiteral("Anna"), QStringLiteral("12"),
                                                                 QString(), false));
    users.addTopLevelItem(new tq::TqAddresseesWidget::TqUserItem(
        8, QStringLiteral("Ben M\u00fcller"), QStringLiteral("+49 30 1234"), QStringLiteral("night"), true));
    QAbstractItemModel* model = users.model();
    // mimeData() hands its object over to the caller, hence the unique_ptr. One index per user is
    // enough: the model's rows are the users, and column 0 stands for the row.
    const std::unique_ptr<QMimeData> one(model->mimeData({ model->index(0, 0) }));
    const std::unique_ptr<QMimeData> two(model->mimeData({ model->index(0, 0), model->index(1, 0) }));
    const QString type = QLatin1String(tq::TqAddresseesWidget::kMimeType);
    write("addresseesdrop", QStringLiteral("one-user"), one->data(type));
    write("addresseesdrop", QStringLiteral("two-users"), two->data(type));
}

} // namespace

// The event store's file as the store writes it: events of both kinds, in
// and out of time order, a mailbox marked seen, and one cut off in its
// last record as a program killed while storing leaves it.
void eventCache()
{
    QList<tq::EventDB::Alarm> alarms;
    // A fixed time in UTC, so the records are the same on every run and in every time zone.
    const QDateTime start(QDate(2024, 5, 1), QTime(8, 0), Qt::UTC);
    for (int i = 0; i < 4; ++i) {
        tq::EventDB::Alarm alarm;
        alarm.nodeID = i % 2 ? QStringLiteral("cam-garden") : QString::fromUtf8("T\xC3\xBCr-1");
        // The first three events are at 8:00, 8:01 and 8:02, and the fourth at 7:59, so the last
        // one stored is the earliest.
        alarm.time = start.addSecs(i == 3 ? -60 : i * 60);
        alarm.type = i % 2 ? 0 : 1;
        alarm.trigger = i % 2 ? QStringLiteral("motion") : QStringLiteral("bell");
        // Even events are bell events with mailbox 2 and bell 1; odd ones are motion events with
        // neither. The seen record below names the first event's device and this same mailbox, so
        // it matches events in the file.
        alarm.mailboxID = i % 2 ? 0 : 2;
        alarm.bell = i % 2 ? 0 : 1;
        alarms << alarm;
    }
    QByteArray file = tq::EventCacheFile::header();
    for (const tq::EventDB::Alarm& alarm : alarms)
        file += tq::EventCacheFile::eventRecord(alarm);
    file += tq::EventCacheFile::seenRecord(alarms.first().nodeID, 2);
    write("eventcache", QStringLiteral("events"), file);
    // Drops the last seven bytes, which belong to the seen record added last, so the four event
    // records before it stay whole.
    write("eventcache", QStringLiteral("cut-short"), file.left(file.size() - 7));
    // Made from the events alone in one call, without the seen record, as a counterpart to the
    // file put together record by record above.
    write("eventcache", QStringLiteral("whole"), tq::EventCacheFile::wholeFile(alarms));
}

// Returns 2 for a wrong call and 1 when the seed folder cannot be made; failures while writing
// seeds go through orvanefuzz::fail().
int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <seed folder>\n", argv[0]);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    // The application must exist before geometries() and addresseeDrags() create widgets. The key
    // and the fresh simulation follow before the first seed, since sealed values and camera data
    // go into several of them.
    orvanefuzz::startApplication(true);
    orvanefuzz::installFixedSecretKey();
    orvanetest::resetSimulation();
    s_root = QDir(folder);
    if (!QDir().mkpath(folder))
        return 1;
    secrets();
    notifications();
    deviceStore();
    doorStations();
    patches();
    geometries();
    videoFrames();
    cameraState();
    addresseeDrags();
    eventCache();
    return 0;
}
