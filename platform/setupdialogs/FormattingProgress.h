#pragma once

#include "TqTypes.h"
#include "interfaces/IFormattingControlSession.h"

#include <QMap>
#include <QPointer>
#include <QWidget>

#include <boost/shared_ptr.hpp>

class QFormLayout;
class QProgressBar;

namespace tqgui {

// The window that shows the formatting of the cameras' memory cards: one
// progress bar per camera whose card is being formatted. One window exists
// at a time; it follows its sessions on the clock seam every kPollMs and
// closes itself once every formatting it shows has succeeded; a failure
// stays shown in the camera's bar until the user closes the window.
// Deleted on close.
class FormattingProgress : public QWidget
{
    Q_OBJECT
public:
    typedef QMap<tq::NodeID, boost::shared_ptr<tq::IFormattingControlSession>> Sessions;
    static constexpr qint64 kPollMs = 500;

    // The window with a bar for every session of the map that is
    // formatting (bars already shown stay); null when none is.
    static FormattingProgress* getInstance(const Sessions& sessions, Qt::WindowFlags flags);
    static FormattingProgress* currentInstance();

    // The bar of a camera; null when the window shows none.
    QProgressBar* progressBar(const tq::NodeID& camera) const;

private:
    struct Entry
    {
        boost::shared_ptr<tq::IFormattingControlSession> session;
        QProgressBar* bar;
    };

    explicit FormattingProgress(Qt::WindowFlags flags);
    void addSessions(const Sessions& sessions);
    void poll();
    static QPointer<FormattingProgress>& instance();

    QFormLayout* m_layout;
    QMap<tq::NodeID, Entry> m_entries;
};

} // namespace tqgui
