// The sound module: Qt Multimedia plays the program's sounds and Qt TextToSpeech speaks
// through the desktop's speech service. Built as a plugin of its own, so that the program
// starts without loading either.

#include "soundmodule.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMediaDevices>
#include <QObject>
#include <QTextToSpeech>
#include <QThread>
#include <QTimer>
#include <QtEndian>
#include <array>

namespace dolls {

namespace {

constexpr const char *cueFiles[] = {"put-on", "take-off", "menu-button", "print-accepted", "printer-message", "goodbye"};

// The samples of one of our own WAV files (16-bit mono PCM at 44.1 kHz): what follows the
// header's "data" chunk. Empty if the file is not of that kind.
QByteArray pcmSamples(const QByteArray &wav)
{
    if (wav.size() < 12 || !wav.startsWith("RIFF") || wav.mid(8, 4) != "WAVE")
        return {};
    qsizetype at = 12;
    bool pcm16mono = false;
    while (at + 8 <= wav.size()) {
        const QByteArray id = wav.mid(at, 4);
        const quint32 size = qFromLittleEndian<quint32>(wav.constData() + at + 4);
        const qsizetype body = at + 8;
        if (id == "fmt " && size >= 16 && body + 16 <= wav.size()) {
            const char *fmt = wav.constData() + body;
            pcm16mono = qFromLittleEndian<quint16>(fmt) == 1 && qFromLittleEndian<quint16>(fmt + 2) == 1
                && qFromLittleEndian<quint32>(fmt + 4) == 44100 && qFromLittleEndian<quint16>(fmt + 14) == 16;
        } else if (id == "data") {
            return pcm16mono ? wav.mid(body, qMin<qsizetype>(size, wav.size() - body) & ~qsizetype(1)) : QByteArray();
        }
        at = body + size + (size & 1);
    }
    return {};
}

// Whether the desktop's speech service is running: its socket where SPEECHD_ADDRESS or the
// runtime folder puts it. Without one the speech library is never called, since it would
// start a service of its own.
bool speechServiceRuns()
{
    const QString address = qEnvironmentVariable("SPEECHD_ADDRESS");
    if (address.startsWith(QLatin1String("inet_socket")))
        return true;
    if (address.startsWith(QLatin1String("unix_socket:")))
        return QFileInfo::exists(address.mid(12));
    QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (runtime.isEmpty())
        runtime = QDir::homePath() + QStringLiteral("/.cache");
    return QFileInfo::exists(runtime + QStringLiteral("/speech-dispatcher/speechd.sock"));
}

// Whether an assistive tool listens on the desktop's accessibility bus (AT-SPI): the desktop
// says that its screen reader is on, or a tool has asked the accessibility registry for
// events, as every screen reader does as it starts. Asked before each name, since a screen
// reader can be switched on or off while the program runs. Nothing is started for the
// question: without a session bus, or an accessibility bus on it, no tool listens.
class AssistiveTools
{
public:
    ~AssistiveTools()
    {
        if (registry_.isConnected())
            QDBusConnection::disconnectFromBus(registry_.name());
    }

    bool listening()
    {
        if (!qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS")
            && !QFileInfo::exists(qEnvironmentVariable("XDG_RUNTIME_DIR") + QStringLiteral("/bus")))
            return false; // asking for the session bus would start one
        QDBusConnection session = QDBusConnection::sessionBus();
        const QString launcher = QStringLiteral("org.a11y.Bus");
        const QString launcherPath = QStringLiteral("/org/a11y/bus");
        if (!session.isConnected())
            return false;
        QDBusMessage owner = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.DBus"),
                                                            QStringLiteral("/org/freedesktop/DBus"),
                                                            QStringLiteral("org.freedesktop.DBus"),
                                                            QStringLiteral("NameHasOwner"));
        owner << launcher;
        const QDBusMessage running = call(session, owner);
        if (running.type() != QDBusMessage::ReplyMessage || !running.arguments().value(0).toBool())
            return false;

        QDBusMessage status = QDBusMessage::createMethodCall(launcher, launcherPath,
                                                             QStringLiteral("org.freedesktop.DBus.Properties"),
                                                             QStringLiteral("Get"));
        status << QStringLiteral("org.a11y.Status") << QStringLiteral("ScreenReaderEnabled");
        const QDBusMessage screenReader = call(session, status);
        if (screenReader.type() == QDBusMessage::ReplyMessage
            && screenReader.arguments().value(0).value<QDBusVariant>().variant().toBool())
            return true;

        if (!registry_.isConnected()) {
            const QString name = QStringLiteral("dolls-assistive-tools");
            QDBusConnection::disconnectFromBus(name);
            const QDBusMessage address = call(
                session, QDBusMessage::createMethodCall(launcher, launcherPath, launcher, QStringLiteral("GetAddress")));
            if (address.type() != QDBusMessage::ReplyMessage || address.arguments().isEmpty())
                return false;
            registry_ = QDBusConnection::connectToBus(address.arguments().constFirst().toString(), name);
            if (!registry_.isConnected())
                return false;
        }
        const QDBusMessage events = call(
            registry_, QDBusMessage::createMethodCall(QStringLiteral("org.a11y.atspi.Registry"),
                                                      QStringLiteral("/org/a11y/atspi/registry"),
                                                      QStringLiteral("org.a11y.atspi.Registry"),
                                                      QStringLiteral("GetRegisteredEvents")));
        if (events.type() != QDBusMessage::ReplyMessage || events.arguments().isEmpty())
            return false;
        // An array of (listener's bus name, event): any at all is a tool listening.
        const QDBusArgument listeners = events.arguments().constFirst().value<QDBusArgument>();
        listeners.beginArray();
        const bool any = !listeners.atEnd();
        listeners.endArray();
        return any;
    }

private:
    // A bus that does not answer within half a second costs at most the name (by then stale),
    // never the program.
    static QDBusMessage call(QDBusConnection &bus, QDBusMessage message)
    {
        message.setAutoStartService(false);
        return bus.call(message, QDBus::Block, 500);
    }

