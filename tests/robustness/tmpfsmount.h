// A small memory file system mounted over a folder for one test, so that even root meets a read-only folder or a full disk.
#pragma once

#include <QDir>
#include <QFile>
#include <QProcess>

#include <unistd.h>

class TmpfsMount {
public:
    // Mounts a file system of `size` ("64k") over `folder`; only root can, so check mounted().
    TmpfsMount(const QString& folder, const QString& size) : m_folder(folder)
    {
        QDir().mkpath(folder);
        m_mounted = ::geteuid() == 0
            && run({QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"), QStringLiteral("size=") + size,
                    QStringLiteral("kivandi-test"), folder});
    }
    ~TmpfsMount()
    {
        // Lazily: a file another test process happens to scan must not keep the mount behind.
        if (m_mounted)
            QProcess::execute(QStringLiteral("umount"), {QStringLiteral("--lazy"), m_folder});
    }
    TmpfsMount(const TmpfsMount&) = delete;
    TmpfsMount& operator=(const TmpfsMount&) = delete;

    bool mounted() const { return m_mounted; }
    bool makeReadOnly() { return run({QStringLiteral("-o"), QStringLiteral("remount,ro"), m_folder}); }
    // Writes a filler file until the file system has no room left.
    void fill() const
    {
        QFile filler(m_folder + QStringLiteral("/filler"));
        filler.open(QIODevice::WriteOnly);
        const QByteArray block(4096, 'x');
        while (filler.write(block) == block.size() && filler.flush()) {
        }
    }

private:
    static bool run(const QStringList& arguments) { return QProcess::execute(QStringLiteral("mount"), arguments) == 0; }

    QString m_folder;
    bool m_mounted = false;
};
