#pragma once

// What the program asks of its sound module, the one place that loads Qt Multimedia and
// Qt TextToSpeech. The module is a Qt plugin opened on a thread of the program's own, the
// first time a sound is wanted, so that neither library is read while the program starts.

#include <QLocale>
#include <QString>
#include <QtPlugin>
#include <memory>

namespace dolls {

// The sounds the program makes, each under 400 ms.
enum class Cue {
    PutOn,          // a garment goes on
    TakeOff,        // a garment comes off
    MenuButton,     // a picture button of the start menu
    PrintAccepted,  // the printer took the page
    PrinterMessage, // the message that nothing could be printed
    Goodbye,        // the way out
};

// Where sound and speech go; every call is made on the thread that opened it, which runs
// an event loop.
class SoundOutput
{
public:
    virtual ~SoundOutput() = default;

    // Plays the cue in place of any sound still playing. Without audio output: nothing.
    virtual void play(Cue cue) = 0;
    // Speaks the words in the language, in place of any words still being spoken.
    // Without a speech service, or while an assistive tool listens on the accessibility
    // bus (a screen reader then speaks for the program): nothing.
    virtual void say(const QString &words, const QLocale &language) = 0;
    // Stops any sound and any words.
    virtual void silence() = 0;
    // How long the sound now playing has left, in milliseconds; 0 when none plays.
    virtual int remainingMs() const = 0;
};

// The root object of the module.
class SoundModule
{
public:
    virtual ~SoundModule() = default;

    // Makes the output, connecting to the sound server at `audioServer` (a PulseAudio
    // address; empty: no sound) and to the speech service where one runs.
    virtual std::unique_ptr<SoundOutput> open(const QString &audioServer) = 0;
};

} // namespace dolls

#define DollsSoundModule_iid "org.dressingupdolls.DressingUpDolls.SoundModule/1"
Q_DECLARE_INTERFACE(dolls::SoundModule, DollsSoundModule_iid)
