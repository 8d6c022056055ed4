// Loads the sound module in the thread pool and hands every control's wishes on to a real control.
#include "sound/deferredmediafactory.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QMetaObject>
#include <QThreadPool>
#include <QTimer>

#include <mutex>
#include <utility>
#include <vector>

#include <dlfcn.h>

namespace {

// A window's wish to be told that its sound is over. The window outlives its control, which outlives the wish.
struct OverWish {
    QObject* receiver = nullptr;
    std::function<void()> over;
};

// Keeps what its window asks until the real control exists, then passes it on; a real control does the rest.
class DeferredControl final : public MediaControl {
public:
    DeferredControl(std::shared_ptr<DeferredMediaFactory::Engine> engine, MediaKind kind);
    ~DeferredControl() override;

    void play(const QString& path) override
    {
        std::lock_guard guard(m_lock);
        m_filename = path;
        m_played = true;
        m_wish = {};
        if (m_real)
            m_real->play(path);
        m_playPending = !m_real;
    }
    void stop() override
    {
        std::lock_guard guard(m_lock);
        if (m_real)
            m_real->stop();
        m_playPending = false;
    }
    bool finished() const override
    {
        std::lock_guard guard(m_lock);
        return m_real && m_real->finished();
    }
    bool failed() const override
    {
        std::lock_guard guard(m_lock);
        return m_real ? m_real->failed() : m_noEngine && m_played;
    }
    QString filename() const override
    {
        std::lock_guard guard(m_lock);
        return m_filename;
    }
    bool whenOver(QObject* receiver, std::function<void()> over) override
    {
        std::lock_guard guard(m_lock);
        if (m_real)
            return m_real->whenOver(receiver, std::move(over));
        m_wish = {receiver, std::move(over)};
        tellIfUnplayable();
        return m_played;
    }

    // The loading is over: makes the real control and passes the wishes on; with no engine every play fails.
    void attach(MediaFactory* factory)
    {
        std::lock_guard guard(m_lock);
        m_noEngine = !factory;
        if (factory) {
            m_real = factory->create(m_kind);
            if (m_playPending)
                m_real->play(m_filename);
            if (m_wish.over)
                m_real->whenOver(m_wish.receiver, std::move(m_wish.over));
        }
        tellIfUnplayable();
    }

private:
    void tellIfUnplayable()
    {
        if (m_noEngine && m_played && m_wish.over)
            QMetaObject::invokeMethod(m_wish.receiver, std::exchange(m_wish.over, {}), Qt::QueuedConnection);
    }

    const std::shared_ptr<DeferredMediaFactory::Engine> m_engine;
    const MediaKind m_kind;
    mutable std::mutex m_lock;
    std::unique_ptr<MediaControl> m_real;
    QString m_filename;
    bool m_played = false;
    bool m_playPending = false;
    bool m_noEngine = false;
    OverWish m_wish;
};

// Starts the loading once the first window has been exposed and painted, or after a second without one:
// loading sooner would take a core, and the X server's turn on it, from the first window as it is shown.
class LoadingStart final : public QObject {
public:
    explicit LoadingStart(std::function<void()> start) : QObject(QCoreApplication::instance()), m_start(std::move(start))
    {
        QCoreApplication::instance()->installEventFilter(this);
        QTimer::singleShot(1000, this, &LoadingStart::begin);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // The window paints while its exposure is handled; a zero timer runs after that.
        if (event->type() == QEvent::Expose)
            QTimer::singleShot(0, this, &LoadingStart::begin);
        return false;
    }

private:
    void begin()
    {
        if (m_start)
            std::exchange(m_start, {})();
        deleteLater();
    }

    std::function<void()> m_start;
};

} // namespace

struct DeferredMediaFactory::Engine {
    std::mutex lock;
    bool loaded = false; // with a factory or, when the module could not be loaded, without
    // The module's factory. The module itself is never unloaded: its controls may outlive the factory.
    std::unique_ptr<MediaFactory> factory;
    std::vector<DeferredControl*> waiting;

    void load(const QByteArray& path)
    {
        void* module = dlopen(path.constData(), RTLD_NOW | RTLD_LOCAL);
        void* entry = module ? dlsym(module, "kivandiNewMediaFactory") : nullptr;
        std::unique_ptr<MediaFactory> made(entry ? reinterpret_cast<decltype(&kivandiNewMediaFactory)>(entry)() : nullptr);
        std::lock_guard guard(lock);
        factory = std::move(made);
        loaded = true;
        for (DeferredControl* control : std::exchange(waiting, {}))
            control->attach(factory.get());
    }
};

DeferredControl::DeferredControl(std::shared_ptr<DeferredMediaFactory::Engine> engine, MediaKind kind)
    : m_engine(std::move(engine)), m_kind(kind)
{
}

DeferredControl::~DeferredControl()
{
    std::lock_guard guard(m_engine->lock);
    std::erase(m_engine->waiting, this);
}

DeferredMediaFactory::DeferredMediaFactory(const QString& modulePath) : m_engine(std::make_shared<Engine>())
{
    new LoadingStart([engine = m_engine, path = QFile::encodeName(modulePath)] {
        QThreadPool::globalInstance()->start([engine, path] { engine->load(path); });
    });
}

DeferredMediaFactory::~DeferredMediaFactory() = default;

std::unique_ptr<MediaControl> DeferredMediaFactory::create(MediaKind kind)
{
    auto control = std::make_unique<DeferredControl>(m_engine, kind);
    std::lock_guard guard(m_engine->lock);
    if (m_engine->loaded)
        control->attach(m_engine->factory.get());
    else
        m_engine->waiting.push_back(control.get());
    return control;
}
