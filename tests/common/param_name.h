// Readable names for parameterised tests: the parameter as GoogleTest prints it (its PrintTo),
// letters and digits kept and every other run of characters one '_'. CTest lists the tests by
// these names.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <string>

struct PrintedParamName {
    template <class T>
    std::string operator()(const ::testing::TestParamInfo<T>& info) const
    {
        std::string printed = ::testing::PrintToString(info.param), name;
        for (char c : printed) {
            if (std::isalnum(static_cast<unsigned char>(c))) name += c;
            else if (!name.empty() && name.back() != '_') name += '_';
        }
        while (!name.empty() && name.back() == '_') name.pop_back();
        return name.empty() ? std::to_string(info.index) : name;
    }
};
