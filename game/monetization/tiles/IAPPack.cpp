/*
 * Takes a tile from price to grant. On its first frame it hooks up the buy button and fills in the
 * price, at once or when the store reports ready. A click asks the manager for the purchase, and
 * success grants the contents, records the pack and then tells OnBuySuccessAction. Subclasses
 * replace single steps of this chain through the virtual methods.
 */
#include "game/monetization/tiles/IAPPack.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/Core.h"
#include "game/core/SceneInstance.h"
#include "game/monetization/analytics/AppTrackingEvent.h"
#include "game/monetization/iap/IAPConfig.h"
#include "game/monetization/iap/IAPManager.h"
#include "game/monetization/iap/PackGrants.h"

namespace Game {
namespace {

constexpr auto kInShop = AppTrackingEvent::IapPlacement::_shop;

IAP::IAPManager& Manager() {
    return SceneInstance<IAP::IAPManager>::Require();
}

}  // namespace

// The reference points into the catalog, so it holds only as long as the catalog keeps that entry.
const IAPPackData& IAPPack::GetPackData() const {
    const IAPPackData* pack = Configs().IAPConfig->GetPackData(_id);
    if (!pack) throw std::logic_error("The catalog has no pack \"" + _id + '"');
    return *pack;
}

bool IAPPack::IsRewarded() const {
    return PackData().IsRewarded();
}

void IAPPack::OnFirstFrame() {
    _buyButton->onClick.Add(this, [this] { OnClickBuy(); });
    // Only a price has to wait for the store, which may never start.
    if (Manager().IsInitialized() || IsRewarded()) {
        SetupProductData();
    } else {
        Manager().OnInitializeCompleted.Add(this, [this] { SetupProductData(); });
    }
}

void IAPPack::OnDestroy() {
    StopWaitingForStore();
}

// Unlike Manager(), this accepts that there is no manager, since it also runs while the tile is
// being destroyed.
void IAPPack::StopWaitingForStore() {
    if (IAP::IAPManager* manager = IAP::IAPManager::Instance()) manager->OnInitializeCompleted.Remove(this);
}

// An empty price leaves the text as it was. The subscription ends either way, so the store's
// signal fills a tile in once at most.
void IAPPack::SetupProductData() {
    const std::string price = IsRewarded() ? "FREE" : Manager().GetProductPrice(_id);
    if (!price.empty()) _priceText->SetText(price);
    StopWaitingForStore();
}

void IAPPack::OnClickBuy() {
    RequestPurchase();
    AppTrackingEvent::PushEvent_IAPClickBuy(_id, kInShop);
}

// The tile may be gone when the store answers. A success is then granted through the manager's own
// player data and catalog, so the purchase is not lost, while a failure goes unreported.
void IAPPack::RequestPurchase() {
    const Handle<IAPPack> tile = this;
    const auto onSuccess = [tile, &pack = PackData()] {
        if (tile) return tile->OnBuySuccess();
        IAP::GrantWithoutTile(Manager().PlayerData(), pack, *Manager()._IAPConfig);
    };
    Manager().BuyProduct(_id, onSuccess, [tile](const std::string& err) {
        if (tile) tile->OnBuyFailed(err);
    });
}

// AddConsume is virtual, so each kind of tile grants its own contents here. Listeners hear of it
// last, when the player data already holds both the contents and the purchase.
void IAPPack::OnBuySuccess() {
    AddConsume();
    IAP::RecordPurchase(PlayerData(), PackData());
    AppTrackingEvent::PushEvent_IAPPurchaseSuccess(_id, kInShop);
    OnBuySuccessAction();
}

void IAPPack::OnBuyFailed(const std::string& err) {
    AppTrackingEvent::PushEvent_IAPPurchaseFail(_id, kInShop, err);
}

void IAPPack::AddConsume() {
    IAP::GrantContents(PlayerData(), PackData());
}

}  // namespace Game
