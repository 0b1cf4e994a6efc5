#pragma once

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace vorlani {

/// Gathers what is wrong, and fails the test with one line for each: "file:line: what".
class Faults {
public:
    ~Faults() {
        if (!lines_.empty()) ADD_FAILURE() << fmt::format("{}", fmt::join(lines_, "\n"));
    }

    template <class... Values>
    void add(std::string_view place, fmt::format_string<Values...> what, Values&&... values) {
        std::string line = fmt::format("{}: {}", place, fmt::format(what, std::forward<Values>(values)...));
        if (std::ranges::find(lines_, line) == lines_.end()) lines_.push_back(std::move(line));
    }

private:
    std::vector<std::string> lines_;
};

}  // namespace vorlani
