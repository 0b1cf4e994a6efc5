#pragma once

#include <optional>
#include <string>

#include "foundation/colors.h"

namespace vorlani {

inline constexpr int OPTION_PAGES = 3, OPTIONS_PER_PAGE = 8;

/// How a row looks at the moment.
struct OptionLook {
    std::string value;
    std::optional<bool> ticked;
    Color ink = INK;
};

struct OptionRow {
    int label, help;  // lines of ui.txt
    OptionLook (*look)();
    void (*confirm)() = nullptr;
    /// Left is -1 and right is 1.
    void (*turn)(int way) = nullptr;
};

const OptionRow& option_row(int page, int row);
bool is_theme_row(const OptionRow& row);

}  // namespace vorlani
