// Development tool: writes demonstration clips, so that the clip player can
// be tried without a camera.
//
//   orvane_makeclip file <clip.tvc> [options]
//   orvane_makeclip folder <folder> [options]
//
// A file is one clip; a folder gets one clip per part in subfolders named
// by date, as a camera's file server stores its recordings, with a pause
// between the parts. Each frame is a drawn picture: a moving bar and the
// frame's time. Nothing is written over: an existing clip file or a folder
// that is not empty is refused.

#include "tqcodec/ClipWriter.h"

#include <QBuffer>
#include <QCommandLineParser>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QRegularExpression>

#include <cstdio>

namespace {

// What one clip looks like. main fills it and checks the ranges before use; framesPerSecond must
// not be 0, because writeClip divides by it. writeFolder works on a copy and moves just the start
// time from part to part.
struct ClipPlan
{
    QString cameraName;
    QSize size;
    int seconds = 0;
    int framesPerSecond = 0;
    qint64 startMs = 0;
};

// Returns the exit status as well, so that main can report and leave in one statement.
int fail(const QString& message)
{
    std::fprintf(stderr, "orvane_makeclip: %s\n", qPrintable(message));
    return 1;
}

QByteArray drawFrame(const ClipPlan& plan, qint64 timeMs, int index, int count)
{
    QImage image(plan.size, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient sky(0, 0, 0, plan.size.height());
    sky.setColorAt(0, QColor(70, 110, 160));
    sky.setColorAt(1, QColor(30, 50, 70));
    painter.fillRect(image.rect(), sky);
    // A bar crossing the picture once per clip shows that frames move.
    const int barWidth = qMax(8, plan.size.width() / 12);
    // The last frame puts the bar against the right edge: at a width of 640 the bar is 53 wide and
    // x runs from 0 to 587. A clip of a single frame would divide by zero, so its bar stays at the
    // left.
    const int x = count > 1 ? (plan.size.width() - barWidth) * index / (count - 1) : 0;
    painter.fillRect(QRect(x, plan.size.height() / 3, barWidth, plan.size.height() / 3), QColor(230, 170, 40));
    // Top right: the player draws its caption top left and its controls
    // at the bottom.
    QFont font = painter.font();
    // Scales with the picture, 20 pixels at a height of 480, and stops at 9 so that small frames
    // stay readable.
    font.setPixelSize(qMax(9, plan.size.height() / 24));
    painter.setFont(font);
    painter.setPen(Qt::white);
    const QString stamp = QDateTime::fromMSecsSinceEpoch(timeMs, Qt::UTC).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz"));
    painter.drawText(image.rect().adjusted(8, 8, -8, -8), Qt::AlignRight | Qt::AlignTop,
                     plan.cameraName + QLatin1Char('\n') + stamp + QStringLiteral(" UTC"));
    // The painter has to let go of the image before the image is saved.
    painter.end();
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 85);
    return data;
}

bool writeClip(const QString& path, const ClipPlan& plan, QString* error)
{
    // Checked before the writer opens the path, so an existing clip is left as it is.
    if (QFileInfo::exists(path)) {
        *error = QStringLiteral("%1 exists already").arg(path);
        return false;
    }
    tq::ClipWriter writer;
    const int count = plan.seconds * plan.framesPerSecond;
    bool ok = writer.open(path, plan.cameraName, plan.size);
    for (int index = 0; ok && index < count; ++index) {
        // Each time is worked out from the start instead of adding a rounded step, so errors do
        // not pile up. At 30 frames per second the frames lie at 0, 33, 66 and so on, and frame 30
        // is at exactly 1000.
        const qint64 time = plan.startMs + qint64(index) * 1000 / plan.framesPerSecond;
        ok = writer.append(tq::ClipFrame{ tq::TqPEGTime(time, 0), drawFrame(plan, time, index, count) });
    }
    // commit is reached just when the clip was opened and every frame was appended; the message
    // for any of these failures comes from the writer.
    if (ok && writer.commit())
        return true;
    *error = writer.error().logText();
    return false;
}

bool writeFolder(const QString& path, const ClipPlan& plan, int parts, QString* error)
{
    QDir folder(path);
    if (folder.exists() && !folder.isEmpty()) {
        *error = QStringLiteral("%1 is not empty").arg(path);
        return false;
    }
    ClipPlan part = plan;
    for (int i = 0; i < parts; ++i) {
        // Day and name come from the part's own start, so a run that passes midnight goes on in
        // the next day's folder.
        const QDateTime start = QDateTime::fromMSecsSinceEpoch(part.startMs, Qt::UTC);
        const QString day = start.toString(QStringLiteral("yyyy-MM-dd"));
        // mkpath also makes the outer folder if it is missing, and succeeds when the day's folder
        // is there from an earlier part.
        if (!folder.mkpath(day)) {
            *error = QStringLiteral("%1 cannot be made").arg(folder.filePath(day));
            return false;
        }
        // Names cannot meet within a run: starts lie two clip lengths apart, which is at least 2
        // seconds. Clips of 10 seconds from 12:00:00 give 12-00-00, 12-00-20 and 12-00-40.
        const QString name = start.toString(QStringLiteral("hh-mm-ss")) + QStringLiteral(".tvc");
        // Stops at the first part that fails; the clips written before it stay in the folder.
        if (!writeClip(folder.filePath(day + QLatin1Char('/') + name), part, error))
            return false;
        // A pause of as long again as a part between two parts.
        part.startMs += qint64(plan.seconds) * 2000;
    }
    return true;
}

bool readSize(const QString& text, QSize* size)
{
    // At most five digits a side, so toInt cannot overflow. The anchors refuse text before or
    // after the size.
    const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("^(\\d{2,5})x(\\d{2,5})$")).match(text);
    if (!match.hasMatch())
        return false;
    *size = QSize(match.captured(1).toInt(), match.captured(2).toInt());
    // The size is already stored when this limit is checked, so a caller must not use it after a
    // false result.
    return size->width() <= 4096 && size->height() <= 4096;
}

} // namespace

