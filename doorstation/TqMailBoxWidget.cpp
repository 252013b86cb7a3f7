/*
 * Edits one mailbox value: the constructor fills the controls from it, mailBox() builds a new
 * value from them, and mailboxChanged() tells the host that the user changed something. The two
 * private slots only enable or disable controls and leave their contents alone.
 */
#include "doorstation/TqMailBoxWidget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

TqMailBoxWidget::TqMailBoxWidget(const QStringList& messages, const tq::SBellMailBox& mailBox, QWidget* parent)
    : QWidget(parent)
    , m_play(new QCheckBox(tr("Play mailbox message:"), this))
    , m_message(new QComboBox(this))
    , m_record(new QCheckBox(tr("Record message"), this))
    , m_length(new QSpinBox(this))
    , m_seconds(new QLabel(tr("secs."), this))
{
    m_play->setObjectName(QStringLiteral("playMessageCheckBox"));
    m_message->setObjectName(QStringLiteral("messageComboBox"));
    m_record->setObjectName(QStringLiteral("recordMessageCheckBox"));
    m_length->setObjectName(QStringLiteral("messageLengthSpinBox"));
    m_length->setRange(5, 600);
    m_length->hide();
    m_seconds->hide();

    auto* playLine = new QHBoxLayout;
    playLine->addWidget(m_play);
    playLine->addWidget(m_message);
    playLine->addStretch();
    auto* recordLine = new QHBoxLayout;
    recordLine->addSpacing(28);
    recordLine->addWidget(m_record);
    recordLine->addWidget(m_length);
    recordLine->addWidget(m_seconds);
    recordLine->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(playLine);
    layout->addLayout(recordLine);

    m_message->addItems(messages);
    // indexOf() gives -1 for a text that is not in the list; the maximum turns that into 0, so the
    // first message is shown.
    m_message->setCurrentIndex(std::max(0, messages.indexOf(mailBox.message)));
    m_play->setChecked(mailBox.play);
    m_record->setChecked(mailBox.record);
    // The minimum is taken as long, before the narrowing to int: 900 becomes 600. The spin box's
    // range raises 2 to 5.
    m_length->setValue(int(std::min<long>(mailBox.length, 600)));
    // Called by hand, because the toggled signals are not connected yet.
    playMessage(mailBox.play);
    recordMessage(mailBox.record);

    // Connected after the filling, so that loading a value does not report a change. The enabling
    // slots come first and have run when the host hears of it.
    connect(m_play, &QCheckBox::toggled, this, &TqMailBoxWidget::playMessage);
    connect(m_record, &QCheckBox::toggled, this, &TqMailBoxWidget::recordMessage);
    connect(m_play, &QCheckBox::toggled, this, &TqMailBoxWidget::mailboxChanged);
    connect(m_record, &QCheckBox::toggled, this, &TqMailBoxWidget::mailboxChanged);
    connect(m_message, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &TqMailBoxWidget::mailboxChanged);
    connect(m_length, QOverload<int>::of(&QSpinBox::valueChanged), this, &TqMailBoxWidget::mailboxChanged);
}

TqMailBoxWidget::~TqMailBoxWidget() = default;

tq::SBellMailBox TqMailBoxWidget::mailBox() const
{
    tq::SBellMailBox box;
    box.play = m_play->isChecked();
    box.message = m_message->currentText();
    // No control offers repeating.
    box.repeat = false;
    box.record = m_record->isChecked();
    box.length = m_length->value();
    return box;
}

void TqMailBoxWidget::playMessage(bool play)
{
    m_message->setEnabled(play);
    m_record->setEnabled(play);
}

void TqMailBoxWidget::recordMessage(bool record)
{
    m_length->setEnabled(record);
    m_seconds->setEnabled(record);
}
