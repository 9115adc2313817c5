// SPDX-License-Identifier: GPL-3.0-or-later
// Which of the portal's pictures the portal screen removes once read: ours,
// right in a temporary folder; never one in another folder or someone else's.

#include "screen_portal.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

QString touch(const QString& path)
{
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write("png");
    return path;
}

TEST(PortalFile, OursInATemporaryFolderIsRemoved)
{
    QTemporaryFile file(QDir::tempPath() + QStringLiteral("/portal-XXXXXX.png"));
    ASSERT_TRUE(file.open());
    EXPECT_TRUE(platform::PortalScreen::removesAfterReading(file.fileName()));
    // The runtime folder counts as temporary too.
    QTemporaryDir runtime;
    ASSERT_TRUE(runtime.isValid());
    qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    EXPECT_TRUE(platform::PortalScreen::removesAfterReading(touch(runtime.filePath(QStringLiteral("out.png")))));
    qunsetenv("XDG_RUNTIME_DIR");
}

TEST(PortalFile, OneElsewhereOrMissingOrNotOursIsKept)
{
    // A folder inside the temporary one stands for a desktop's Pictures.
    QTemporaryDir pictures;
    ASSERT_TRUE(pictures.isValid());
    const QString shot = touch(pictures.filePath(QStringLiteral("Screenshot.png")));
    EXPECT_FALSE(platform::PortalScreen::removesAfterReading(shot));
    EXPECT_FALSE(platform::PortalScreen::removesAfterReading(QDir::tempPath() + QStringLiteral("/no-such-shot.png")));
    // A link in /tmp to the user's picture: the picture's folder decides.
    const QString link = QDir::tempPath() + QStringLiteral("/portal-link-%1.png").arg(getpid());
    QFile::remove(link);
    ASSERT_TRUE(QFile::link(shot, link));
    EXPECT_FALSE(platform::PortalScreen::removesAfterReading(link));
    QFile::remove(link);
    // Someone else's file in /tmp (only root can make one here).
    QTemporaryFile other(QDir::tempPath() + QStringLiteral("/portal-XXXXXX.png"));
    ASSERT_TRUE(other.open());
    if (chown(other.fileName().toLocal8Bit().constData(), 65534, 65534) == 0) {
        EXPECT_FALSE(platform::PortalScreen::removesAfterReading(other.fileName()));
    }
}

}  // namespace
