/*
 * Feeds arbitrary bytes to the readers of the save, the preferences and the store, and to the
 * whole game launched on such files. Make picks a target by name, and its Feed may then be called
 * repeatedly. Input that a reader refuses is dropped or must be kept aside, while accepted input
 * is used, written and read once more. Require throws when a promise fails, which is how a fault
 * reaches the caller.
 */
#include "tests/fuzz/FuzzTarget.h"

#include <sstream>

#include "engine/base/Files.h"
#include "engine/base/Preferences.h"
#include "engine/base/json/JsonReader.h"
#include "game/core/GameAssets.h"
#include "game/core/save/SaveRepair.h"
#include "game/core/util/BigNumberUtils.h"
#include "services/local/StoreLedger.h"
#include "tools/playtest/Interpreter.h"

namespace Fuzz {
namespace {

using namespace Engine;

// Fixed, so that the day on which an input is run does not change what the game does with it.
constexpr std::chrono::year_month_day kDate = std::chrono::year(2025) / 3 / 10;

// Turns a JsonError into an empty result; other exceptions pass through and count as faults.
std::optional<JsonValue> TryParse(std::string_view text) {
    try {
        return JsonValue::Parse(text);
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

/// The save's text: read, repaired, reckoned with and written again.
class SaveTarget final : public FuzzTarget {
public:
    void Feed(std::string_view input) override {
        auto player = Load(input);
        if (!player) return;
        // The first load has already repaired the player, so its text must be a fixed point:
        // loading it, with a second repair, and writing it again has to give the same text.
        const auto again = Load(TextOf(*player));
        Require(again && TextOf(*again) == TextOf(*player), "a loaded save is loaded again unchanged");
        Use(*player);
        // Asks only that the text loads, since repair may still change a save after Use has
        // altered it.
        Require(Load(TextOf(*player)).has_value(), "a save that was played on can be loaded");
    }

private:
    static std::string TextOf(const Game::PlayerData& player) {
        return JsonForm<Game::PlayerData>::Write(player).Text();
    }

    std::optional<Game::PlayerData> Load(std::string_view text) const {
        Game::PlayerData player;
        try {
            // Syntax errors and values that the reader rejects both end as a refusal.
            JsonReader(JsonValue::Parse(text), {}).Read(player);
        } catch (const JsonError&) {
            return std::nullopt;
        }
        // Outside the try block, so a JsonError thrown by the repair would not pass for refused
        // input.
        Game::RepairSave(player, _assets.configs, _assets.workshopGroups);
        return player;
    }

    // Does the sums of play on a repaired save: buys upgrades, unlocks cards, spends gems and
    // multiplies crowns. It changes the player in place, and Feed then checks that the result
    // still loads.
    void Use(Game::PlayerData& player) const {
        Game::CurrencyData& purse = player.currencyData;
        for (const auto& [upgrade, level] : player.workShopDatas.workshopUpgradeLevels) {
            const auto* data = _assets.configs.GetWorkshopUpgradeData(upgrade);
            // A save may name an upgrade that the configs have no data for; it is skipped.
            if (!data) continue;
            Require(std::isfinite(data->GetMultiplierValue(level)), "an upgrade has a value");
            if (purse.Crown() >= data->GetCost(level)) purse.AddCrown(-data->GetCost(level), false);
        }
        Game::CardsSaveData& cards = player.cardsSaveData;
        const Game::CardConfigs& deck = _assets.configs.cardConfigs;
        for (const Game::CardEnum card : cards.acitveCards) {
            // Checked after RepairSave, which must have left only cards that the configs know.
            Require(deck.FindCardData(card), "a worn card exists");
            cards.UnlockCard(card, deck.GetCardAmountLevel(cards.GetCardLevel(card)));
        }
        // No balance check comes first, unlike with the crowns above, so a purse with fewer gems
        // than the cost is tried too.
        purse.AddDiamond(-deck.cardUnlockCost, false);
        purse.SetCrown(purse.Crown() * purse.CrownMultiplier() + purse.lastCrown);
        // The texts are not used; the calls are here to show that any amount can be formatted.
        Game::BigNumberUtils::ToKMB(purse.Diamond());
        Game::BigNumberUtils::ToKMB(purse.Crown());
    }

    // Declared before _assets, so the session exists when GameAssets::Get() is called. It serves
    // every input of this target, whereas LaunchTarget starts a session for each.
    Playtest::Session _session{{.date = kDate}};
    const Game::GameAssets& _assets = Game::GameAssets::Get();
};

/// `prefs.json`, and after a line "--" its backup.
class PreferencesTarget final : public FuzzTarget {
public:
    void Feed(std::string_view input) override {
        constexpr std::string_view kSeparator = "\n--\n";
        const TemporaryFolder temporary;
        const auto& folder = temporary.Path();
        // Without a separator find gives npos and the text is the whole input, so no backup is
        // written. With `{"int":1}`, the separator and `{}`, the text is 9 characters long, the
        // separator 4, and the backup starts at 13.
        const std::string_view text = input.substr(0, input.find(kSeparator));
        Files::Append(folder / "prefs.json", text);
        if (text != input) Files::Append(folder / "prefs.json.bak", input.substr(text.size() + kSeparator.size()));

        // Created only after both files are in place, so that it finds them as a launch would.
        Preferences preferences(folder);
        const auto values = TryParse(text);
        // The target parses the text itself, to know without asking Preferences whether the file
        // had to be kept as unreadable.
        if (!values || !values->IsObject()) {
            Require(Files::Read(folder / "prefs.json.unreadable") == text, "an unreadable file is kept");
        }
        for (int copies = 0; preferences.Has("bad"); ++copies) {
            // Allows 100 calls of SetAside; if "bad" is still there after them, an endless loop is
            // reported as a fault instead of hanging the run.
            Require(copies < 100, "setting a value aside comes to an end");
            preferences.SetAside("bad");
        }
        // The raw input becomes a value too, so the writer has to cope with any bytes in a string.
        preferences.SetString("new", input);
        Require(preferences.Save(), "they can be saved");

        // A second object on the same folder stands for the next launch.
        const Preferences again(folder);
        Require(!again.WasUnreadable() && again.HasString("new"), "what was saved can be read");
        for (const char* key : {"int", "float", "text"}) {
            // Both sides go through the same typed getters, so a value of the wrong kind passes as
            // long as both objects answer alike.
            Require(ValuesOf(again, key) == ValuesOf(preferences, key), "a value outlasts a launch");
        }
    }

private:
    static std::tuple<int, float, std::string> ValuesOf(const Preferences& preferences, std::string_view key) {
        return {preferences.GetInt(key), preferences.GetFloat(key), preferences.GetString(key)};
    }

    Log::Sink _silence{[](auto, auto) {}};
};

/// `store.json`.
class StoreTarget final : public FuzzTarget {
public:
    // Whatever the file holds, the ledger must load, take a payment and hand its state on to a
    // second ledger that reads the same file.
    void Feed(std::string_view input) override {
        const TemporaryFolder folder;
        const auto file = folder.Path() / "store.json";
        Files::Append(file, input);

        Services::Local::StoreLedger ledger(file);
        Require(ledger.Load(), "the store can start");
        // Either the file is still in place, or its exact bytes were moved to the unreadable copy.
        Require(Files::Exists(file) || Files::Read(file.string() + ".unreadable") == input,
                "an unreadable file is kept");
        // Finishes one old transaction before paying, so that the later count covers a removal as
        // well as an addition. The id is copied so that it does not depend on the list entry while
        // Finish works on it.
        if (!ledger.Unfinished().empty()) ledger.Finish(std::string(ledger.Unfinished().front().id));
        Require(ledger.Pay("fuzzed", true), "it takes a payment");

        Services::Local::StoreLedger again(file);
        Require(again.Load() && again.ReceiptOf("fuzzed"), "a receipt outlasts a launch");
        Require(again.Unfinished().size() == ledger.Unfinished().size(), "no transaction is lost");
    }

private:
    Log::Sink _silence{[](auto, auto) {}};
};

/// The whole game, launched on `{"save": ..., "preferences": {...}, "store": ...}` and led through its pages and into a
/// battle. It is slow, so the syntax is left to the other targets.
class LaunchTarget final : public FuzzTarget {
public:
    void Feed(std::string_view input) override {
        const auto files = TryParse(input);
        if (!files || !files->IsObject()) return;
        // Declared before the session and so destroyed after it: the game keeps its folder until
        // it has shut down.
        const TemporaryFolder folder;
        WriteFiles(*files, folder.Path());

        Playtest::Session session({.dataFolder = folder.Path(), .date = kDate});
        std::istringstream tour(kTour);
        std::ostringstream answers;
        // The interpreter takes its commands from the tour as if they were typed. Its answers are
        // not looked at; the session's errors decide.
        Playtest::Interpreter(session).Converse(tour, answers);
        for (const std::string& error : session.Errors()) {
            // Damaged input may be logged as set aside, but any other logged error is a fault.
            Require(error.find("is set aside") != std::string::npos, "no error is logged, but " + error);
        }
    }

private:
    /// What a save does not allow is passed over.
    static constexpr const char* kTour = R"(
        wait 5
        tap Banner
        tap NavBar/SHOP
        wait 0.5
        tap gem_free/_adButton
        wait 0.1
        tap NavBar/CARDS
        wait 0.5
        tap _buyCardBtn
        wait 0.5
        tap _claimBtn
        wait 0.5
        tap NavBar/UPGRADE
        wait 0.5
        tap Power/_upgradeButton
        tap NavBar/BATTLE
        wait 0.5
        tap _nextBtn
        tap _btnPlay
        wait 0.6
        tap btnSpawnUnit
        tap _watchAdButton
        wait 3.5
        tap Ad/close
        wait 3
        tap btnPause
        wait 0.5
        tap btnHome
        monkey 3
        quit)";

    static void WriteFiles(const JsonValue& files, const std::filesystem::path& folder) {
        const JsonValue* given = files.Find("preferences");
        // Anything but an object is replaced by an empty one, so that the save can be added as a
        // member.
        JsonValue preferences = given && given->IsObject() ? *given : JsonValue::Object();
        // The save goes in as a string that holds JSON: `{"save": {"a": 1}}` stores the text of
        // the inner object, not the object itself. It is set after the given preferences are
        // copied.
        if (const auto* save = files.Find("save")) preferences.Set(Game::PlayerDataHolder::PLAYER_DATA, save->Text());
        Files::Append(folder / "prefs.json", preferences.Text());
        if (const auto* store = files.Find("store")) Files::Append(folder / "store.json", store->Text());
    }
};

}  // namespace

std::unique_ptr<FuzzTarget> FuzzTarget::Make(std::string_view name) {
    if (name == "save") return std::make_unique<SaveTarget>();
    if (name == "preferences") return std::make_unique<PreferencesTarget>();
    if (name == "store") return std::make_unique<StoreTarget>();
    if (name == "launch") return std::make_unique<LaunchTarget>();
    return nullptr;
}

}  // namespace Fuzz
