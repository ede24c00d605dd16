/*
 * Checks which lines purchases and ad revenue leave in the journal attribution.jsonl, and that the
 * application's tokens stay out of it. The tests call the static methods of ZbAdjust and compare
 * the whole text of the journal, so the order of the fields and the form of the numbers count too.
 * Reports are expected to arrive after Init, which takes its settings from the ZorbeAdjustSetting
 * asset.
 */
#include "sdk/attribution/ZbAdjust.h"
#include "sdk/attribution/ZorbeAdjustSetting.h"
#include "tests/support/LocalServicesTest.h"

namespace Testing {
namespace {

using Zorbe::ZbAdjust;

class AttributionTest : public LocalServicesTest {
protected:
    /// What the journal gets for a purchase with this receipt.
    std::string Report(const std::string& receipt) {
        // Lines of earlier calls would otherwise be part of the result. If the purchase is not
        // reported, the file stays absent, and the tests count on ReadFile giving an empty string
        // then.
        std::filesystem::remove(FileOf("attribution.jsonl"));
        ZbAdjust::TrackEventIAPAdjust({.id = "gems", .price = 3.99, .isoCurrencyCode = "EUR", .receipt = receipt});
        return ReadFile("attribution.jsonl");
    }
};

TEST_F(AttributionTest, APurchaseIsReportedWithTheTokenFromItsReceipt) {
    const auto line = [](const std::string& token) {
        return R"({"type":"purchase","productId":"gems","revenue":3.99,"currency":"EUR","purchaseToken":")" + token +
               "\"}\n";
    };
    ZbAdjust::Init();
    // The token lies three levels deep: Payload is a string that holds an object, its json is
    // again a string, and the object in that one has the purchaseToken, here abc. An absent level
    // still reports the purchase, with an empty token, but a Payload of the wrong type or text
    // that is no JSON leaves no line.
    EXPECT_EQ(Report(R"({"Payload": "{\"json\": \"{\\\"purchaseToken\\\": \\\"abc\\\"}\"}"})"), line("abc"));
    EXPECT_EQ(Report(R"({"Payload": "{}"})"), line(""));
    EXPECT_EQ(Report("{}"), line(""));
    EXPECT_EQ(Report(R"({"Payload": 5})"), "");
    EXPECT_EQ(Report("no JSON"), "");

    // The tokens are the application's own, and stay out of the log and the journal.
    const auto setting = Zorbe::ZorbeAdjustSetting::LoadInstance().value();
    EXPECT_EQ(Zorbe::ZorbeAdjustSetting().AdjustAppToken(), "");
    EXPECT_EQ(Zorbe::ZorbeAdjustSetting().AdjustTokenIAP(), "");
    Report("{}");
    for (const std::string& token : {setting.AdjustAppToken(), setting.AdjustTokenIAP()}) {
        // Every text contains the empty string, so with an empty token the searches below would
        // prove nothing.
        ASSERT_FALSE(token.empty());
        EXPECT_EQ(TestLog().Count(token), 0);
        EXPECT_THAT(ReadFile("attribution.jsonl"), testing::Not(testing::HasSubstr(token)));
    }
}

TEST_F(AttributionTest, AdRevenueIsReportedWithItsSource) {
    ZbAdjust::Init();
    ZbAdjust::TrackRevenueMax(0.25, "USD", "Net", "unit", "here");
    ZbAdjust::TrackRevenueAdmob(0.5, "EUR", "unit2", "there");
    // No network is given here, and the expected line leaves the field out instead of writing it
    // empty.
    ZbAdjust::TrackRevenue({.revenue = 1.5, .currency = "USD", .adUnit = "u", .placement = "p"});
    EXPECT_EQ(ReadFile("attribution.jsonl"),
              R"({"type":"adRevenue","source":"Mediation","revenue":0.25,"currency":"USD","adUnit":"unit",)"
              R"("placement":"here","network":"Net"})"
              "\n"
              R"({"type":"adRevenue","source":"SecondNetwork","revenue":0.5,"currency":"EUR","adUnit":"unit2",)"
              R"("placement":"there"})"
              "\n"
              R"({"type":"adRevenue","source":"Mediation","revenue":1.5,"currency":"USD","adUnit":"u","placement":"p"})"
              "\n");
}

TEST_F(AttributionTest, ItNeedsItsSettingsAndAnEventToken) {
    // A token of blanks counts as missing: the purchase is dropped and an error is logged.
    RestartWithAsset("ZorbeAdjustSetting", R"({"AdjustTokenIapAndroid": "  "})");
    EXPECT_EQ(Report("{}"), "");
    EXPECT_TRUE(TestLog().TakeError("token is missing"));

    // Without the asset Init throws, while a later purchase is dropped without an exception.
    RestartWithAsset("ZorbeAdjustSetting", std::nullopt);
    EXPECT_THROW(ZbAdjust::Init(), AssetError);
    EXPECT_EQ(Report("{}"), "");
}

}  // namespace
}  // namespace Testing
