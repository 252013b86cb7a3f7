#pragma once

#include <QString>
#include <QtGlobal>

class QNetworkAccessManager;

namespace tq {

// The program's shared HTTP connection to the outside (update checks, web
// pages): one QNetworkAccessManager, with a disk cache in the user's cache
// folder. Cameras are not reached through it. GUI thread only.
class HTTPConnectionQt
{
public:
    // The shared manager, made at the first call (a child of the
    // application object; null without one or off the GUI thread). Unless
    // noCache, it gets a QNetworkDiskCache at the first such call: in
    // cacheDirectory(), below it in the folder cacheName when that is a
    // plain name (letters, digits, "_", "-"), with cacheSize bytes at most
    // (0 or less: 64000000); its folders are made the user's alone (0700,
    // tq::FileUtils::makeFolder). Later calls return the same manager and
    // leave an existing cache as it is.
    static QNetworkAccessManager* getNet(bool noCache, const QString& cacheName, qint64 cacheSize);
    // <user cache folder>/<organisation>/<application>/NetworkCache
    static QString cacheDirectory();

private:
    HTTPConnectionQt() = delete;
};

} // namespace tq
