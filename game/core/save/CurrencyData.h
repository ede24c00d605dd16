#pragma once

#include "engine/base/BigInteger.h"
#include "engine/base/BigNumber.h"
#include "game/core/Prelude.h"

namespace Game {

/// The player's purse. Every change is announced on the bus; setting an amount also reports it to analytics.
class CurrencyData {
public:
    const BigInteger& Diamond() const { return _diamond; }
    void SetDiamond(const BigInteger& value);
    /// A negative value spends.
    void AddDiamond(const BigInteger& value, bool hasEffect);

    const BigNumber& Crown() const { return _crown; }
    void SetCrown(const BigNumber& value);
    void AddCrown(const BigNumber& value, bool hasEffect);

    /// Multiplies the crowns that kills pay.
    float CrownMultiplier() const { return _crownMultiplier; }
    void SetCrownMultiplier(float value) { _crownMultiplier = value; }

    /// What there was before the last add, for counting up from.
    BigInteger lastDiamond;
    BigNumber lastCrown;

private:
    friend struct JsonForm<CurrencyData>;

    BigInteger _diamond;
    BigNumber _crown;
    float _crownMultiplier = 1;
};

}  // namespace Game

template <>
struct Engine::JsonForm<Game::CurrencyData> {
    static JsonValue Write(const Game::CurrencyData& purse);
    static void Read(const JsonReader& json, Game::CurrencyData& purse);
};
