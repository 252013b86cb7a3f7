// Fuzz target: a stored secret as the secret store opens it
// (tq::SecretStore): the sealed form, the older plain form, and a stored
// password hash checked at logon. The user's key is a fixed one, so that
// the sealed seeds open and their mutations reach the check of the seal.
// What must hold for any input: no crash, no sanitizer finding; a hash that
// asks for more than the program's own cost is refused before the check
// runs (bounded time and memory); whatever was opened, sealed again, opens
// to the same text; and the input taken as a clear secret, sealed, opens to
// the same text.

#include "FuzzSupport.h"

#include "basis/SecretStore.h"

using tq::SecretStore;

namespace {

void sealAndOpen(const QString& clear)
{
    QString sealed;
    QString opened;
    if (!SecretStore::protect(clear, &sealed) || !SecretStore::isProtected(sealed)
        || !SecretStore::unprotect(sealed, &opened) || opened != clear)
        orvanefuzz::fail("sealedsecret", QStringLiteral("a sealed secret does not open to its text"));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    orvanefuzz::startApplication(false);
    orvanefuzz::installFixedSecretKey();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString stored = QString::fromUtf8(orvanefuzz::bytes(data, size));
    QString clear;
    if (SecretStore::unprotect(stored, &clear))
        sealAndOpen(clear);
    if (SecretStore::isPasswordHash(stored))
        SecretStore::verifyPassword(stored, QStringLiteral("not the password"));
    sealAndOpen(stored);
    return 0;
}
