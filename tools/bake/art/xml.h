// Just enough XML for hand-written SVG.
#pragma once

#include <map>

#include "bake/source.h"

namespace vorlani::bake {

struct Element {
    std::string name;
    int line = 0;
    std::map<std::string, std::string> attributes;
    std::vector<Element> children;
    std::string text;

    std::string attribute(const std::string& key, const std::string& otherwise = "") const;
};

/// The root element. `first_line` is where the text starts in its file.
Element parse_xml(std::string_view text, const Path& file, int first_line = 1);

}  // namespace vorlani::bake
