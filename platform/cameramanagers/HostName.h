#pragma once

#include <QString>

namespace tq {

// The longest network name (host name) a camera takes.
constexpr int kMaxHostNameLength = 22;

// The camera network name (host name) for a name the user gave a camera: the
// characters 'a'..'z', 'A'..'Z', '0'..'9' and '-' are kept, each run of other
// characters becomes one '-', '-' is trimmed at both ends and the result cut
// to kMaxHostNameLength characters (and trimmed again, so that the cut never
// leaves a '-' at the end). A name without one of those characters gives an
// empty text, which is no host name.
QString makeValidHostName(const QString& name);

} // namespace tq
