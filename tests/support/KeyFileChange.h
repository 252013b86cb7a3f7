#pragma once

#include <QByteArray>

namespace orvanetest {

// The user's key file (tq::SecretStore::keyFilePath) as a user or a copy to
// another computer leaves it: taken away, damaged, or another key in its
// place; and put back as it was (at the latest when this goes, so that a
// failed test leaves the next one the key). The key is made first when
// there is none.
class KeyFileChange
{
public:
    enum EChange { eTakenAway, eDamaged, eAnotherComputers };

    KeyFileChange();
    ~KeyFileChange();
    KeyFileChange(const KeyFileChange&) = delete;
    KeyFileChange& operator=(const KeyFileChange&) = delete;
    void make(EChange change);
    // The key as it was when this was made; false when it cannot be written.
    bool putBack();
    QByteArray original() const { return m_original; }

private:
    QByteArray m_original;
    bool m_changed = false;
};

} // namespace orvanetest
