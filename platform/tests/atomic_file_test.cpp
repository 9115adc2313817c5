// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/atomic_file.h"
#include "file_size_limit.h"
#include "test_files.h"
#include "test_rows.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <optional>

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using test_rows::operator<<;
using test_rows::rowName;

// A write into a folder that takes no new files (mode 555), as an ordinary user:
// root ignores folder modes, so a test run as root makes the write in a child
// that has become "nobody".
struct InPlaceCase {
    const char* name;
    mode_t fileMode;  // 0: no file there
    const char* oldBytes;
    QByteArray newBytes;
    rlim_t sizeLimit;  // 0: none; else the write is cut short there, like a full disk
    bool written;
};

const InPlaceCase kInPlaceCases[] = {
    {"longer_text", 0644, "[A]\nb=1\n", "[A]\nb=2\nc=a longer line than the old file had\n", 0, true},
    {"shorter_text_leaves_no_tail", 0644, "#1E90FF;\r\n#000000;\r\n#FFFFFF;\r\n", "#FF0000;\r\n", 0, true},
    {"nothing_to_write", 0644, "x", "", 0, true},
    {"writable_by_all", 0666, "old", "new", 0, true},
    {"missing_file_is_not_made", 0, nullptr, "new", 0, false},
    {"read_only_file", 0444, "old", "new", 0, false},
    {"cut_short_puts_the_old_bytes_back", 0644, "the old bytes\n", QByteArray(300, 'n'), 64, false},
};

class AtomicFileInPlace : public ::testing::TestWithParam<InPlaceCase> {
protected:
    testsupport::TempFolder dir;
    QString folder() const { return dir.filePath(QStringLiteral("locked")); }
    QString file() const { return folder() + QStringLiteral("/tavlin.ini"); }

    void TearDown() override { ::chmod(QFile::encodeName(folder()).constData(), 0755); }
};

// The user the write runs as: nobody when this runs as root, else this user.
struct User {
    uid_t uid;
    gid_t gid;
};
std::optional<User> writer()
{
    if (::geteuid() != 0)
        return User{::geteuid(), ::getegid()};
    const passwd* pw = ::getpwnam("nobody");
    if (!pw)
        return std::nullopt;
    return User{pw->pw_uid, pw->pw_gid};
}

// Runs WriteFileAtomically(path, bytes) as `user` in a child process: 1 when it
// wrote, 0 when it said it failed, -1 when the child could not become `user`.
int writeAs(const User& user, const QString& path, const QByteArray& bytes, rlim_t sizeLimit)
{
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (::geteuid() != user.uid &&
            (::setgroups(0, nullptr) != 0 || ::setgid(user.gid) != 0 || ::setuid(user.uid) != 0))
            ::_exit(77);
        bool ok = false;
        if (sizeLimit > 0) {
            testsupport::FileSizeLimit limit(sizeLimit);
            ok = limit.ok() && platform::WriteFileAtomically(path, bytes);
        } else {
            ok = platform::WriteFileAtomically(path, bytes);
        }
        ::_exit(ok ? 1 : 0);
    }
    int status = 0;
    if (pid < 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status) == 77 ? -1 : WEXITSTATUS(status);
}

TEST_P(AtomicFileInPlace, WritesAWritableFileWhereItStands)
{
    const InPlaceCase& c = GetParam();
    const std::optional<User> user = writer();
    if (!user)
        GTEST_SKIP() << "no unprivileged user to write as";
    ASSERT_TRUE(dir.ok());
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0711), 0);
    ASSERT_TRUE(QDir().mkdir(folder()));
    const QByteArray folderName = QFile::encodeName(folder());
    const QByteArray fileName = QFile::encodeName(file());
    if (c.fileMode != 0) {
        ASSERT_TRUE(dir.write(QStringLiteral("locked/tavlin.ini"), c.oldBytes));
        ASSERT_EQ(::chown(fileName.constData(), user->uid, user->gid), 0);
        ASSERT_EQ(::chmod(fileName.constData(), c.fileMode), 0);
    }
    ASSERT_EQ(::chown(folderName.constData(), user->uid, user->gid), 0);
    ASSERT_EQ(::chmod(folderName.constData(), 0555), 0);

    const int wrote = writeAs(*user, file(), c.newBytes, c.sizeLimit);
    if (wrote < 0)
        GTEST_SKIP() << "cannot write as an unprivileged user here";
    EXPECT_EQ(wrote == 1, c.written);

    ::chmod(folderName.constData(), 0755);
    if (c.fileMode == 0) {
        EXPECT_FALSE(QFileInfo::exists(file()));
    } else {
        EXPECT_EQ(dir.read(QStringLiteral("locked/tavlin.ini")), c.written ? c.newBytes : QByteArray(c.oldBytes));
        struct stat st {};
        ASSERT_EQ(::stat(fileName.constData(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, c.fileMode);
        EXPECT_EQ(st.st_uid, user->uid);
    }
    const QStringList left = QDir(folder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    EXPECT_EQ(left, c.fileMode == 0 ? QStringList() : QStringList{QStringLiteral("tavlin.ini")});
}

INSTANTIATE_TEST_SUITE_P(LockedFolder, AtomicFileInPlace, ::testing::ValuesIn(kInPlaceCases), rowName<InPlaceCase>);

}  // namespace
