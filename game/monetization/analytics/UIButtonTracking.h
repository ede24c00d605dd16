#pragma once

#include <string>

#include <boost/describe/enum.hpp>

#include "engine/scene/Component.h"
#include "engine/ui/PointerHandlers.h"
#include "game/core/Prelude.h"

namespace Game {

/// Where a button is, under the name that is reported.
BOOST_DEFINE_ENUM_CLASS(ScreenPlacement, main_menu, battle, card, upgrade, shop, gameplay, offer_ingame,
                        unit_spin_select, setting, pause, level_lose, level_quit, chapter_win, chaper_unlock, new_card,
                        new_multi_card, card_detail, upgrade_detail, sale_no_ad, rating, free_reward)

/// Reports each press on its object to analytics.
class UIButtonTracking final : public Component, public PressHandler {
public:
    explicit UIButtonTracking(ScreenPlacement placement = {}, std::string btnName = {})
        : placement(placement), btnName(std::move(btnName)) {}

    void OnPointerDown(const PointerEvent& event) override;

    // Set by the scene.
    ScreenPlacement placement;
    std::string btnName;
};

}  // namespace Game
