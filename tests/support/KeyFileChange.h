#pragma once

#include <QByteArray>

namespace orvanetest {

// The user's key file (tq::SecretStore::keyFilePath) as a user or a copy to
// another computer leaves it: taken away, damaged, or another key in its
// place; and put back as it was. The key is made first when there is none.
class KeyFileChange
{
public:
    enum EChange { eTakenAway, eDamaged, eAnotherComputers };

    KeyFileChange();
    void make(EChange change);
    // The key as it was when this was made; false when it cannot be written.
    bool putBack();
    QByteArray original() const { return m_original; }

private:
    QByteArray m_original;
};

} // namespace orvanetest