int main(int argc, char** argv)
{
    // Drawing text on an image needs the fonts, which Qt offers with a QGuiApplication and not
    // with a plain core application.
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Writes demonstration clips (file) or clip folders (folder)."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("kind"), QStringLiteral("file or folder"));
    parser.addPositionalArgument(QStringLiteral("path"), QStringLiteral("the clip file or folder to write"));
    const QCommandLineOption name(QStringLiteral("name"), QStringLiteral("camera name"), QStringLiteral("name"),
                                  QStringLiteral("Demonstration"));
    const QCommandLineOption size(QStringLiteral("size"), QStringLiteral("frame size"), QStringLiteral("WxH"),
                                  QStringLiteral("640x480"));
    const QCommandLineOption seconds(QStringLiteral("seconds"), QStringLiteral("length of a clip (1 to 600)"),
                                     QStringLiteral("seconds"), QStringLiteral("10"));
    const QCommandLineOption fps(QStringLiteral("fps"), QStringLiteral("frames per second (1 to 30)"),
                                 QStringLiteral("fps"), QStringLiteral("10"));
    const QCommandLineOption parts(QStringLiteral("parts"), QStringLiteral("clips of a folder (1 to 50)"),
                                   QStringLiteral("parts"), QStringLiteral("3"));
    const QCommandLineOption start(QStringLiteral("start"), QStringLiteral("time of the first frame, ISO 8601 UTC"),
                                   QStringLiteral("time"));
    parser.addOptions({ name, size, seconds, fps, parts, start });
    // Prints the help or an error for an unknown option and ends the program itself, so the code
    // below sees parsed options.
    parser.process(app);

    const QStringList arguments = parser.positionalArguments();
    if (arguments.size() != 2 || (arguments.at(0) != QLatin1String("file") && arguments.at(0) != QLatin1String("folder")))
        return fail(QStringLiteral("give file or folder and a path (--help)"));
    ClipPlan plan;
    plan.cameraName = parser.value(name);
    // toInt gives 0 for text that is not a number, and the range check below refuses 0, so "abc"
    // is reported as out of range.
    plan.seconds = parser.value(seconds).toInt();
    plan.framesPerSecond = parser.value(fps).toInt();
    const int partCount = parser.value(parts).toInt();
    if (!readSize(parser.value(size), &plan.size))
        return fail(QStringLiteral("the size is WxH, 16 to 4096 each"));
    if (plan.seconds < 1 || plan.seconds > 600 || plan.framesPerSecond < 1 || plan.framesPerSecond > 30
        || partCount < 1 || partCount > 50)
        return fail(QStringLiteral("seconds, fps or parts out of range (--help)"));
    // An hour back, so that a single clip, 600 seconds at most, lies wholly in the past.
    QDateTime first = QDateTime::currentDateTimeUtc().addSecs(-3600);
    if (parser.isSet(start)) {
        first = QDateTime::fromString(parser.value(start), Qt::ISODate);
        if (!first.isValid())
            return fail(QStringLiteral("the start time is not ISO 8601"));
    }
    plan.startMs = first.toMSecsSinceEpoch();

    QString error;
    const bool written = arguments.at(0) == QLatin1String("file")
        ? writeClip(arguments.at(1), plan, &error)
        : writeFolder(arguments.at(1), plan, partCount, &error);
    // The error text is filled in on each failing path of the two writers, so fail has something
    // to print.
    return written ? 0 : fail(error);
}
