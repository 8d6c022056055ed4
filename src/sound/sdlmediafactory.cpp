// Makes the controls and finds the SoundFont.
#include "sound/sdlmediafactory.h"

#include "sound/audiooutput.h"
#include "sound/sdlmediacontrol.h"
#include "sound/soundengine.h"

#include <QDir>
#include <QFile>

// One engine is built here and handed to every control this factory makes. encodeName turns the
// name into the local file-system encoding before it reaches FluidSynth.
SdlMediaFactory::SdlMediaFactory(const QString& soundFont)
    : m_engine(std::make_shared<SoundEngine>(QFile::encodeName(soundFont).toStdString()))
{
}

SdlMediaFactory::~SdlMediaFactory() = default;

std::unique_ptr<MediaControl> SdlMediaFactory::create(MediaKind kind)
{
    // Each control keeps its own shared reference to the engine.
    return std::make_unique<SdlMediaControl>(m_engine, kind);
}

int SdlMediaFactory::bufferFrames() const
{
    return m_engine->bufferFrames();
}

int SdlMediaFactory::sampleRate()
{
    // The same fixed rate that SoundFontBank gives every synthesizer.
    return AudioOutput::sampleRate;
}

QString SdlMediaFactory::defaultSoundFont()
{
    const QDir folder(QStringLiteral("/usr/share/sounds/sf2"));
    const QString standard = folder.filePath(QStringLiteral("default-GM.sf2"));
    if (QFile::exists(standard))
        return standard;
    // Sorted by name: with "b.sf2" and "a.sf2" present, "a.sf2" is chosen.
    const QStringList others = folder.entryList({QStringLiteral("*.sf2")}, QDir::Files, QDir::Name);
    // With no font at all the standard path is still returned; loading it then fails, and so does
    // every music play.
    return others.isEmpty() ? standard : folder.filePath(others.first());
}
