#include "platform/media.h"

#include "platform/qt_files.h"
#include "platform/qt_text.h"

#include <QAudioOutput>
#include <QCoreApplication>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QUrl>

#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// Qt's default media back end fails hard on systems without its base
// plugins; the FFmpeg one needs nothing more. A user's own choice stands.
// Must run before the first multimedia object is made.
void chooseMediaBackend()
{
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "ffmpeg");
}

class SystemAudioOutputs final : public AudioOutputs {
public:
    explicit SystemAudioOutputs(QObject* parent)
    {
        setParent(parent);
        devices_ = new QMediaDevices(this);
        connect(devices_, &QMediaDevices::audioOutputsChanged, this, &AudioOutputs::changed);
    }
    QAudioDevice preferred() const override
    {
        const QAudioDevice chosen = QMediaDevices::defaultAudioOutput();
        if (!chosen.isNull())
            return chosen;
        const auto all = QMediaDevices::audioOutputs();
        return all.isEmpty() ? QAudioDevice() : all.first();
    }
    bool available() const override { return !preferred().isNull(); }

private:
    QMediaDevices* devices_ = nullptr;
};

QPointer<AudioOutputs> installed;
QPointer<AudioOutputs> system;

// With no application object there is nothing to own the system's list, and
// no device can be asked for: this one never names a device.
FakeAudioOutputs& noOutputs()
{
    static FakeAudioOutputs none;
    return none;
}

} // namespace

AudioOutputs& audioOutputs()
{
    if (installed)
        return *installed;
    if (!system) {
        if (!QCoreApplication::instance())
            return noOutputs();
        chooseMediaBackend();
        system = new SystemAudioOutputs(QCoreApplication::instance());
    }
    return *system;
}

void setAudioOutputs(AudioOutputs* replacement)
{
    AudioOutputs* before = installed ? installed.data() : system.data();
    installed = replacement;
    // Those watching the list that leaves hear the swap as a change, and look
    // at the list now in force.
    AudioOutputs* after = installed ? installed.data() : system.data();
    if (before && before != after)
        emit before->changed();
}

AudioOutputs& AudioOutputsWatch::watch()
{
    AudioOutputs& now = audioOutputs();
    if (watched_ != &now) {
        disconnect(link_);
        watched_ = &now;
        link_ = connect(&now, &AudioOutputs::changed, this, &AudioOutputsWatch::changed);
    }
    return now;
}

MediaPlayback::MediaPlayback(QObject* parent) : QObject(parent)
{
    chooseMediaBackend();
    connect(&watch_, &AudioOutputsWatch::changed, this, &MediaPlayback::devicesChanged);
}

MediaPlayback::~MediaPlayback()
{
    if (player_)
        player_->stop();
}

void MediaPlayback::setVideoOutput(QObject* output)
{
    video_ = output;
    if (player_)
        player_->setVideoOutput(output);
}

void MediaPlayback::open(const QString& path)
{
    closeSource();
    path_.clear();
    if (path.isEmpty())
        return;
    const std::string bytes = ss(path);
    struct stat st {};
    if (::stat(bytes.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || ::access(bytes.c_str(), R_OK) != 0)
        return;
    std::error_code ec;
    const std::filesystem::path absolute = std::filesystem::absolute(bytes, ec);
    path_ = ec ? bytes : absolute.string();
    prepare();
}

void MediaPlayback::prepare()
{
    if (path_.empty() || !QCoreApplication::instance())
        return;
    AudioOutputs& outputs = watch_.watch();
    const bool hear = outputs.available();
    if (!hear && !video_) {
        // Nothing to hear and nothing to see: without a device a player
        // would only stand still at its start.
        closeSource();
        dropOutput();
        return;
    }
    if (!player_) {
        chooseMediaBackend();
        player_ = new QMediaPlayer(this);
        if (video_)
            player_->setVideoOutput(video_.data());
    }
    if (hear) {
        const QAudioDevice device = outputs.preferred();
        if (!output_) {
            output_ = new QAudioOutput(device, this);
            player_->setAudioOutput(output_);
        } else if (output_->device() != device) {
            output_->setDevice(device);
        }
    } else {
        dropOutput();
    }
    if (source_)
        return;
    // The player reads the file through a device opened by the name's bytes:
    // an address would spell a name that is not UTF-8 wrong. The address
    // goes along only as a hint of the file's kind.
    std::unique_ptr<QFile> file = openForReading(path_);
    if (!file)
        return;
    source_ = file.release();
    source_->setParent(player_); // goes no sooner than the player that reads it
    player_->setSourceDevice(source_, localFileUrl(path_));
}

bool MediaPlayback::hasSource() const { return player_ && source_; }

void MediaPlayback::play()
{
    prepare();
    if (hasSource())
        player_->play();
}

void MediaPlayback::pause()
{
    if (player_)
        player_->pause();
}

void MediaPlayback::stop()
{
    if (player_)
        player_->stop();
}

qint64 MediaPlayback::positionMs() const
{
    return hasSource() ? player_->position() : 0;
}

qint64 MediaPlayback::durationMs() const
{
    if (!hasSource() || player_->error() != QMediaPlayer::NoError)
        return 0;
    return player_->duration();
}

void MediaPlayback::devicesChanged()
{
    // A new device waits for the next open or play; a gone one is let go now,
    // before the back end writes to it.
    if (!player_ || !output_ || audioOutputs().available())
        return;
    if (video_)
        dropOutput();
    else {
        closeSource();
        dropOutput();
    }
}

void MediaPlayback::dropOutput()
{
    if (!output_)
        return;
    if (player_)
        player_->setAudioOutput(nullptr);
    delete output_;
    output_ = nullptr;
}

void MediaPlayback::closeSource()
{
    if (!player_)
        return;
    player_->stop();
    if (!source_)
        return;
    player_->setSource(QUrl());
    source_->deleteLater(); // after anything the player still has queued
    source_ = nullptr;
}

} // namespace platform
