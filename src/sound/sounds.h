#pragma once

#include "soundmodule.h"

#include <QObject>
#include <QString>

class QThread;

namespace dolls {

// The address of the desktop's sound server, or empty where none runs: PULSE_SERVER as set,
// else the socket a PulseAudio (or PipeWire's PulseAudio service) keeps in the runtime
// folder. Only a server already running is ever used; none is started for the program.
QString runningSoundServer();

// The program's sounds and spoken words. Nothing is loaded until the first sound is wanted;
// then the sound module is opened on a thread of its own, so that neither loading it nor
// talking to the sound server ever holds up a window. Every call returns at once.
class Sounds : public QObject
{
    Q_OBJECT
public:
    Sounds();
    // Lets a sound still playing finish (it lasts less than 400 ms), then closes.
    ~Sounds() override;

    void play(Cue cue);
    // Speaks the words in the program's language, unless a screen reader is listening.
    void say(const QString &words);

    // M: all sound and speech off, or on again, for the rest of the run.
    void toggleMute();
    bool isMuted() const { return muted_; }

private:
    class Worker;
    Worker &worker();

    QThread *thread_ = nullptr;
    Worker *worker_ = nullptr;
    bool muted_ = false;
};

} // namespace dolls
