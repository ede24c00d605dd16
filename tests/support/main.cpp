#include <cstdlib>

#include <gtest/gtest.h>

#include "tests/support/LogRecorder.h"

namespace {

/// Fails a test for each error that it logged and did not expect.
class UnexpectedErrors : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { Testing::TestLog().Finish(); }
    void OnTestEnd(const testing::TestInfo&) override {
        for (const auto& error : Testing::TestLog().Finish()) ADD_FAILURE() << "Logged error: " << error;
    }
};

}  // namespace

int main(int argc, char** argv) {
    // Labels use the decimal separator of the device, and the tests expect a point.
    setenv("LC_ALL", "C", 1);
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new UnexpectedErrors);
    return RUN_ALL_TESTS();
}
