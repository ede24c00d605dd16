/*
 * Changes the purse's amounts and announces each change; the setters leave the `last` amounts
 * alone.
 */
#include "game/core/save/CurrencyData.h"

#include <utility>

#include "game/core/events/EventDispatcher.h"
#include "game/monetization/analytics/AppTrackingEvent.h"

namespace Game {

void CurrencyData::SetDiamond(const BigInteger& value) {
    _diamond = value;
    EventDispatcher::Instance().Dispatch(EventName::DIAMOND_CHANGE, false);
    AppTrackingEvent::PushUserProperties("hard_currency_current", _diamond.ToString());
}

void CurrencyData::AddDiamond(const BigInteger& value, bool hasEffect) {
    // The sum is worked out before the exchange, which returns the old amount: spending 20 of 50
    // leaves `lastDiamond` at 50 and the purse at 30.
    lastDiamond = std::exchange(_diamond, _diamond + value);
    EventDispatcher::Instance().Dispatch(EventName::DIAMOND_CHANGE, hasEffect);
}

void CurrencyData::SetCrown(const BigNumber& value) {
    _crown = value;
    EventDispatcher::Instance().Dispatch(EventName::PERMINENT_CROWN_CHANGE, false);
    // Only the reported amount is rounded down; the purse keeps its fraction.
    AppTrackingEvent::PushUserProperties("soft_currency_current", _crown.Floor().ToString());
}

void CurrencyData::AddCrown(const BigNumber& value, bool hasEffect) {
    lastCrown = std::exchange(_crown, _crown + value);
    EventDispatcher::Instance().Dispatch(EventName::PERMINENT_CROWN_CHANGE, hasEffect);
}

}  // namespace Game
