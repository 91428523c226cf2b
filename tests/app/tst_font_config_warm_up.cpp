// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/font_config_warm_up.h"

#include <gtest/gtest.h>

#ifdef SWATCHLING_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

#include <cstdlib>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#ifndef _WIN32

extern char **environ;

namespace {

constexpr const char *kName = "SWATCHLING_TEST_STARTUP_ID";

std::vector<std::string> environment()
{
    std::vector<std::string> entries;
    for (char **entry = environ; *entry; ++entry)
        entries.emplace_back(*entry);
    return entries;
}

struct Case
{
    const char *what;
    std::optional<std::string> value; // nothing: not set
    bool setLast; // set after the others already
};

void PrintTo(const Case &c, std::ostream *out)
{
    *out << c.what;
}

class MoveToEnd : public testing::TestWithParam<Case>
{
protected:
    void SetUp() override
    {
        unsetenv(kName);
        unsetenv("SWATCHLING_TEST_AFTER");
        const Case &c = GetParam();
        if (c.value && !c.setLast)
            setenv(kName, c.value->c_str(), 1);
        // A variable after it, which must keep its place relative to the
        // others and its value.
        setenv("SWATCHLING_TEST_AFTER", "after", 1);
        if (c.value && c.setLast)
            setenv(kName, c.value->c_str(), 1);
    }

    void TearDown() override
    {
        unsetenv(kName);
        unsetenv("SWATCHLING_TEST_AFTER");
    }
};

// The variable ends up last with its value; the others keep their order.
TEST_P(MoveToEnd, PutsItLast)
{
    const Case &c = GetParam();
    std::vector<std::string> others;
    for (const std::string &entry : environment()) {
        if (entry.rfind(std::string(kName) + '=', 0) != 0)
            others.push_back(entry);
    }

    FontConfigWarmUp::moveToEnd(kName);

    std::vector<std::string> after = environment();
    if (c.value) {
        ASSERT_FALSE(after.empty());
        EXPECT_EQ(after.back(), std::string(kName) + '=' + *c.value);
        after.pop_back();
        ASSERT_NE(std::getenv(kName), nullptr);
        EXPECT_EQ(std::getenv(kName), *c.value);
    } else {
        EXPECT_EQ(std::getenv(kName), nullptr);
    }
    EXPECT_EQ(after, others);
}

INSTANTIATE_TEST_SUITE_P(Environment, MoveToEnd,
    testing::Values(Case {"NotSet", std::nullopt, false},
        Case {"SetBeforeOthers", "swatchling-1_TIME42", false},
        Case {"AlreadyLast", "swatchling-2_TIME42", true}, Case {"EmptyValue", "", false},
        Case {"EqualsSignsAndSpaces", "a=b c=d", false}),
    [](const testing::TestParamInfo<Case> &info) { return std::string(info.param.what); });

// Built and waited for in a loop, with the environment changing meanwhile as
// Qt changes it while connecting: nothing is left running and nothing
// breaks. The sanitizer build runs this too.
TEST(FontConfigWarmUp, WaitsWhileTheEnvironmentChanges)
{
    for (int i = 0; i < 20; ++i) {
        setenv(kName, "swatchling-3_TIME42", 1);
        FontConfigWarmUp warmUp;
        unsetenv(kName);
        warmUp.wait();
        warmUp.wait();
    }
    {
        // Not waited for: the destructor waits.
        FontConfigWarmUp warmUp;
    }
#ifdef SWATCHLING_HAVE_FONTCONFIG
    // What the thread loaded stays loaded for Qt; Qt frees it when it ends,
    // and so does this test.
    FcFini();
#endif
}

} // namespace

#endif
