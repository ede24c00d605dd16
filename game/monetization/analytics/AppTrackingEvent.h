#pragma once

#include <optional>
#include <string_view>

#include "game/monetization/analytics/EventRecords.h"
#include "sdk/tracking/ZbTrack.h"

namespace Game {

/// Reports what the player does, with one operation for each kind of event. Durations are in seconds.
class AppTrackingEvent {
public:
    /// Left out of the event when it is `std::nullopt`.
    using TextArg = std::optional<std::string_view>;
    using IapPlacement = Analytics::Feature_IAP_TRACK::PLACEMENT;
    using TutorialType = Analytics::Feature_TUTORIAL_TRACK::TYPE_TUTORIAL;
    using CardActionType = Analytics::Feature_CARD_TRACK::TYPE;
    using GemPosition = Analytics::Feature_GEM_TRACK::POSITION;

    static void LogEvent(const Zorbe::Record auto& obj) { Zorbe::ZbTrack::LogEvent(obj); }
    /// Dropped while the analytics service is not ready.
    static void PushUserProperties(std::string_view name, std::string_view value);

    static void PushEvent_LoadingStart();
    static void PushEvent_LoadingComplete(float duration);
    static void PushEvent_LevelStart(int episode, int level);
    static void PushEvent_LevelEnd(bool isUseBooster, float duration, bool isViewAds, bool isWin, int episode,
                                   int level, bool isQuit);
    static void PushEvent_ChapterUnlock(int chapter);
    static void PushEvent_Booster(TextArg boosterName, bool isIn, TextArg placement);
    static void PushEvent_Tutorial(TutorialType type, int step);
    /// The end of a tutorial is not reported.
    static void PushEvent_TutorialEnd(TutorialType /*type*/) {}
    static void PushEvent_UITrack(TextArg screenName, TextArg btnName);

    static void PushEvent_IAPOpen(TextArg typeShop, TextArg viewFrom);
    static void PushEvent_IAPClose(TextArg typeShop, TextArg viewFrom, float duration);
    static void PushEvent_IAPClickBuy(TextArg productId, IapPlacement placement);
    static void PushEvent_IAPPurchaseSuccess(TextArg productID, IapPlacement placement);
    static void PushEvent_IAPPurchaseFail(TextArg productID, IapPlacement placement, TextArg err);

    static void PushEvent_CardEnter();
    static void PushEvent_CardEnd(float duration);
    static void PushEvent_CardAction(CardActionType position);
    static void PushEvent_CardEquip(TextArg id);

    static void PushEvent_UpgradeWorkshopEnter();
    static void PushEvent_UpgradeWorkshopExit(float duration);
    /// Both take the index of the workshop's panel.
    static void PushEvent_UpgradeWorkshop(int panel, TextArg id);
    static void PushEvent_UpgradeUnlock(int type);

    static void PushEvent_GemTrackIn(int value, GemPosition position);
    static void PushEvent_GemTrackOut(int value, GemPosition position);
    static void PushEvent_StarIn(double value, TextArg position);
    static void PushEvent_StarOut(int value, TextArg position);
    static void PushEvent_CoinTrackIngameIn(int chapter, int level, TextArg json);
    static void PushEvent_CoinTrackIngameOut(int chapter, int level, TextArg json);
};

}  // namespace Game
