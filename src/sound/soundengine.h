// What all controls of one factory share: the audio output, the feeder thread and the SoundFont.
#pragma once

#include "sound/mediacontrol.h"

#include <memory>
#include <string>

class AudioOutput;
class Feeder;
class SoundFontBank;
class Voice;

class SoundEngine {
public:
    explicit SoundEngine(std::string soundFont);
    ~SoundEngine();

    // Returns at once with the new voice; the feeder opens it and starts it in the mix.
    std::shared_ptr<Voice> play(MediaKind kind, const QString& path);
    // Silences `voice` at the next device buffer; the feeder frees it once the caller lets go too.
    void stop(std::shared_ptr<Voice> voice);
    int bufferFrames() const;

private:
    const std::shared_ptr<AudioOutput> m_output;
    const std::shared_ptr<SoundFontBank> m_fonts;
    // Last, so its thread ends before the output and the font it uses.
    const std::unique_ptr<Feeder> m_feeder;
};
