/*
 * Shows an AudioFileRecorder and steers it with two buttons. The buttons call the recorder
 * directly, while length, captions and enabled state follow its signals, so a recording that ends
 * by itself updates the widget too. The level bar and the slider are not wired to the recorder
 * here: setLevel() has to be called, and the setPosition() signal connected, from outside.
 */
#include "audiofiles/AudioFileRecorderWidget.h"

#include "audiofiles/AudioFileRecorder.h"

#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>

namespace tq {

namespace {

const int kLevelSteps = 100;

} // namespace

AudioFileRecorderWidget::AudioFileRecorderWidget(QWidget* parent)
    : QWidget(parent)
    , m_recordButton(new QPushButton(tr("Record"), this))
    , m_playButton(new QPushButton(tr("Play"), this))
    , m_level(new QProgressBar(this))
    , m_position(new QSlider(Qt::Horizontal, this))
    , m_length(new QLabel(this))
{
    m_recordButton->setObjectName(QStringLiteral("recordButton"));
    m_playButton->setObjectName(QStringLiteral("playButton"));
    m_level->setObjectName(QStringLiteral("levelBar"));
    m_position->setObjectName(QStringLiteral("positionSlider"));
    m_length->setObjectName(QStringLiteral("lengthLabel"));
    m_level->setRange(0, kLevelSteps);
    m_level->setTextVisible(false);
    // The slider counts milliseconds and cannot move until there is a recording.
    m_position->setRange(0, 0);
    m_playButton->setEnabled(false);
    auto* layout = new QGridLayout(this);
    layout->addWidget(new QLabel(tr("Level:"), this), 0, 0);
    layout->addWidget(m_level, 0, 1, 1, 2);
    layout->addWidget(m_position, 1, 0, 1, 2);
    layout->addWidget(m_length, 1, 2);
    layout->addWidget(m_recordButton, 2, 1);
    layout->addWidget(m_playButton, 2, 2);
    connect(m_recordButton, &QPushButton::clicked, this, &AudioFileRecorderWidget::toggleRecording);
    connect(m_playButton, &QPushButton::clicked, this, &AudioFileRecorderWidget::play);
    connect(m_position, &QSlider::valueChanged, this, [this](int ms) { emit setPosition(ms); });
    showLength(0);
}

AudioFileRecorderWidget::~AudioFileRecorderWidget() = default;

void AudioFileRecorderWidget::setRecorder(AudioFileRecorder* recorder)
{
    // Cuts the old recorder's connections to this widget; setting the same recorder twice would
    // otherwise run each slot twice.
    if (m_recorder)
        m_recorder->disconnect(this);
    m_recorder = recorder;
    if (!recorder)
        return;
    connect(recorder, &AudioFileRecorder::stopped, this, &AudioFileRecorderWidget::recorderStopped);
    connect(recorder, &AudioFileRecorder::recordedMsChanged, this, &AudioFileRecorderWidget::showLength);
    // The signals report only changes, so the present state is fetched once here.
    showLength(recorder->recordedMs());
    m_playButton->setEnabled(recorder->recordedMs() > 0);
}

void AudioFileRecorderWidget::setLevel(qreal level)
{
    // Levels outside 0 to 1 are bounded; 0.5 fills 50 of the 100 steps.
    m_level->setValue(int(qBound(qreal(0), level, qreal(1)) * kLevelSteps));
}

void AudioFileRecorderWidget::toggleRecording()
{
    if (!m_recorder)
        return;
    if (m_recorder->isRecording()) {
        // The caption is left to recorderStopped(), which also runs when the size limit ends the
        // recording.
        m_recorder->stop();
        return;
    }
    m_recorder->record();
    m_recordButton->setText(tr("Stop"));
    // Stays disabled until stopped() arrives, since playing would end the recording.
    m_playButton->setEnabled(false);
}

void AudioFileRecorderWidget::play()
{
    if (m_recorder)
        m_recorder->playRecording();
}

// Serves the end of playing as well as of recording and returns the controls to their idle state.
// The level is reset because no further block will lower it.
void AudioFileRecorderWidget::recorderStopped()
{
    m_recordButton->setText(tr("Record"));
    setLevel(0);
    if (m_recorder)
        m_playButton->setEnabled(m_recorder->recordedMs() > 0);
}

void AudioFileRecorderWidget::showLength(qint64 ms)
{
    // When the range shrinks below the slider's value, Qt pulls the value in, and setPosition() is
    // emitted for that as well.
    m_position->setRange(0, int(ms));
    // Shown in seconds with one decimal, so 1500 ms reads "1.5 s".
    m_length->setText(tr("%1 s").arg(double(ms) / 1000.0, 0, 'f', 1));
}

} // namespace tq
