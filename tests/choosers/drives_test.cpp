// The drives of a Linux machine: which mount entries a player sees as drives, and entering them.
#include "choosers/mounttable.h"
#include "platform/nativepath.h"
#include "platform/runtimeerror.h"
#include "choosers/systemvolumes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Each case gives userDrives a single mount entry with home at "/root". Removable and data mounts
// are listed, and so are mounts under home, such as "/root/sshfs". System folders, tmpfs,
// squashfs, docker overlays and portal mounts are left out, even under home. "/srv/ann/nas" is
// left out while "/home/ann/nas" stays, and a mount point that is not absolute, such as "none", is
// never listed.
TEST(UserDrives, KeepTheStorageAPlayerWouldOpen)
{
    struct Case {
        const char* mountPoint;
        const char* type;
        bool listed;
    };
    const Case cases[] = {
        {"/media/ann/USBSTICK", "vfat", true},
        {"/run/media/ann/CAMERA", "exfat", true},
        {"/media/cdrom0", "iso9660", true},
        {"/mnt/photos", "ext4", true},
        {"/mnt/share", "cifs", true},
        {"/data", "xfs", true},
        {"/home", "ext4", true},
        {"/home/ann/nas", "nfs4", true},
        {"/srv/ann/nas", "nfs4", false},
        {"/boot", "ext4", false},
        {"/boot/efi", "vfat", false},
        {"/snap/core22/1380", "squashfs", false},
        {"/media/ann/image", "squashfs", false},
        {"/run/user/1000", "tmpfs", false},
        {"/run/user/1000/gvfs", "fuse.gvfsd-fuse", false},
        {"/run/user/1000/doc", "fuse.portal", false},
        {"/mnt/sandbox/tools", "tmpfs", false},
        {"/dev/shm", "tmpfs", false},
        {"/dev/pts", "devpts", false},
        {"/proc", "proc", false},
        {"/sys/fs/cgroup", "cgroup2", false},
        {"/tmp", "tmpfs", false},
        {"/var/lib/docker/overlay2/x/merged", "overlay", false},
        {"/etc/hosts", "ext4", false},
        {"/usr", "ext4", false},
        {"/root/sshfs", "fuse.sshfs", true},
        {"/root/.cache/doc", "fuse.portal", false},
        {"none", "ext4", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mountPoint);
        const QStringList drives = userDrives({{QLatin1String(c.mountPoint), QLatin1String(c.type)}}, QStringLiteral("/root"));
        EXPECT_EQ(drives.contains(QLatin1String(c.mountPoint)), c.listed) << c.type;
        // Even when the single entry is dropped, "/" heads the list.
        EXPECT_EQ(drives.first(), QStringLiteral("/")) << "the root folder is always there";
    }
}

TEST(UserDrives, RootFirstThenHomeThenStorageEachOnce)
{
    // The "\040" in a mount point is decoded to a space. The duplicate /mnt/a line is kept once,
    // "/" is not repeated, proc is dropped and the blank last line is ignored.
    const QList<MountEntry> mounts = parseMountTable("/dev/sdb1 /media/ann/Z\\040drive vfat rw 0 0\n"
                                                     "/dev/vda / ext4 rw 0 0\n"
                                                     "/dev/sdc1 /mnt/a ext4 rw 0 0\n"
                                                     "/dev/sdc1 /mnt/a ext4 rw 0 0\n"
                                                     "proc /proc proc rw 0 0\n"
                                                     "\n");
    // Home comes second although it is no mount; the storage mounts follow in table order.
    EXPECT_EQ(userDrives(mounts, QStringLiteral("/home/ann")),
              QStringList({"/", "/home/ann", "/media/ann/Z drive", "/mnt/a"}));
    // A home of "/" is not listed a second time.
    EXPECT_EQ(userDrives({}, QStringLiteral("/")), QStringList({"/"})) << "a home at the root is the root";
    // The mount point holds a lone byte that is not valid UTF-8. Converting the drive back with
    // nativePath must give the same bytes.
    EXPECT_EQ(nativePath(userDrives(parseMountTable("/dev/sdb1 /media/lat\346in vfat rw 0 0"), {}).last()),
              QByteArray("/media/lat\346in"))
        << "a mount point that is not UTF-8 keeps its byte";
}

// A temporary folder holds a mount table file, a home folder and a stick folder inside home.
class SystemDrives : public ::testing::Test {
protected:
    QTemporaryDir temp;
    // Members are initialised in declaration order, so temp exists before these paths are built
    // from it.
    QString table = temp.filePath(QStringLiteral("mounts"));
    QString home = temp.filePath(QStringLiteral("home"));
    QString stick = temp.filePath(QStringLiteral("home/stick"));

    void SetUp() override
    {
        QDir().mkpath(home);
        QDir().mkpath(stick);
    }
    // A mount table as in a chroot: the root is not in it.
    void mount(const QStringList& mountPoints) const
    {
        QFile file(table);
        // A failed ASSERT returns only from this helper, not from the test.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("proc /proc proc rw 0 0\n");
        for (const QString& point : mountPoints)
            file.write("/dev/sdb1 " + point.toUtf8() + " vfat rw 0 0\n");
    }
    // Gives 0 when check accepts the root; otherwise it gives the number of the RuntimeError it
    // throws.
    static int errorOf(const Volumes& volumes, const QString& root)
    {
        try {
            volumes.check(root);
        } catch (const RuntimeError& error) {
            return error.number();
        }
        return 0;
    }
};

TEST_F(SystemDrives, TheRootAndHomeAreDrivesAndAnUnmountedOneIsGone)
{
    mount({stick});
    SystemVolumes volumes(table, home);
    // The root is listed although the table lacks it; home is listed although nothing is mounted
    // there.
    EXPECT_EQ(volumes.list(), QStringList({"/", home, stick}));
    EXPECT_EQ(errorOf(volumes, QStringLiteral("/")), 0);
    EXPECT_EQ(errorOf(volumes, home), 0);
    EXPECT_EQ(errorOf(volumes, stick), 0);

    mount({});
    // The list still holds the stick, but checking it reads the table again.
    EXPECT_EQ(errorOf(volumes, stick), errnum::DeviceUnavailable) << "a drive unmounted since it was listed";
    EXPECT_EQ(errorOf(volumes, QStringLiteral("/no/such/volume")), errnum::DeviceUnavailable);
    QDir(home).removeRecursively();
    EXPECT_EQ(errorOf(volumes, home), errnum::PathNotFound) << "a home folder gone";

    // A table file that does not exist leaves only the root and home.
    EXPECT_EQ(SystemVolumes(temp.filePath(QStringLiteral("none")), home).list(), QStringList({"/", home}))
        << "without a mount table";
}

TEST(SystemVolumesOfThisMachine, ListTheRootFirstAndEnterItAndStartWhereTheProcessIs)
{
    // Runs against this machine's own mount table and home folder, so only the root and working
    // folder are checked.
    SystemVolumes volumes(QStringLiteral("/proc/self/mounts"), QDir::homePath());
    const QStringList drives = volumes.list();
    ASSERT_FALSE(drives.isEmpty());
    EXPECT_EQ(drives.first(), QDir::rootPath());
    EXPECT_NO_THROW(volumes.check(QDir::rootPath()));
    EXPECT_EQ(volumes.workingFolder(), QDir::currentPath());
}

} // namespace
