#pragma once

#include "engine/base/Files.h"
#include "engine/base/Preferences.h"
#include "engine/base/Text.h"
#include "game/core/Core.h"
#include "game/core/GameAssets.h"
#include "services/local/LocalServices.h"
#include "tests/support/EngineTest.h"

namespace Testing {

using namespace Game;
using Texts = std::vector<std::string>;

/// Notes the events that it hears, as "NAME payload".
class EventLog : public Tracked {
public:
    EventLog(std::initializer_list<EventName> events) {
        for (const EventName event : events)
            EventDispatcher::Instance().AddListener(event, this, &EventLog::OnEvent, 9);
    }

    /// What it has heard since it was last asked.
    Texts Take() { return std::exchange(_heard, {}); }

private:
    void OnEvent(EventName event, const Payload& payload) {
        _heard.push_back(ToText(event) + (payload.IsEmpty() ? "" : " " + payload.ToString()));
    }

    Texts _heard;
};

/// A launch with the shipped data, the local services and a data controller, but without battlefield or screens.
/// A test sets the values that it depends on.
class CoreTest : public EngineTest {
protected:
    CoreTest() {
        Services::Local::ProvideAll();
        auto& data = Spawn<DataController>();
        data._gameConfigs = &Configs();
        data._playerDataHolder = &Holder();
    }

    static GameConfigs& Configs() { return GameAssets::Get().configs; }
    static PlayerDataHolder& Holder() { return GameAssets::Get().playerDataHolder; }
    static PlayerData& Player() { return Holder().PlayerData(); }
    static DataController& Data() { return BehaviourBase::Data(); }
    static GameData& CurrentRun() { return BehaviourBase::GameData(); }
    static void Raise(EventName event, const Payload& payload = kNoPayload) {
        EventDispatcher::Instance().Dispatch(event, payload);
    }

    /// Gives the upgrade this value, by way of a level of 2.
    static void SetWorkshop(WorkshopUpgrade upgrade, float value) {
        auto& upgrades = Configs()._workshopUpgradeDatas;
        std::ranges::find(upgrades, upgrade, &WorkshopUpgradeData::WorkshopUpgrade)->ValuePolynomialData = {0,
                                                                                                            value / 2};
        Player().workShopDatas.workshopUpgradeLevels[upgrade] = 2;
    }
    /// Wears a card of this value from the next run on, by way of a level of 2.
    static void Wear(CardEnum card, float value) {
        std::ranges::find(Configs().cardConfigs._cardDatas, card, &CardData::Card)->ValuePolynomialData = {0,
                                                                                                           value / 2};
        Player().cardsSaveData.cardUnlocked[card].level = 2;
        Player().cardsSaveData.SetSelectCard(card, true);
    }
};

}  // namespace Testing
