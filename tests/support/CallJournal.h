#pragma once

#include <QStringList>

namespace orvanetest {

// What a family asked of the fakes of the window's roles, oldest first. The
// role fakes of one test share one journal, so that a test sees the order of
// calls that went to different roles (a commit text after a PTZ lock).
//
// Entries are "name(arguments)", arguments separated by ",", lists joined
// with " " ("commitNode(cam-01,0 2,1)", "switchLayout(Camera Overview,false)").
class CallJournal
{
public:
    void record(const char* name, const QStringList& arguments);
    QStringList calls() const;
    void clear();

    // "true" or "false", as the entries write a switch.
    static QString flag(bool value);

private:
    QStringList m_calls;
};

// The entries of a journal ("name(arguments)") whose name is one of names,
// in their order: what a test compares of a family's or an element's calls.
QStringList callsNamed(const QStringList& calls, const QStringList& names);

} // namespace orvanetest
