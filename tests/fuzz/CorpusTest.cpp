#include <gtest/gtest.h>

#include "engine/base/Files.h"
#include "tests/fuzz/FuzzTarget.h"
#include "tests/support/LogRecorder.h"

namespace Fuzz {
namespace {

// The corpus holds the fuzzer's seeds, and the inputs with which it has found faults.
TEST(CorpusTest, EveryInputIsReadOrSetAside) {
    for (const auto& folder : std::filesystem::directory_iterator(CROWNMARCH_CORPUS)) {
        const auto target = FuzzTarget::Make(folder.path().filename().string());
        ASSERT_TRUE(target) << folder;
        for (const auto& file : std::filesystem::directory_iterator(folder)) {
            EXPECT_NO_THROW(target->Feed(Engine::Files::Read(file).value())) << file;
        }
    }
    EXPECT_TRUE(Testing::TestLog().TakeError("is set aside"));
}

}  // namespace
}  // namespace Fuzz
