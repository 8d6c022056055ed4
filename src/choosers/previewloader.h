// Decodes preview pictures away from the window's thread. A newer request cuts short the decode of an
// older one and starts at once, so a preview never falls behind a moving selection.
#pragma once

#include <QImage>
#include <QObject>
#include <QSize>

#include <atomic>
#include <memory>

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
    // True until the newest request's picture is shown, or its failure told.
    bool busy() const { return m_busy; }

signals:
    void loaded(const QImage& image);
    void failed(int errorNumber);

private:
    // Set once a newer request makes the picture being decoded stale.
    std::shared_ptr<std::atomic<bool>> m_stale;
    bool m_busy = false;
};
