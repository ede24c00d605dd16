#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/core/Enums.h"
#include "tools/playtest/Prelude.h"

namespace Game {
class BaseAttributes;
}

namespace Playtest {

/// What a sensible player makes of the battle screen's offers at this moment. A squad is as strong as its damage times
/// its health, and the best buy is the one that adds most to that for each coin. It only reads the game.
class SquadPlan {
public:
    SquadPlan();

    /// The button to tap now; nothing while saving up. With `wantsNewTypes` off that is never the wheel's.
    std::optional<std::string> NextButton(bool wantsNewTypes) const;
    /// Whether an ally that can attack lives, or could be bought.
    bool CanFightOn() const;

private:
    /// The living units of one type.
    struct Troop {
        /// What one of them deals or heals in a second.
        double Output() const;

        Game::EntityUnitType type;
        const Game::BaseAttributes* stats;
        bool isHealer;
        int count = 0;
    };

    struct Offer {
        Game::EntityUnitType type;
        const char* button;
        int price;
        /// The share by which it makes the squad stronger.
        double gain;
    };

    std::vector<Offer> Offers(bool wantsNewTypes) const;
    bool HasRoomFor(const Troop& troop, bool wantsNewTypes) const;
    /// Nothing once every type is unlocked.
    std::optional<int> SpinPrice() const;

    std::vector<Troop> _troops;
    int _fighters = 0;
    double _money;
};

}  // namespace Playtest
