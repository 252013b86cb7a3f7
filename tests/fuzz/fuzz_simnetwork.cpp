// Fuzz target: the simulation file (tq::sim::SimNetworkFile), read from the
// input as the network reads the file named by ORVANE_SIM_NETWORK.
// What must hold for any input: no crash, no sanitizer finding, time and
// memory bounded by the file's limits; a refused file gives an error that
// names the file and no cameras; an accepted one gives at most the limit of
// cameras, each with an id of the file's form, and no error.

#include "FuzzSupport.h"

#include "sim/SimNetworkFile.h"

#include <QRegularExpression>

using tq::sim::SimCamera;
using tq::sim::SimNetworkFile;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    orvanefuzz::startApplication(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const QRegularExpression idForm(QStringLiteral("^[A-Za-z0-9._-]{1,64}$"));
    const QString fileName = QStringLiteral("fuzz.ini");
    QList<SimCamera> cameras;
    QString error;
    if (!SimNetworkFile::parse(orvanefuzz::bytes(data, size), fileName, &cameras, &error)) {
        if (!cameras.isEmpty() || !error.startsWith(fileName))
            orvanefuzz::fail("simnetwork", QStringLiteral("a refusal with cameras or without the file's name: ") + error);
        return 0;
    }
    if (!error.isEmpty() || cameras.size() > SimNetworkFile::kMaxCameras)
        orvanefuzz::fail("simnetwork", QStringLiteral("accepted with an error or too many cameras: ") + error);
    for (const SimCamera& camera : cameras) {
        if (!idForm.match(camera.id).hasMatch())
            orvanefuzz::fail("simnetwork", QStringLiteral("a camera id of the wrong form: ") + camera.id);
    }
    return 0;
}
