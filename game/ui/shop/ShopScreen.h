#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/ui/screens/UIScrollPageBase.h"

namespace Game {

class IAPPack;

/// The main menu's shop page. It takes away the tiles of the permanent packs that the player owns.
class ShopScreen final : public UIScrollPageBase {
public:
    void HidePurchasedNonConsumable();
    /// A pack that removes the ads takes its whole section with it.
    void HideNonConsumableIAP(const std::string& id);
    /// Null for a product without a tile here.
    IAPPack* GetIAPPacks(const std::string& id);

    void OnPageAcitve() override;
    void OnPageDeactive() override;

    // Set by the scene.
    std::vector<IAPPack*> _IAPPacks;

protected:
    void OnFirstFrame() override { HidePurchasedNonConsumable(); }

private:
    std::map<std::string, IAPPack*> _IAPPackDict;
    float _timeShow = 0;
};

}  // namespace Game
