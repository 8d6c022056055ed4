// Decodes preview pictures away from the window's thread, one at a time, the newest request
// superseding any that has not started, so a preview never falls behind a moving selection.
#pragma once

#include <QFutureWatcher>
#include <QImage>
#include <QObject>
#include <QSize>

#include <optional>

struct DecodedPreview {
    QImage image;
    int error = 0; // the run-time error number when the picture could not be loaded
};

class PreviewLoader : public QObject {
    Q_OBJECT
public:
    explicit PreviewLoader(QObject* parent = nullptr);

    // Decodes the file at no more than about `size`; a failure is told only when `reportFailure`.
    void load(const QString& path, QSize size, bool reportFailure);
    // True while a picture is decoded or waiting.
    bool busy() const { return m_decoding || m_next.has_value(); }

signals:
    void loaded(const QImage& image);
    void failed(int errorNumber);

private:
    struct Request {
        QString path;
        QSize size;
        bool reportFailure = false;
    };
    void start();
    void finished();

    QFutureWatcher<DecodedPreview> m_watcher;
    Request m_current;
    std::optional<Request> m_next;
    bool m_decoding = false;
};
