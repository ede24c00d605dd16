/*
 * Flashes a body white after a hit and rounds health for its label.
 */
#include "game/battle/effects/Effects.h"

#include "engine/graphics/Renderer.h"
#include "engine/scene/Time.h"

namespace Game {
namespace {

constexpr float kFlashSeconds = 0.2f;
constexpr float kFlashHoldSeconds = 0.05f;

}  // namespace

Routine FlashWhite(Renderer* body, Color baseColor) {
    for (float elapsed = 0; elapsed < kFlashSeconds;) {
        // At 0.05 s the colour is a quarter of the way back.
        body->SetPropertyColor(Material::kBaseColor, Lerp(kWhite, baseColor, elapsed / kFlashSeconds));
        elapsed += Time::Delta();
        co_await NextFrame();
    }
    co_await Seconds(kFlashHoldSeconds);
    // The loop ends before its blend reaches 1, so the exact colour is set here.
    body->SetPropertyColor(Material::kBaseColor, baseColor);
}

int ShownHealth(float health) {
    // 7.9 shows as 7, and 0.4 as 1.
    const int whole = TruncateToInt(health);
    return whole == 0 ? 1 : whole;
}

}  // namespace Game
