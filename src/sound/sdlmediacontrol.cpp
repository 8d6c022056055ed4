// Forwards a window's requests to the engine; the state it reports is two atomics of the current voice.
#include "sdlmediacontrol.h"

#include "soundengine.h"
#include "voice.h"

SdlMediaControl::SdlMediaControl(std::shared_ptr<SoundEngine> engine, MediaKind kind) : m_engine(std::move(engine)), m_kind(kind) {}

SdlMediaControl::~SdlMediaControl()
{
    stop();
}

void SdlMediaControl::play(const QString& path)
{
    stop();
    m_filename = path;
    m_voice = m_engine->play(m_kind, path);
}

void SdlMediaControl::stop()
{
    if (m_voice && !m_voice->cancelled())
        m_engine->stop(m_voice);
}

bool SdlMediaControl::finished() const
{
    return m_voice && m_voice->finished();
}

bool SdlMediaControl::failed() const
{
    return m_voice && m_voice->failed();
}

QString SdlMediaControl::filename() const
{
    return m_filename;
}
