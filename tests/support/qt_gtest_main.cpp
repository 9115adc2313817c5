// SPDX-License-Identifier: GPL-3.0-or-later
// GoogleTest entry for the suite's unit and widget tests.
//
// The QApplication is created only when tests are about to run: listing the
// tests (CTest's discovery) needs no display. Without a platform chosen by the
// caller the tests use the offscreen one.
#include <QApplication>
#include <QByteArray>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <memory>

int main(int argc, char** argv)
{
    bool listing = false;
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--gtest_list_tests") == 0)
            listing = true;
    ::testing::InitGoogleTest(&argc, argv);
    if (listing)
        return RUN_ALL_TESTS();

    if (qgetenv("QT_QPA_PLATFORM").isEmpty())
        qputenv("QT_QPA_PLATFORM", "offscreen");
    std::unique_ptr<QApplication> app = std::make_unique<QApplication>(argc, argv);
    const int rc = RUN_ALL_TESTS();
    app.reset();
    return rc;
}
