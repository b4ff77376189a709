#include "sounds.h"

#include "app/application.h"
#include "app/language.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QThread>
#include <QTimer>
#include <chrono>

namespace dolls {

namespace {

using Clock = std::chrono::steady_clock;

// A sound that could not start within this long after its click (the module still loading,
// the machine very busy) is left out: heard late, it would belong to nothing on the screen.
constexpr auto soundFreshFor = std::chrono::milliseconds(250);
// Words are still worth hearing a little later.
constexpr auto wordsFreshFor = std::chrono::milliseconds(1500);
// At the end, how long the program waits at most for its last sound and for the module.
constexpr int closingLimitMs = 1500;

} // namespace

QString runningSoundServer()
{
    if (qEnvironmentVariableIsSet("PULSE_SERVER"))
        return qEnvironmentVariable("PULSE_SERVER");
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (runtime.isEmpty())
        return {};
    const QString socket = runtime + QStringLiteral("/pulse/native");
    return QFileInfo(socket).exists() ? QStringLiteral("unix:") + socket : QString();
}

// Lives on the sounds' own thread: opens the module there and passes every request on.
class Sounds::Worker : public QObject
{
public:
    void open(const QString &server)
    {
        // No module (Qt Multimedia not installed, say): the program stays silent.
        if (auto *module = qobject_cast<SoundModule *>(programModule(QStringLiteral("dolls-sound"))))
            output_ = module->open(server);
    }

    void play(Cue cue, Clock::time_point asked)
    {
        if (output_ && Clock::now() - asked < soundFreshFor)
            output_->play(cue);
    }

    void say(const QString &words, const QLocale &language, Clock::time_point asked)
    {
        if (output_ && Clock::now() - asked < wordsFreshFor)
            output_->say(words, language);
    }

    void silence()
    {
        if (output_)
            output_->silence();
    }

    // Lets the sound now playing end, then closes the output and ends the thread.
    void close()
    {
        const int remaining = output_ ? output_->remainingMs() : 0;
        QTimer::singleShot(remaining, this, [this] {
            output_.reset();
            thread()->quit();
        });
    }

private:
    std::unique_ptr<SoundOutput> output_;
};

Sounds::Sounds() = default;

Sounds::~Sounds()
{
    if (!thread_)
        return;
    QMetaObject::invokeMethod(worker_, [w = worker_] { w->close(); });
    if (thread_->wait(QDeadlineTimer(closingLimitMs))) {
        delete worker_;
        delete thread_;
    }
    // Else the module is still stuck opening (a sound or speech service that does not
    // answer): the thread is left to the end of the process rather than waited for.
}

Sounds::Worker &Sounds::worker()
{
    if (!thread_) {
        const QString server = runningSoundServer();
        // The module's sound library then talks to this server only, and never starts
        // one of its own when it finds none.
        if (!server.isEmpty() && !qEnvironmentVariableIsSet("PULSE_SERVER"))
            qputenv("PULSE_SERVER", server.toLocal8Bit());
        thread_ = new QThread;
        thread_->setObjectName(QStringLiteral("sounds"));
        worker_ = new Worker;
        worker_->moveToThread(thread_);
        thread_->start();
        QMetaObject::invokeMethod(worker_, [w = worker_, server] { w->open(server); });
    }
    return *worker_;
}

void Sounds::play(Cue cue)
{
    if (muted_)
        return;
    Worker *w = &worker();
    QMetaObject::invokeMethod(w, [w, cue, asked = Clock::now()] { w->play(cue, asked); });
}

void Sounds::say(const QString &words)
{
    // Whether a screen reader speaks for the program already, the module asks the
    // accessibility bus, off this thread.
    if (muted_ || words.isEmpty())
        return;
    const QLocale locale = currentLocale();
    Worker *w = &worker();
    QMetaObject::invokeMethod(w, [w, words, locale, asked = Clock::now()] { w->say(words, locale, asked); });
}

void Sounds::toggleMute()
{
    muted_ = !muted_;
    if (muted_ && worker_)
        QMetaObject::invokeMethod(worker_, [w = worker_] { w->silence(); });
}

} // namespace dolls
