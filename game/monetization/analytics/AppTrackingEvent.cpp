/*
 * Turns the game's moments into typed analytics records and hands them to `LogEvent`; user
 * properties alone go directly to Firebase. Each function picks the record's enum values and turns
 * numbers into text, while the fields it doesn't name keep their defaults. Small helpers hold what
 * several events share: purchase steps, coin flows and the numbering of upgrade panels. The
 * initializers must name the fields in the order in which the record declares them, which is why
 * that order differs from one record to another.
 */
#include "game/monetization/analytics/AppTrackingEvent.h"

#include "sdk/analytics/ZbFirebase.h"

namespace Game {
namespace {

using Analytics::RecordText;
using Loading = Analytics::Feature_LOADING_SCREEN;
using LevelTrack = Analytics::Feature_LEVEL_TRACK;
using Iap = Analytics::Feature_IAP_TRACK;
using Card = Analytics::Feature_CARD_TRACK;
using Upgrade = Analytics::Feature_UPGRADE_TRACK;
using Gem = Analytics::Feature_GEM_TRACK;
using Star = Analytics::Feature_STAR_TRACK;
using Coin = Analytics::Feature_COIN_TRACK;

// At most two decimals, without trailing zeros: 3.14159 gives "3.14" and 2 gives "2". It takes the
// float durations as well as the double star amounts.
std::string TwoDecimals(auto value) {
    return FormatNumber(value, "0.##");
}

// Panels count from 0 and the enum from 1, so panel 0 becomes 1 and panel 2 becomes 3. Nothing
// checks the range, so the caller must pass the index of a real panel.
Upgrade::UPGRADE_TYPE UpgradeTypeOf(int panel) {
    return static_cast<Upgrade::UPGRADE_TYPE>(panel + 1);
}

// The three purchase events differ only in the step, and a failure adds its error text. The other
// two leave `error` empty.
void LogPurchaseStep(Iap::ACTION_NAME step, AppTrackingEvent::TextArg productId, Iap::PLACEMENT placement,
                     AppTrackingEvent::TextArg error = {}) {
    AppTrackingEvent::LogEvent(Iap{.action_type = Iap::ACTION_TYPE::_action,
                                   .action_name = step,
                                   .placement = placement,
                                   .product_id = RecordText(productId),
                                   .error_message = RecordText(error)});
}

// Coins in and out are told apart by the action type alone. `json` goes into `value` as text and
// is not checked here.
void LogCoins(Coin::ACTION_TYPE direction, int chapter, int level, AppTrackingEvent::TextArg json) {
    AppTrackingEvent::LogEvent(Coin{
        .action_type = direction, .chapter_id = ToText(chapter), .level_id = ToText(level), .value = RecordText(json)});
}

}  // namespace

void AppTrackingEvent::PushUserProperties(std::string_view name, std::string_view value) {
    Zorbe::ZbFirebase::SetUserProperty(name, value);
}

void AppTrackingEvent::PushEvent_LoadingStart() {
    LogEvent(Loading{.action_name = Loading::ACTION_NAME::_start});
}

// `duration` is in seconds. `LoadingController` measures it from just before the start event until
// the screen has faded, so the hold and the fade are part of it.
void AppTrackingEvent::PushEvent_LoadingComplete(float duration) {
    LogEvent(Loading{.duration = TwoDecimals(duration), .action_name = Loading::ACTION_NAME::_end});
}

// Carries the same level and chapter fields as `PushEvent_LevelEnd`, so a start can be set beside
// its end.
void AppTrackingEvent::PushEvent_LevelStart(int episode, int level) {
    LogEvent(LevelTrack{.action_type = LevelTrack::ACTION_TYPE::_start,
                        .action_name = LevelTrack::ACTION_NAME::_start,
                        .level = ToText(level),
                        .chapter_id = ToText(episode)});
}

void AppTrackingEvent::PushEvent_LevelEnd(bool isUseBooster, float duration, bool isViewAds, bool isWin, int episode,
                                          int level, bool isQuit) {
    using Event = LevelTrack;
    // Quitting changes only the action name; the result still comes from `isWin`. A run given up
    // without a win is thus sent as `_surrender` with `_lose`, and one played to a defeat as
    // `_end` with `_lose`.
    LogEvent(Event{.action_type = Event::ACTION_TYPE::_end,
                   .action_name = isQuit ? Event::ACTION_NAME::_surrender : Event::ACTION_NAME::_end,
                   .level = ToText(level),
                   .result = isWin ? Event::RESULT::_win : Event::RESULT::_lose,
                   .duration = TwoDecimals(duration),
                   .is_use_booster = isUseBooster ? Event::IS_USE_BOOSTER::_1 : Event::IS_USE_BOOSTER::_0,
                   .is_view_ads = isViewAds ? Event::IS_VIEW_ADS::_1 : Event::IS_VIEW_ADS::_0,
                   .chapter_id = ToText(episode)});
}

// An unlock has no end event here; it is sent as the chapter's `_start`.
void AppTrackingEvent::PushEvent_ChapterUnlock(int chapter) {
    using Event = Analytics::Feature_CHAPTER_TRACK;
    LogEvent(Event{.action_type = Event::ACTION_TYPE::_start, .chapter = ToText(chapter)});
}

void AppTrackingEvent::PushEvent_Booster(TextArg boosterName, bool isIn, TextArg placement) {
    using Event = Analytics::Feature_BOOSTER_TRACK;
    // The action type is the same both ways, so only the action name tells a booster gained from
    // one used up.
    LogEvent(Event{.action_type = Event::ACTION_TYPE::_action,
                   .action_name = isIn ? Event::ACTION_NAME::_in : Event::ACTION_NAME::_out,
                   .booster_name = RecordText(boosterName),
                   .placement = RecordText(placement)});
}

void AppTrackingEvent::PushEvent_Tutorial(TutorialType type, int step) {
    using Event = Analytics::Feature_TUTORIAL_TRACK;
    // Every step is sent as a `_start`, so progress shows only in `step`.
    LogEvent(Event{.type_tutorial = type,
                   .action_type = Event::ACTION_TYPE::_start,
                   .action_name = Event::ACTION_NAME::_start,
                   .step = ToText(step)});
}

void AppTrackingEvent::PushEvent_UITrack(TextArg screenName, TextArg btnName) {
    using Event = Analytics::Feature_UI_TRACK;
    LogEvent(Event{.action_type = Event::ACTION_TYPE::_action,
                   .action_name = Event::ACTION_NAME::_click,
                   .placement = RecordText(screenName),
                   .button_name = RecordText(btnName)});
}

// Pass the same shop type and origin to `PushEvent_IAPClose`, or the two events can't be matched.
void AppTrackingEvent::PushEvent_IAPOpen(TextArg typeShop, TextArg viewFrom) {
    LogEvent(Iap{.action_type = Iap::ACTION_TYPE::_start,
                 .action_name = Iap::ACTION_NAME::_show,
                 .type_shop = RecordText(typeShop),
                 .view_from = RecordText(viewFrom)});
}

void AppTrackingEvent::PushEvent_IAPClose(TextArg typeShop, TextArg viewFrom, float duration) {
    LogEvent(Iap{.action_type = Iap::ACTION_TYPE::_end,
                 .action_name = Iap::ACTION_NAME::_end,
                 .type_shop = RecordText(typeShop),
                 .view_from = RecordText(viewFrom),
                 .duration = TwoDecimals(duration)});
}

// The first step of a purchase. Success or failure follows as an event of its own, with the same
// product and placement fields.
void AppTrackingEvent::PushEvent_IAPClickBuy(TextArg productId, IapPlacement placement) {
    LogPurchaseStep(Iap::ACTION_NAME::_click_button_iap, productId, placement);
}

void AppTrackingEvent::PushEvent_IAPPurchaseSuccess(TextArg productID, IapPlacement placement) {
    LogPurchaseStep(Iap::ACTION_NAME::_purchase_success, productID, placement);
}

void AppTrackingEvent::PushEvent_IAPPurchaseFail(TextArg productID, IapPlacement placement, TextArg err) {
    LogPurchaseStep(Iap::ACTION_NAME::_purchase_error, productID, placement, err);
}

void AppTrackingEvent::PushEvent_CardEnter() {
    LogEvent(Card{.action_name = Card::ACTION_NAME::_start, .action_type = Card::ACTION_TYPE::_start});
}

void AppTrackingEvent::PushEvent_CardEnd(float duration) {
    LogEvent(Card{.action_name = Card::ACTION_NAME::_end,
                  .action_type = Card::ACTION_TYPE::_end,
                  .duration = TwoDecimals(duration)});
}

// Despite its name, `position` fills the record's `type`.
void AppTrackingEvent::PushEvent_CardAction(CardActionType position) {
    LogEvent(
        Card{.action_name = Card::ACTION_NAME::_action, .action_type = Card::ACTION_TYPE::_action, .type = position});
}

// Has its own action name and the card's id, but no `type`, unlike `PushEvent_CardAction`.
void AppTrackingEvent::PushEvent_CardEquip(TextArg id) {
    LogEvent(Card{.action_name = Card::ACTION_NAME::_card_equip,
                  .action_type = Card::ACTION_TYPE::_action,
                  .id_card = RecordText(id)});
}

void AppTrackingEvent::PushEvent_UpgradeWorkshopEnter() {
    LogEvent(Upgrade{.action_name = Upgrade::ACTION_NAME::_start, .action_type = Upgrade::ACTION_TYPE::_start});
}

void AppTrackingEvent::PushEvent_UpgradeWorkshopExit(float duration) {
    LogEvent(Upgrade{.action_name = Upgrade::ACTION_NAME::_end,
                     .action_type = Upgrade::ACTION_TYPE::_end,
                     .duration = TwoDecimals(duration)});
}

// `panel` is the index from 0 that `UpgradeTypeOf` expects, not the enum's value.
void AppTrackingEvent::PushEvent_UpgradeWorkshop(int panel, TextArg id) {
    LogEvent(Upgrade{.action_name = Upgrade::ACTION_NAME::_upgrade_skill_star,
                     .action_type = Upgrade::ACTION_TYPE::_action,
                     .id_workshop = RecordText(id),
                     .upgrade_type = UpgradeTypeOf(panel)});
}

// `type` is a panel index here too, in spite of its name, and goes through the same shift by one.
void AppTrackingEvent::PushEvent_UpgradeUnlock(int type) {
    LogEvent(Upgrade{.action_name = Upgrade::ACTION_NAME::_unlock_range_star,
                     .action_type = Upgrade::ACTION_TYPE::_action,
                     .upgrade_type = UpgradeTypeOf(type)});
}

// The direction stands in `type`, and the value is sent as given, with no sign added for gems
// going out.
void AppTrackingEvent::PushEvent_GemTrackIn(int value, GemPosition position) {
    LogEvent(Gem{.type = Gem::TYPE::_in, .value = ToText(value), .position = position});
}

void AppTrackingEvent::PushEvent_GemTrackOut(int value, GemPosition position) {
    LogEvent(Gem{.type = Gem::TYPE::_out, .value = ToText(value), .position = position});
}

// Stars coming in may be fractions and are rounded to two decimals, so 12.345 loses its last
// digit. Those going out are whole numbers and need no rounding.
void AppTrackingEvent::PushEvent_StarIn(double value, TextArg position) {
    LogEvent(Star{.value = TwoDecimals(value), .type = Star::TYPE::_in, .position = RecordText(position)});
}

void AppTrackingEvent::PushEvent_StarOut(int value, TextArg position) {
    LogEvent(Star{.value = ToText(value), .type = Star::TYPE::_out, .position = RecordText(position)});
}

// `json` describes the coins of one level; the chapter and level are sent beside it as texts of
// their own.
void AppTrackingEvent::PushEvent_CoinTrackIngameIn(int chapter, int level, TextArg json) {
    LogCoins(Coin::ACTION_TYPE::_in, chapter, level, json);
}

void AppTrackingEvent::PushEvent_CoinTrackIngameOut(int chapter, int level, TextArg json) {
    LogCoins(Coin::ACTION_TYPE::_out, chapter, level, json);
}

}  // namespace Game
