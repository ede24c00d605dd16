#pragma once

#include "game/core/Prelude.h"

namespace Game {

struct IAPPackData;
struct PlayerData;

/// What the packs give. The tiles grant through these, and so does `IAPManager` for a purchase that no tile waits for.
namespace IAP {

class IAPConfig;

/// The diamonds, crowns, speed and crown multiplier of an ordinary pack.
void GrantContents(PlayerData& player, const IAPPackData& pack);
/// The player owns a permanent pack from now on, and only a consumable stays on sale.
void RecordPurchase(PlayerData& player, const IAPPackData& pack);

/// Ends the ads, and gives the pack's diamonds and crowns.
void GrantRemoveAdsContents(PlayerData& player, const IAPPackData& pack);
/// One no-ads pack makes the others pointless, so all count as owned and go off sale.
void RecordRemoveAdsPurchase(PlayerData& player, const IAPConfig& catalog);

/// All that the pack's tile in the shop would do for a purchase.
void GrantWithoutTile(PlayerData& player, const IAPPackData& pack, const IAPConfig& catalog);
/// Gives back a permanent pack that was bought earlier, without effects or events, and takes it off sale.
void GrantRestored(PlayerData& player, const IAPPackData& pack);

}  // namespace IAP
}  // namespace Game
