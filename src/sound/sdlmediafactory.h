// The real media controls: sound effects and music from every window mixed into one SDL audio output.
#pragma once

#include "sound/mediacontrol.h"

#include <memory>

class SoundEngine;

class SdlMediaFactory final : public MediaFactory {
public:
    // `soundFont` is the General MIDI SoundFont for music; when it cannot be loaded every music play fails.
    explicit SdlMediaFactory(const QString& soundFont = defaultSoundFont());
    ~SdlMediaFactory() override;

    std::unique_ptr<MediaControl> create(MediaKind kind) override;

    // The device buffer in frames at sampleRate(); 0 until a play has opened the device, and when there is none.
    int bufferFrames() const;
    static int sampleRate();
    // Debian's standard GM SoundFont, or else the first other one installed beside it.
    static QString defaultSoundFont();

private:
    // Shared with the controls, which may outlive the factory.
    const std::shared_ptr<SoundEngine> m_engine;
};
