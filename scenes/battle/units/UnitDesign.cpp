/*
 * Holds the table of how each type of unit is drawn, mounted and heard, and looks entries up in
 * it. Each row also carries a function that adds the view class belonging to the type, so code
 * that builds units can stay free of a switch over types. A new type needs a row here before a
 * template can be made for it.
 */
#include "scenes/battle/units/UnitDesign.h"

#include "engine/base/EnumNames.h"
#include "game/battle/views/UnitViews.h"

namespace Scenes {
namespace {

using enum EntityUnitType;

// Each instantiation is a plain function with the same signature, whatever the view's class. That
// lets a constant table keep them as pointers.
template <class View>
EntityView& As(SceneObject& root) {
    return root.Add<View>();
}

/// An enemy that arrows do not knock back.
template <class View>
EntityView& AsSteady(SceneObject& root) {
    // `auto&` keeps the concrete view type until the return, where it converts to the base that
    // the table's signature asks for.
    auto& view = root.Add<View>();
    view.canBeKnockback = false;
    return view;
}

// clang-format off
constexpr UnitDesign kDesigns[] = {
    {A1_Spear,    As<EntityA1>,       Color::Hex(0x3FA7FF), {40, 6},  {0, 84},   "attack_spear"},
    {A2_Bow,      As<EntityA2>,       Color::Hex(0x2FD6C3), {0, 40},  {0, 20},   "attack_bow"},
    {A3_Blade,    As<EntityA3>,       Color::Hex(0x5F7BFF), {0, 0},   {96, 0},   "attack_blade", 2},
    {A4_Wizard,   As<EntityA4>,       Color::Hex(0xB86BFF), {46, 8},  {0, 58},   "attack_wizard"},
    {A5_Healer,   As<EntityA5>,       Color::Hex(0x62DE8E), {42, 10}, {0, 52},   "heal"},
    {A6_Thieft,   As<EntityA6>,       Color::Hex(0x7D86B8), {34, 20}, {0, 54},   "attack_dagger"},
    {E1_Warrior,  As<EntityE1>,       kWhite,               {40, 8},  {0, 72},   "attack_spear"},
    {E2_Tower,    AsSteady<EntityE2>, kWhite,               {0, 0},   {0, 76},   "attack_turret"},
    {E3_Archer,   As<EntityE3>,       kWhite,               {0, 40},  {0, 20},   "attack_bow"},
    {E4_Axe,      As<EntityE4>,       kWhite,               {40, 10}, {0, 82},   "attack_axe"},
    {E5_Onager,   AsSteady<EntityE5>, kWhite,               {0, 0},   {0, -72},  "attack_onager"},
    {E6_Scorpion, AsSteady<EntityE6>, kWhite,               {0, 40},  {0, 32},   "attack_big_bow"},
    {E7_Hammer,   As<EntityE7>,       kWhite,               {0, 0},   {100, 0},  "attack_hammer"},
    {B1_Warrior,  As<EntityB1>,       Color::Hex(0xF0384A), {78, 16}, {0, 172},  "attack_axe"},
    {B2,          As<EntityB2>,       Color::Hex(0xFF7A26), {0, 0},   {164, 0},  "attack_hammer", 2},
    {B3,          As<EntityB3>,       Color::Hex(0xE0409A), {88, 16}, {0, 104},  "attack_wizard"},
    {B4,          As<EntityB4>,       Color::Hex(0xE0562E), {0, 0},   {0, -132}, "attack_onager"},
};
// clang-format on

}  // namespace

// Searches the rows from the top, so if a type were listed twice the first row would win. The
// reference points into the constant table and stays valid for the whole run.
const UnitDesign& DesignOf(EntityUnitType type) {
    const auto found = std::ranges::find(kDesigns, type, &UnitDesign::type);
    if (found == std::end(kDesigns)) throw std::out_of_range(fmt::format("{} has no template", EnumName(type)));
    return *found;
}

}  // namespace Scenes
