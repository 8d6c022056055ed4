// Turns play and stop requests into voices handed to the feeder.
#include "sound/soundengine.h"

#include "sound/audiooutput.h"
#include "sound/feeder.h"
#include "sound/midivoice.h"
#include "platform/nativepath.h"
#include "sound/soundfontbank.h"
#include "sound/wavevoice.h"

// Members initialise in declaration order, so m_output already exists when the feeder is given it.
SoundEngine::SoundEngine(std::string soundFont)
    : m_output(AudioOutput::shared()),
      m_fonts(std::make_shared<SoundFontBank>(std::move(soundFont))),
      m_feeder(std::make_unique<Feeder>(m_output))
{
}

SoundEngine::~SoundEngine() = default;

std::shared_ptr<Voice> SoundEngine::play(MediaKind kind, const QString& path)
{
    const std::string file = nativePath(path).toStdString();
    std::shared_ptr<Voice> voice;
    // Any kind other than Midi is played as a wave voice.
    if (kind == MediaKind::Midi)
        voice = std::make_shared<MidiVoice>(file, m_fonts);
    else
        voice = std::make_shared<WaveVoice>(file);
    // Handing the voice over first means the caller can poll its flags as soon as this returns.
    m_feeder->start(voice);
    return voice;
}

void SoundEngine::stop(std::shared_ptr<Voice> voice)
{
    // Cancel must come before the move below, which leaves `voice` empty.
    voice->cancel();
    m_feeder->retire(std::move(voice));
}

int SoundEngine::bufferFrames() const
{
    // Forwarded from the output, so it stays 0 until a play has opened the device.
    return m_output->bufferFrames();
}
