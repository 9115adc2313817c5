// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Rows of parameterised tests: a row struct with a `name` names its test
// (rowName, for INSTANTIATE_TEST_SUITE_P) and is printed by that name in a
// failure. GoogleTest finds the printer by argument-dependent lookup only, so a
// test file whose rows live in its own (anonymous) namespace brings it there:
//   namespace {
//   using test_rows::operator<<;
//   using test_rows::rowName;
//   }

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace test_rows {

template <class Case>
auto operator<<(std::ostream& os, const Case& c) -> decltype(c.name, os)
{
    return os << c.name;
}

template <class T>
std::string rowName(const ::testing::TestParamInfo<T>& info)
{
    return info.param.name;
}

}  // namespace test_rows
