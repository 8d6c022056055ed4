// Media controls that record what they were asked to do and play nothing.
#pragma once

#include "sound/mediacontrol.h"

#include <QStringList>

#include <functional>
#include <vector>

class FakeMediaControl final : public MediaControl {
public:
    explicit FakeMediaControl(MediaKind kind) : kind(kind) {}

    void play(const QString& path) override
    {
        calls << QStringLiteral("play ") + path;
        m_filename = path;
        if (onPlay)
            onPlay(path);
    }
    void stop() override { calls << QStringLiteral("stop"); }
    bool finished() const override { return isFinished; }
    bool failed() const override { return isFailed; }
    QString filename() const override { return m_filename; }

    const MediaKind kind;
    QStringList calls;
    bool isFinished = false;
    bool isFailed = false;
    // Lets a test look at the program's state at the moment a sound starts.
    std::function<void(const QString&)> onPlay;

private:
    QString m_filename;
};

class FakeMediaFactory final : public MediaFactory {
public:
    std::unique_ptr<MediaControl> create(MediaKind kind) override
    {
        auto control = std::make_unique<FakeMediaControl>(kind);
        made.push_back(control.get());
        return control;
    }

    // The controls made so far, in order; they live as long as their owner.
    std::vector<FakeMediaControl*> made;
};
