// Forwards a window's requests to the engine; the state it reports is two atomics of the current voice.
#include "sound/sdlmediacontrol.h"

#include "sound/soundengine.h"
#include "sound/voice.h"

#include <QMetaObject>

SdlMediaControl::SdlMediaControl(std::shared_ptr<SoundEngine> engine, MediaKind kind) : m_engine(std::move(engine)), m_kind(kind) {}

SdlMediaControl::~SdlMediaControl()
{
    release();
}

void SdlMediaControl::play(const QString& path)
{
    release();
    m_filename = path;
    m_voice = m_engine->play(m_kind, path);
}

void SdlMediaControl::stop()
{
    if (m_voice && !m_voice->cancelled())
        m_engine->stop(m_voice);
}

// Gives the voice away with its last reference, so that closing its file or synthesizer never holds up the window.
void SdlMediaControl::release()
{
    if (!m_voice)
        return;
    // The owner of a wish may be on its way out.
    m_voice->whenOver({});
    m_engine->stop(std::move(m_voice));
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

bool SdlMediaControl::whenOver(QObject* receiver, std::function<void()> over)
{
    if (!m_voice)
        return false;
    m_voice->whenOver([receiver, over = std::move(over)] { QMetaObject::invokeMethod(receiver, over, Qt::QueuedConnection); });
    return true;
}
