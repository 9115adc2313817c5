// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Finding a form's control by its object name in a test fixture.

#include <QLatin1String>
#include <QObject>
#include <gtest/gtest.h>

namespace testsupport {

// Sets `control` to the child of `parent` named `name`, failing the test (and
// returning from the caller's ASSERT context) when there is none.
template <class T>
void findControl(const QObject& parent, T*& control, const char* name)
{
    control = parent.findChild<T*>(QLatin1String(name));
    ASSERT_NE(control, nullptr) << name;
}

}  // namespace testsupport
