#include "sdk/core/repositories/PlayerInfoRepo.h"

#include <mutex>

#include "sdk/core/concurrent/Shared.h"
#include "sdk/core/repositories/ZorbeDeviceInfoRepo.h"
#include "sdk/core/storage/ZorbeDataPool.h"
#include "sdk/core/support/ZorbeTime.h"

namespace Zorbe::PlayerInfoRepo {
namespace {

struct Facts {
    Facts() { ReadFirstLogin(); }

    void ReadFirstLogin() {
        firstLogInDateTime.Set(pool.GetOrSet(FirstLoginDateKey, ZonedTime::Now()));
        firstLogInMillis = pool.GetOrSet(FirstLoginMillisKey, ZorbeTime::CurrentTimeMillis());
    }

    int MaxPassedLevel() {
        if (!maxPassedLevel) maxPassedLevel = pool.GetOrSet(MaxLevelKey, 0);
        return *maxPassedLevel;
    }

    ZorbeDataPool& pool = ZorbeDataPool::Instance();
    Shared<ZonedTime> firstLogInDateTime;
    std::atomic<std::int64_t> firstLogInMillis = 0;

    /// Guards the values below, which are read from the pool once.
    std::mutex mutex;
    std::optional<std::string> accountId;
    std::optional<int> maxPassedLevel;
    std::optional<int> sessionId;
};

Facts& Player() {
    return LaunchState<Facts>();
}

}  // namespace

void Init() {
    Player().ReadFirstLogin();
}

ZonedTime FirstLogInDateTime() {
    return Player().firstLogInDateTime.Get();
}

std::int64_t FirstLogInMillis() {
    return Player().firstLogInMillis;
}

ZonedTime FirstLoginDate() {
    return FirstLogInDateTime().Date();
}

std::string AccountID() {
    Facts& player = Player();
    const std::scoped_lock lock(player.mutex);
    if (!player.accountId) player.accountId = player.pool.GetOrDefault(AccountIDKey, ZorbeDeviceInfoRepo::DeviceId());
    return *player.accountId;
}

void SetAccountID(const std::string& accountId) {
    Facts& player = Player();
    const std::scoped_lock lock(player.mutex);
    player.accountId = accountId;
    player.pool.Save(AccountIDKey, accountId);
}

int MaxPassedLevel() {
    const std::scoped_lock lock(Player().mutex);
    return Player().MaxPassedLevel();
}

void SetMaxPassedLevel(int level) {
    Facts& player = Player();
    const std::scoped_lock lock(player.mutex);
    if (player.MaxPassedLevel() >= level) return;
    player.maxPassedLevel = level;
    player.pool.Save(MaxLevelKey, level);
}

int InterstitialAdCount() {
    return Player().pool.GetOrSet(InterstitialCountKey, 0);
}

void SetInterstitialAdCount(int count) {
    Player().pool.Save(InterstitialCountKey, count);
}

int RewardAdCount() {
    return Player().pool.GetOrSet(RewardCountKey, 0);
}

void SetRewardAdCount(int count) {
    Player().pool.Save(RewardCountKey, count);
}

int SessionId() {
    Facts& player = Player();
    const std::scoped_lock lock(player.mutex);
    if (!player.sessionId) {
        player.sessionId =
            player.pool.Compute<int>(SessionIDKey, [](bool, int count) { return TruncateToInt(count + 1.0); });
    }
    return *player.sessionId;
}

void SetSessionId(int sessionId) {
    Facts& player = Player();
    const std::scoped_lock lock(player.mutex);
    player.sessionId = sessionId;
    player.pool.Save(SessionIDKey, sessionId);
}

}  // namespace Zorbe::PlayerInfoRepo
