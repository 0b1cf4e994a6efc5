/*
 * Feeds every file in a target's case folder to that target at full depth, so old findings are
 * tried again with the ordinary tests. A missing folder throws and so fails the test.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "fuzz/targets.h"
#include "support/folders.h"

namespace vorlani::fuzz {
namespace {

TEST(FuzzCases, TheSeedsAndAllThatWasEverFoundDoNoHarm) {
    for (const Target& target : targets()) {
        for (const auto& file :
             std::filesystem::directory_iterator(source_folder() / "tests/fuzz/cases" / target.name)) {
            std::ostringstream bytes;
            bytes << std::ifstream(file.path(), std::ios::binary).rdbuf();
            EXPECT_NO_THROW(target.feed(bytes.str(), Depth::PLAY)) << file.path();
        }
    }
}

}  // namespace
}  // namespace vorlani::fuzz
