// A media control that plays nothing: every play() reports failed, as on a machine without sound.
#pragma once

#include "mediacontrol.h"

class SilentMediaControl final : public MediaControl {
public:
    void play(const QString& path) override { m_filename = path; m_failed = true; }
    void stop() override {}
    bool finished() const override { return false; }
    bool failed() const override { return m_failed; }
    QString filename() const override { return m_filename; }

private:
    QString m_filename;
    bool m_failed = false;
};

class SilentMediaFactory final : public MediaFactory {
public:
    std::unique_ptr<MediaControl> create(MediaKind) override { return std::make_unique<SilentMediaControl>(); }
};
