#pragma once

#include <array>

#include "engine/base/EnumNames.h"
#include "game/core/Prelude.h"

// The bus's events in the order of their numbers, each with the type of its payload if it has one. They are too many
// for Boost.Describe, so this list makes both the enumeration and the table of its names.
// clang-format off
#define GAME_EVENTS(X)                                                                                           \
    X(NONE)                                                                                                      \
    X(NEW_GAME)                           /* int: the episode; 0 is the test episode */                          \
    X(REPLAY)                             /* int: the level */                                                   \
    X(MONEY_CHANGE)                       /* bool: show it with an effect */                                     \
    X(PERMINENT_CROWN_CHANGE)             /* bool: show it with an effect */                                     \
    X(TEMP_CROWN_CHANGE)                  /* bool: show it with an effect */                                     \
    X(DIAMOND_CHANGE)                     /* bool: show it with an effect */                                     \
    X(UPGRADE_UNIT_AMOUNT)                /* EntityUnitType */                                                   \
    X(UPGRADE_POWER)                      /* EntityUnitType */                                                   \
    X(UPGRADE_HEALTH)                     /* EntityUnitType */                                                   \
    X(UPDATE_HEALTH_ON_UPGRADE)                                                                                  \
    X(UPGRADE_ATKSPD)                     /* EntityUnitType */                                                   \
    X(UNLOCK_NEWUNIT)                     /* EntityUnitType */                                                   \
    X(LOCK_NEWUNIT)                       /* EntityUnitType */                                                   \
    X(ALLY_CHANGE)                        /* int: the new count */                                               \
    X(SHOW_FIRST_UNLOCK_UNIT_BASE_VALUE)  /* std::array<int, 2>: the unit type, and how many came before it */   \
    X(START_OFFER_ROUTINE)                                                                                       \
    X(SHOW_OFFER_BUTTON)                  /* bool: shown */                                                      \
    X(STOP_OFFER_ROUTINE)                                                                                        \
    X(SPAWN_ALLY)                         /* SpawnUnitStruct */                                                  \
    X(PAUSE_POPUP)                        /* bool */                                                             \
    X(PAUSE_GAME)                         /* bool: paused */                                                     \
    X(SPEED_UP_GAME)                      /* float: the speed factor */                                          \
    X(UNLOCK_CARD_SLOT)                                                                                          \
    X(ADD_ACTIVE_CARD)                    /* CardEnum */                                                         \
    X(REMOVE_ACTIVE_CARD)                 /* CardEnum */                                                         \
    X(UPDATE_ACTIVE_CARD)                 /* CardEnum */                                                         \
    X(SHOW_WORKSHOP_UPGRADE_DETAILS)      /* WorkshopUpgrade */                                                  \
    X(BACK_TO_PRRVIOUS_STATE)                                                                                    \
    X(GAME_STATE_CHANGE)                  /* UIScreenBase*: the screen being shown */                            \
    X(START_LEVEL)                        /* int: the level */                                                   \
    X(LEVEL_INITIALIZED)                                                                                         \
    X(LEVEL_END)                          /* bool: won */                                                        \
    X(WIN_LEVEL)                                                                                                 \
    X(LOSE_LEVEL)                                                                                                \
    X(LUCKY_UNIT_SPIN)                                                                                           \
    X(INGAME_OFFER)                                                                                              \
    X(NEW_CARD_UNLOCK)                    /* CardData */                                                         \
    X(GACHA_CARD_UNLOCK)                  /* std::vector<CardEnum> */                                            \
    X(SHOW_CARD_DETAILS)                  /* CardEnum */                                                         \
    X(QUIT_SESSION)                                                                                              \
    X(WIN_EPISODE)                                                                                               \
    X(UNLOCK_EPISODE)                     /* int: the episode */                                                 \
    X(SHOW_SELECT_EPISODE)                                                                                       \
    X(SELECT_EPISODE)                     /* int: the episode */                                                 \
    X(RATE_GAME)                                                                                                 \
    X(HIDE_NONCONSUMABLE_IAP)             /* std::string: the product id */                                      \
    X(SHOW_NO_AD_SALE_POPUP)                                                                                     \
    X(SHOW_EPIC_PACK_SALE_POPUP)                                                                                 \
    X(SHOW_STARTER_PACK_SALE_POPUP)                                                                              \
    X(SHOW_SPEED_UP_SALE_POPUP)                                                                                  \
    X(MAIN_MENU)                                                                                                 \
    X(OPEN_MAIN_MENU_SCREEN)              /* int: the page */                                                    \
    X(SHOW_REAL_HEALTH)                   /* bool */                                                             \
    X(ENTITY_TAKE_DAMAGE)                 /* int: the unit's id */                                               \
    X(REVIVE_UNIT)                        /* SpawnUnitStruct */                                                  \
    X(SETTING)                                                                                                   \
    X(SET_AUDIO_SFX)                      /* bool: sound effects are on */                                       \
    X(FREE_REWARD)                        /* CurrencyType */                                                     \
    X(TUTORIAL_UPGRADE)                                                                                          \
    X(TUTORIAL_CARD)
// clang-format on

namespace Game {

#define GAME_EVENT_VALUE(name) name,
enum class EventName { GAME_EVENTS(GAME_EVENT_VALUE) };
#undef GAME_EVENT_VALUE

}  // namespace Game

#define GAME_EVENT_ENTRY(name) Engine::Enumerator<Game::EventName>{Game::EventName::name, #name},
template <>
inline constexpr auto Engine::kEnumerators<Game::EventName> = std::array{GAME_EVENTS(GAME_EVENT_ENTRY)};
#undef GAME_EVENT_ENTRY
#undef GAME_EVENTS
