// The control a window places: one voice at a time, replaced on every play.
#pragma once

#include "sound/mediacontrol.h"

#include <memory>

class SoundEngine;
class Voice;

class SdlMediaControl final : public MediaControl {
public:
    SdlMediaControl(std::shared_ptr<SoundEngine> engine, MediaKind kind);
    ~SdlMediaControl() override;

    void play(const QString& path) override;
    void stop() override;
    bool finished() const override;
    bool failed() const override;
    QString filename() const override;
    bool whenOver(QObject* receiver, std::function<void()> over) override;

private:
    void release();

    const std::shared_ptr<SoundEngine> m_engine;
    const MediaKind m_kind;
    QString m_filename;
    // Kept after stop(), so finished() and failed() still tell how the last play went.
    std::shared_ptr<Voice> m_voice;
};
