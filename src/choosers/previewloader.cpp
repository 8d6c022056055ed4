// The preview decoder.
#include "previewloader.h"

#include "pictureloader.h"
#include "runtimeerror.h"

#include <QtConcurrent/QtConcurrentRun>

PreviewLoader::PreviewLoader(QObject* parent) : QObject(parent)
{
    connect(&m_watcher, &QFutureWatcherBase::finished, this, &PreviewLoader::finished);
}

void PreviewLoader::load(const QString& path, QSize size, bool reportFailure)
{
    m_next = Request{path, size, reportFailure};
    if (!m_decoding)
        start();
}

void PreviewLoader::start()
{
    m_decoding = true;
    m_current = *std::exchange(m_next, std::nullopt);
    m_watcher.setFuture(QtConcurrent::run([path = m_current.path, size = m_current.size] {
        try {
            return DecodedPreview{loadPicture(path, size)};
        } catch (const RuntimeError& error) {
            return DecodedPreview{{}, error.number()};
        }
    }));
}

void PreviewLoader::finished()
{
    m_decoding = false;
    // A newer selection makes this picture stale.
    if (m_next) {
        start();
        return;
    }
    const DecodedPreview result = m_watcher.result();
    if (result.error == 0)
        emit loaded(result.image);
    else if (m_current.reportFailure)
        emit failed(result.error);
}