    QDBusConnection registry_{QString()};
};

// The words, on a thread of their own: the speech service can take seconds to answer the
// first time (it lists its voices), and no sound waits for it meanwhile.
class Speaker : public QObject
{
public:
    void open()
    {
        speech_ = new QTextToSpeech(QStringLiteral("speechd"), this);
        if (speech_->state() == QTextToSpeech::Error) {
            delete speech_;
            speech_ = nullptr;
        }
    }

    // Words asked for while the service was still opening, and now stale, are left out, and
    // so are words that a screen reader would have to speak over.
    void say(const QString &words, const QLocale &language, const QElapsedTimer &asked)
    {
        if (!speech_ || assistiveTools_.listening() || asked.hasExpired(1500))
            return;
        speech_->stop(); // one name at a time: the new one cuts the old one short
        if (speech_->locale() != language)
            speech_->setLocale(language);
        speech_->say(words);
    }

    void stop()
    {
        if (speech_)
            speech_->stop();
    }

    void close()
    {
        delete speech_;
        speech_ = nullptr;
        thread()->quit();
    }

private:
    QTextToSpeech *speech_ = nullptr;
    AssistiveTools assistiveTools_;
};

class Output : public QObject, public SoundOutput
{
public:
    explicit Output(const QString &audioServer)
    {
        if (!audioServer.isEmpty())
            openAudio();
        if (speechServiceRuns()) {
            speechThread_ = new QThread;
            speechThread_->setObjectName(QStringLiteral("speech"));
            speaker_ = new Speaker;
            speaker_->moveToThread(speechThread_);
            speechThread_->start();
            QMetaObject::invokeMethod(speaker_, [s = speaker_] { s->open(); });
        }
    }

    ~Output() override
    {
        if (!speechThread_)
            return;
        QMetaObject::invokeMethod(speaker_, [s = speaker_] { s->close(); });
        if (speechThread_->wait(QDeadlineTimer(500))) {
            delete speaker_;
            delete speechThread_;
        }
        // Else the speech service has still not answered: the thread is left to the end
        // of the process rather than waited for.
    }

    void play(Cue cue) override
    {
        const QByteArray &samples = cues_[std::size_t(cue)];
        if (samples.isEmpty())
            return;
        stopSound();
        lengthMs_ = int(samples.size() / 2 * 1000 / format_.sampleRate());
        sink_ = new QAudioSink(device_, format_, this);
        auto *buffer = new QBuffer(sink_);
        buffer->setData(samples);
        buffer->open(QIODevice::ReadOnly);
        // The whole sound is handed to the server at once; once it has been heard, the
        // stream is closed so that the server can let its output sleep.
        QAudioSink *sink = sink_;
        QTimer::singleShot(lengthMs_ + 500, sink, [sink] { sink->stop(); });
        sink_->start(buffer);
        started_.start();
    }

    void say(const QString &words, const QLocale &language) override
    {
        if (!speaker_)
            return;
        QElapsedTimer asked;
        asked.start();
        QMetaObject::invokeMethod(speaker_, [s = speaker_, words, language, asked] { s->say(words, language, asked); });
    }

    void silence() override
    {
        stopSound();
        if (speaker_)
            QMetaObject::invokeMethod(speaker_, [s = speaker_] { s->stop(); });
    }

    int remainingMs() const override
    {
        if (!sink_ || sink_->state() == QAudio::StoppedState)
            return 0;
        // What the server holds is heard a little after it is handed over.
        return qBound(0, lengthMs_ - int(started_.elapsed()) + 100, 500);
    }

private:
    void openAudio()
    {
        device_ = QMediaDevices::defaultAudioOutput();
        if (device_.isNull())
            return;
        format_.setSampleRate(44100);
        format_.setChannelCount(1);
        format_.setSampleFormat(QAudioFormat::Int16);
        if (!device_.isFormatSupported(format_))
            return;
        for (std::size_t i = 0; i < std::size(cueFiles); ++i) {
            QFile file(QStringLiteral(":/sounds/%1.wav").arg(QLatin1String(cueFiles[i])));
            if (file.open(QIODevice::ReadOnly))
                cues_[i] = pcmSamples(file.readAll());
        }
    }

    void stopSound()
    {
        if (!sink_)
            return;
        sink_->reset(); // what is queued is dropped, not played out first
        sink_->stop();
        sink_->deleteLater();
        sink_ = nullptr;
    }

    QAudioDevice device_;
    QAudioFormat format_;
    std::array<QByteArray, std::size(cueFiles)> cues_;
    QAudioSink *sink_ = nullptr;
    QElapsedTimer started_;
    int lengthMs_ = 0;
    QThread *speechThread_ = nullptr;
    Speaker *speaker_ = nullptr;
};

} // namespace

class SoundPlugin : public QObject, public SoundModule
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID DollsSoundModule_iid)
    Q_INTERFACES(dolls::SoundModule)
public:
    std::unique_ptr<SoundOutput> open(const QString &audioServer) override
    {
        return std::make_unique<Output>(audioServer);
    }
};

} // namespace dolls

#include <soundplugin.moc> // made by the build (AUTOMOC)
