/*
 * Prints a block of text about one chosen unit. SetDebugInfo stores the unit's attributes, and
 * OnGui reads them afresh each time it is called, so the numbers follow the fight. The attribute
 * pointer is also the on-off state: null draws nothing. The cards come from the player's save and
 * the current run, not from the unit.
 */
#include "devtools/overlay/DebuggerDisplay.h"

#include "engine/base/Text.h"
#include "game/core/Core.h"
#include "game/core/SceneInstance.h"
#include "game/core/attributes/BaseAttributes.h"

namespace DevTools {
namespace {

constexpr float kLeftMargin = 20;
constexpr Color kTextColor = Color::Hex(0x00FF00);

// The value comes from the caller and the level from the attribute: 12.5 at level 3 under "Power"
// gives "Power: 12.5, lv: 3".
std::string StatLine(std::string_view title, float value, const Attribute& stat) {
    return FormatText("{0}: {1}, lv: {2}\n", title, value, stat.Level());
}

}  // namespace

DebuggerDisplay* DebuggerDisplay::Instance() {
    return SceneInstance<DebuggerDisplay>::Get();
}

void DebuggerDisplay::SetDebugInfo(std::shared_ptr<BaseAttributes> attributes, std::string name) {
    // Compares pointers, not contents, so a second tap on the same unit hides the block, while
    // another unit with equal numbers replaces it.
    if (attributes == attribute) return OffDebugInfo();
    attribute = std::move(attributes);
    unitName = std::move(name);
}

const CardModifierData& DebuggerDisplay::Card() {
    return GameData().cardModifierData;
}

const CardsSaveData& DebuggerDisplay::CardSaveData() {
    return PlayerData().cardsSaveData;
}

void DebuggerDisplay::OnCreate() {
    // Makes this display the one that Instance() can find.
    SceneInstance<DebuggerDisplay>::SetIfNone(this);
}

void DebuggerDisplay::OnGui(std::vector<ImmediateLabel>& labels) {
    if (!attribute) return;
    const Screen& screen = App().GetScreen();
    // Two percent of the height, rounded down: 1080 gives 21. The multiplication must come first,
    // as 2 / 100 is 0 in whole numbers.
    const int fontSize = screen.height * 2 / 100;
    const Vec2 corner(kLeftMargin, 0);
    labels.push_back({.rect = {corner, corner + Vec2(screen.width, fontSize)},
                      .text = DescribeUnit() + DescribeCards(),
                      .fontSize = fontSize,
                      .color = kTextColor});
}

std::string DebuggerDisplay::DescribeUnit() const {
    const BaseAttributes& stats = *attribute;
    std::string text = "Unit: " + unitName + "\n";
    text += StatLine("Health", stats.GetMaxHealth(), stats.maxHealth);
    text += StatLine("Power", stats.GetPower(), stats.power);
    // The reciprocal of the attack speed: 2 gives 0.5. There is no line break, so AtkSpeed follows
    // on the same line.
    text += FormatText("AttackDuration {0} ", 1 / stats.GetAttackSpeed());
    text += StatLine("AtkSpeed", stats.GetAttackSpeed(), stats.atkspeed);
    text += StatLine("CriticalRate", stats.GetCriticalRate(), stats.criticalRate);
    text += StatLine("CriticalFactor", stats.GetCriticalFactor(), stats.criticalFactor);
    // The armor attribute is shown under the title "Shield".
    text += StatLine("Shield", stats.GetArmor(), stats.armor);
    text += StatLine("Defense", stats.GetDefense(), stats.defense);
    text += StatLine("MoveSpeed", stats.GetMoveSpeed(), stats.moveSpeed);
    text += StatLine("RotateSpeed", stats.GetRotateSpeed(), stats.rotateSpeed);
    text += StatLine("AttackDistance", stats.GetAttackRange(), stats.attackDistance);
    text += StatLine("ProjectileSpeed", stats.GetProjectileSpeed(), stats.projectileSpeed);
    text += StatLine("AreaDamageRadius", stats.GetAreaDamageRadius(), stats.areaDamageRadius);
    return text;
}

std::string DebuggerDisplay::DescribeCards() {
    std::string text = "ACTIVE_CARD\n";
    for (const CardEnum card : CardSaveData().acitveCards) {
        // The level is read from the save, the value from the run's modifiers.
        text += FormatText("{0}, lv:{1}, value: {2}\n", card, CardSaveData().GetCardLevel(card),
                           Card().GetCardModifierValue(card));
    }
    return text;
}

}  // namespace DevTools
