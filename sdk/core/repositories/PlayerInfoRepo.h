#pragma once

#include <cstdint>
#include <string>

#include "sdk/core/support/ZonedTime.h"

/// Facts about the player, kept in the data pool. Any thread may use them.
namespace Zorbe::PlayerInfoRepo {

inline constexpr const char* AnalyticDataPrefix = "Analytic_SDK_Data_";
inline constexpr const char* AccountIDKey = "Analytic_SDK_Data_Account_ID_Key";
inline constexpr const char* FirstLoginDateKey = "FIRST_DATE";
inline constexpr const char* FirstLoginMillisKey = "CREATE_DATE";
inline constexpr const char* MaxLevelKey = "Analytic_SDK_Data_Max_Level";
inline constexpr const char* InterstitialCountKey = "Analytic_SDK_Data_Interstitial_Ad_Count";
inline constexpr const char* RewardCountKey = "Analytic_SDK_Data_Reward_Ad_Count";
inline constexpr const char* SessionIDKey = "Session_Count";

/// Reads the first login from the pool, or stores this moment as it. The first use of anything here does so too.
void Init();

ZonedTime FirstLogInDateTime();
std::int64_t FirstLogInMillis();
/// The day of the first login, at midnight.
ZonedTime FirstLoginDate();

/// The device's identifier until one is set.
std::string AccountID();
void SetAccountID(const std::string& accountId);

int MaxPassedLevel();
/// Only ever raises it.
void SetMaxPassedLevel(int level);

int InterstitialAdCount();
void SetInterstitialAdCount(int count);
int RewardAdCount();
void SetRewardAdCount(int count);

/// This launch's number, from 1. A launch counts only if it asks.
int SessionId();
void SetSessionId(int sessionId);

}  // namespace Zorbe::PlayerInfoRepo
