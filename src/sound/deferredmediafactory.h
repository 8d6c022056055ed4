// The game's media factory: the sound engine, with SDL, libsndfile and FluidSynth and the forty libraries they
// bring, lives in a module loaded in the background once the first window is shown, so that none of it delays
// that window. Controls made before it is loaded keep what they are asked and pass it on when it is.
#pragma once

#include "sound/mediacontrol.h"

#include <QString>

#include <memory>

// The module's one entry: a new factory of real controls.
extern "C" MediaFactory* kivandiNewMediaFactory();

class DeferredMediaFactory final : public MediaFactory {
public:
    // Loads the module at `modulePath` in the thread pool once a window has been shown (and painted), or a second
    // after the event loop starts without one. A module that cannot be loaded makes every play fail.
    explicit DeferredMediaFactory(const QString& modulePath);
    ~DeferredMediaFactory() override;
    DeferredMediaFactory(const DeferredMediaFactory&) = delete;
    DeferredMediaFactory& operator=(const DeferredMediaFactory&) = delete;

    std::unique_ptr<MediaControl> create(MediaKind kind) override;

    struct Engine;

private:
    const std::shared_ptr<Engine> m_engine;
};
