// The preview decoder.
#include "choosers/previewloader.h"

#include "platform/pictureloader.h"
#include "platform/runtimeerror.h"

#include <QFutureWatcher>
#include <QtConcurrent/QtConcurrentRun>

PreviewLoader::PreviewLoader(QObject* parent) : QObject(parent) {}

void PreviewLoader::load(const QString& path, QSize size, bool reportFailure)
{
    // Flags the decode still running, if any, so its result is dropped and its loader is asked to
    // stop.
    if (m_stale)
        m_stale->store(true);
    // Each request gets a flag of its own, shared by its decode and its finished handler, so a
    // later request can mark only this one stale.
    const auto stale = m_stale = std::make_shared<std::atomic<bool>>(false);
    m_busy = true;
    // The stale decode gives up within a few milliseconds, so this one mostly has a core of its own.
    auto* watcher = new QFutureWatcher<DecodedPreview>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, stale, reportFailure] {
        watcher->deleteLater();
        // A superseded request leaves m_busy alone, so it stays true for the newest request.
        if (stale->load())
            return;
        m_busy = false;
        const DecodedPreview result = watcher->result();
        if (result.error == 0)
            emit loaded(result.image);
        else if (reportFailure)
            emit failed(result.error);
    });
    watcher->setFuture(QtConcurrent::run([path, size, stale] {
        try {
            return DecodedPreview{loadPicture(path, size, [&stale] { return stale->load(); })};
        } catch (const RuntimeError& error) {
            return DecodedPreview{{}, error.number()};
        }
    }));
}
