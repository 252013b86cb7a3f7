#pragma once

#include "TqTypes.h"
#include "cameramanagers/PatchValue.h"

#include <QString>
#include <QStringList>

#include <boost/shared_ptr.hpp>

class QSettings;

namespace tq {
class ApplSettings;
class IPDeviceNode;
} // namespace tq

// Builds the option-template part of one camera's configuration patch: the
// blocks that the OptionsDirtyFlag bits choose, in their fixed order, from
// the option template with the patch builder's defaults (OptionTemplate).
// Grammar of the text in docs/sessions-and-notifications.md ("Patch road").
//
// A value that would change the patch's lines is refused: a line end or
// other control character in any value, a ":" in a field of a compound
// value (SIP account, route, report profile) or in a server followed by its
// port, a list element holding its list's separator, a value longer than a
// camera keeps (tq::PatchValue), a stored password that cannot be opened. The build then
// fails as a whole: empty text and the refused field, so that no camera is
// sent a partial or injected patch. The patch holds passwords: it is never
// logged, only the camera id is.
class TemplatePatch
{
public:
    // What the VoIP block does with the camera's SIP accounts (firmware
    // 4.0.5.55 and newer keeps several, older firmware one).
    enum ESipAccounts {
        // The setup wizard's form: the template's accounts replace the
        // camera's while SIP telephony is active, else the camera keeps
        // none; the camera's switch stays on (several accounts) or follows
        // the template (one).
        eSipAccountsWhenActive,
        // The options dialog's camera: the switch as the user left it, the
        // template's accounts (the tabs as shown) replace the camera's.
        eSipAccountsAsShown,
        // The options dialog's camera, SIP telephony switched off by the
        // user: the switch off, the camera's accounts removed.
        eSipAccountsRemoved,
        // Another camera of "Apply To All Cameras": the switch only; the
        // camera keeps its accounts.
        eSipAccountsKept,
    };

    TemplatePatch(const tq::NodeID& camera, unsigned flags, ESipAccounts sipAccounts = eSipAccountsWhenActive);
    ~TemplatePatch();

    // The text; empty when the flags choose nothing or a value is refused,
    // the refused field then in *refusedField (its settings path below
    // kGroupOptions, never its value). Report-profile removal entries that
    // went into a built patch are taken out of the template.
    QString build(QString* refusedField);

private:
    void audio(const QSettings& settings);
    void leds(const QSettings& settings);
    void connection(const QSettings& settings);
    void time(const QSettings& settings);
    void mail(const QSettings& settings);
    void voip(tq::ApplSettings& settings);
    void sipAccounts(tq::ApplSettings& settings, bool active);
    void sipAccountLine(const QSettings& settings, int index);
    void singleSipAccount(tq::ApplSettings& settings, bool active);
    void analytics(QSettings& settings);
    void reportProfiles(QSettings& settings);
    void countingLineProfile(const QSettings& settings, const QString& id, const QString& name);
    void heatmapProfile(const QSettings& settings, const QString& id, const QString& name);
    void removeProfiles();

    // One line "key=value"; a value tq::PatchValue refuses for its kind
    // refuses field.
    void add(const QString& key, const QString& value, const QString& field,
             tq::PatchValue::EKind kind = tq::PatchValue::eText);
    // One line of a compound value whose fields were checked.
    void addLine(const QString& key, const QString& value);
    // A command line, or an entry to clear between "delete params" and
    // "write params".
    void command(const QString& text);
    // ":name=value" of a compound value; a ":" or line end refuses field.
    QString compoundField(const char* name, const QString& value, const QString& field,
                          tq::PatchValue::EKind kind = tq::PatchValue::eText);
    // The value; one that does not fit its kind, or holds one of
    // separators, refuses field.
    QString checked(const QString& value, tq::PatchValue::EKind kind, const char* separators, const QString& field);
    // The list joined by separator; an element holding it refuses field.
    QString joined(const QStringList& list, char separator, const QString& field);
    QString password(const QSettings& settings, const char* key);
    void refuse(const QString& field);
    // The settings path of a key of the current group below kGroupOptions.
    QString fieldPath(const QSettings& settings, const char* key) const;
    QString networkAddress() const;

    tq::NodeID m_camera;
    unsigned m_flags;
    ESipAccounts m_sipAccounts;
    boost::shared_ptr<tq::IPDeviceNode> m_node;
    QString m_text;
    QString m_refused;
    QStringList m_removals;
};
