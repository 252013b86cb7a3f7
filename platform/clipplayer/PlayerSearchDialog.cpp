/*
 * Builds a modal form that asks for a time span and an event trigger, and hands the answers back
 * through getters. The constructor fills and connects the form; a change of either end runs
 * updateState, which turns the Search button on or off. The getters read the widgets directly, so
 * the caller asks them while the dialog still exists, after it was accepted.
 */
#include "clipplayer/PlayerSearchDialog.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace tq {

namespace {

// The triggers the cameras name in their notifications.
struct Sensor
{
    const char* trigger;
    // Only marked for translation in the table; the constructor's tr() looks it up, so the context
    // given there must stay this class's name.
    const char* text;
};
const Sensor kSensors[] = {
    { "", QT_TRANSLATE_NOOP("tq::PlayerSearchDialog", "All events") },
    { "motion", QT_TRANSLATE_NOOP("tq::PlayerSearchDialog", "Video motion") },
    { "pir", QT_TRANSLATE_NOOP("tq::PlayerSearchDialog", "Passive infrared") },
    { "noise", QT_TRANSLATE_NOOP("tq::PlayerSearchDialog", "Noise") },
    { "input", QT_TRANSLATE_NOOP("tq::PlayerSearchDialog", "Signal input") },
    { "temperature", QT_TRANSLATE_NOOP("tq::PlayerSearchDialog", "Temperature") },
    { "illumination", QT_TRANSLATE_NOOP("tq::PlayerSearchDialog", "Illumination") },
    { "manual", QT_TRANSLATE_NOOP("tq::PlayerSearchDialog", "Manual alarm") },
    { "bell", QT_TRANSLATE_NOOP("tq::PlayerSearchDialog", "Door-bell rings") },
};

} // namespace

// Both ends are converted to local time for editing, and from() and to() return them that way,
// whatever zone the caller passed.
PlayerSearchDialog::PlayerSearchDialog(const QDateTime& from, const QDateTime& to, QWidget* parent)
    : QDialog(parent)
    , m_from(new QDateTimeEdit(from.toLocalTime(), this))
    , m_to(new QDateTimeEdit(to.toLocalTime(), this))
    , m_sensor(new QComboBox(this))
    , m_search(nullptr)
{
    setWindowTitle(tr("Search Events"));
    setModal(true);
    m_from->setObjectName(QStringLiteral("fromEdit"));
    m_to->setObjectName(QStringLiteral("toEdit"));
    m_sensor->setObjectName(QStringLiteral("sensorComboBox"));
    for (QDateTimeEdit* edit : { m_from, m_to }) {
        edit->setCalendarPopup(true);
        edit->setDisplayFormat(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    }
    // The trigger travels as item data, so trigger() does not depend on the translated text. The
    // combo box starts on the first entry added.
    for (const Sensor& sensor : kSensors)
        m_sensor->addItem(tr(sensor.text), QString::fromLatin1(sensor.trigger));

    QDialogButtonBox* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    m_search = buttons->addButton(tr("Search"), QDialogButtonBox::AcceptRole);
    m_search->setDefault(true);
    QFormLayout* form = new QFormLayout;
    form->addRow(tr("From:"), m_from);
    form->addRow(tr("To:"), m_to);
    form->addRow(tr("Events:"), m_sensor);
    QVBoxLayout* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);

    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Connected only once m_search is set, since updateState uses it unchecked.
    connect(m_from, &QDateTimeEdit::dateTimeChanged, this, &PlayerSearchDialog::updateState);
    connect(m_to, &QDateTimeEdit::dateTimeChanged, this, &PlayerSearchDialog::updateState);
    // The ends were filled in before the signals were connected, so the initial span is checked
    // here.
    updateState();
}

PlayerSearchDialog::~PlayerSearchDialog() = default;

QDateTime PlayerSearchDialog::from() const
{
    return m_from->dateTime();
}

QDateTime PlayerSearchDialog::to() const
{
    return m_to->dateTime();
}

QString PlayerSearchDialog::trigger() const
{
    return m_sensor->currentData().toString();
}

void PlayerSearchDialog::updateState()
{
    // Equal ends pass: 10:00:00 to 10:00:00 keeps Search enabled, 10:00:01 to 10:00:00 disables
    // it.
    m_search->setEnabled(m_from->dateTime() <= m_to->dateTime());
}

} // namespace tq
