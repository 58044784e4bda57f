/*
 * Puts each reader through its own seeds and the inputs kept in the folder of its name, one test
 * for each kind.
 */
#include <gtest/gtest.h>

#include "base/files.h"
#include "fuzz/readers/reader.h"
#include "support/log_capture.h"

namespace plinth::fuzz {
namespace {

class Readers : public testing::TestWithParam<std::size_t> {};

TEST_P(Readers, GetThroughSoundInputsAndThoseThatOnceFailed) {
    const LogCapture log;
    const ReaderKind& kind = ReaderKinds()[GetParam()];
    // Lives only as long as this test, since two readers may not exist at once.
    const auto reader = kind.make();
    for (const Bytes& seed : reader->Seeds()) EXPECT_NO_THROW(reader->Read(seed));

    const auto cases = std::filesystem::path(PLINTH_FUZZ_CASES) / kind.name;
    // A reader need not have a folder, and directory_iterator would throw without one.
    if (!exists(cases)) return;
    for (const auto& file : std::filesystem::directory_iterator(cases)) {
        EXPECT_NO_THROW(reader->Read(ReadFile(file))) << file;
    }
}

INSTANTIATE_TEST_SUITE_P(Outside, Readers, testing::Range<std::size_t>(0, ReaderKinds().size()),
                         [](const auto& each) { return std::string(ReaderKinds()[each.param].name); });

}  // namespace
}  // namespace plinth::fuzz
