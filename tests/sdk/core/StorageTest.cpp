/*
 * Tests JSON type names, text files, the key-value pool and the player and device facts against
 * real files under the test's data folder, often checking both a call's result and the exact text
 * on disk. The pool works in memory and reaches Sdk/Data.txt when the app stops, by losing focus
 * or quitting. A test that reads that file therefore stops the app first, and one that checks what
 * lasts calls Launch() to start again over the same folder.
 */
#include "sdk/core/repositories/PlayerInfoRepo.h"
#include "sdk/core/repositories/ZorbeDeviceInfoRepo.h"
#include "sdk/core/storage/ZorbeDataPool.h"
#include "tests/sdk/core/CoreTest.h"

namespace Zorbe {
namespace {

using namespace std::string_view_literals;

struct Shape : IJsonPolymorphic {
    int x = 0;
};
BOOST_DESCRIBE_STRUCT(Shape, (), (x))

struct Circle : Shape {
    int radius = 1;
};
BOOST_DESCRIBE_STRUCT(Circle, (Shape), (radius))

struct Stranger : IJsonPolymorphic {};
BOOST_DESCRIBE_STRUCT(Stranger, (), ())

using Shapes = std::vector<std::shared_ptr<Shape>>;

class StorageTest : public CoreTest {
protected:
    static ZorbeDataPool& Pool() { return ZorbeDataPool::Instance(); }

    std::filesystem::path PathOf(const char* name) const { return _dataFolder.Path() / "data" / name; }
    // Starts the app over a pool file with these contents. The running app has to go first, so
    // that nothing it writes on its way out replaces them, and the file must be in place before
    // Launch().
    void LaunchWithPoolFile(std::string_view contents) {
        _app.reset();
        Files::Replace(PathOf("Sdk/Data.txt"), contents);
        Launch();
    }
};

TEST_F(StorageTest, OnlyANestedObjectOfASubclassCarriesItsTypeName) {
    JsonUtil::RegisterSubclass<Shape, Circle>("Art.Circle", "Game");
    const Shapes shapes{std::make_shared<Shape>(), std::make_shared<Circle>(), nullptr};
    const std::string text = R"([{"x":0},{"$type":"Art.Circle, Game","x":0,"radius":1},null])";
    EXPECT_EQ(JsonUtil::ToJson(shapes), text);
    EXPECT_EQ(JsonUtil::ToJson(JsonUtil::FromJson<Shapes>(text)), text);
    EXPECT_EQ(JsonUtil::ToJson(shapes[1]), R"({"x":0,"radius":1})");

    const JsonSettings plain{JsonSettings::TypeNames::None};
    EXPECT_EQ(JsonUtil::ToJson(shapes, plain), R"([{"x":0},{"x":0,"radius":1},null])");
    // With type names off, $type is ignored on reading too, so the second element comes back as a
    // plain Shape and its radius is lost.
    EXPECT_EQ(JsonUtil::ToJson(JsonUtil::FromJson<Shapes>(text, plain)), R"([{"x":0},{"x":0},null])");
}

TEST_F(StorageTest, ATypeNameCreatesOnlyARegisteredSubclassOfTheDeclaredType) {
    // Stranger is registered, but under IJsonPolymorphic, and it is no Shape, so a list of Shapes
    // must refuse it. This test does not register Art.Circle, so a registration left over from
    // another test would make the second text readable. The third has a $type that is not a
    // string.
    JsonUtil::RegisterSubclass<IJsonPolymorphic, Stranger>("Stranger", "Game");
    for (const char* text :
         {R"([{"$type":"Stranger, Game"}])", R"([{"$type":"Art.Circle, Game"}])", R"([{"$type":1}])"}) {
        EXPECT_THROW(JsonUtil::FromJson<Shapes>(text), JsonError);
    }
}

TEST_F(StorageTest, AFileIsSavedAppendedLoadedAndDeleted) {
    const _File file("notes/a");
    EXPECT_EQ(file.Load<int>(), std::nullopt);
    EXPECT_TRUE(Files::Exists(PathOf("notes")));
    file.Append("1");
    file.Append(2);
    EXPECT_EQ(_File("notes/a.txt").Load<int>(), 12);
    file.Save(std::vector{1});
    EXPECT_EQ(Files::Read(PathOf("notes/a.txt")), "[1]");
    EXPECT_EQ(file.Load<int>(), std::nullopt);

    // The same letter behind the byte order marks of UTF-8, UTF-16 in both byte orders and
    // little-endian UTF-32. The last mark begins with FF FE, the whole of the second, so the
    // longer one has to be recognised first. The sv suffix keeps the zero bytes, at which a plain
    // C string would end.
    for (const auto marked : {"\xEF\xBB\xBFé"sv, "\xFF\xFE\xE9\0"sv, "\xFE\xFF\0\xE9"sv, "\xFF\xFE\0\0\xE9\0\0\0"sv}) {
        file.Save(marked);
        EXPECT_EQ(file.Load(), "é");
    }
    // Loading strips the mark, so this writes back the bare letter. An empty optional appends
    // nothing, but saving one leaves an empty file, which loads as "" and not as missing.
    file.Save(file.Load());
    file.Append(std::nullopt);
    EXPECT_EQ(Files::Read(PathOf("notes/a.txt")), "é");
    file.Save(std::nullopt);
    EXPECT_EQ(file.Load(), "");

    file.Delete();
    file.Delete();
    EXPECT_EQ(file.Load(), std::nullopt);
}

TEST_F(StorageTest, AFailedWriteIsLoggedAndNotThrown) {
    _File("a").Save("old");
    _File("a.txt/below").Save("new");
    EXPECT_TRUE(TestLog().TakeError("Cannot write"));
    // Circle is not registered in this test, so it cannot be turned into JSON. That failure must
    // come before the file is touched, since the old contents have to survive.
    _File("a").Save(Shapes{std::make_shared<Circle>()});
    EXPECT_TRUE(TestLog().TakeError("not a registered subclass"));
    EXPECT_EQ(_File("a").Load(), "old");
}

TEST_F(StorageTest, ThePoolKeepsItsStoredFormAcrossAStopAndALaunch) {
    LaunchWithPoolFile(R"({"gone":null,"n":"3"})");
    EXPECT_FALSE(Pool().HasKey("gone"));
    Pool().Save<std::string>("s", "word");
    Pool().Save("t", ZonedTime::Now());
    _app->SetFocused(false);
    // Each value is stored as a string that holds its JSON, so a text carries a second, escaped
    // pair of quotes. The null entry was dropped on loading and is not written back.
    const std::string stored = R"({"n":"3","s":"\"word\"","t":"\"2024-03-05T23:30:00.25+01:00\""})";
    EXPECT_EQ(Files::Read(PathOf("Sdk/Data.txt")), stored);
    // A pause while the game is already stopped is no second stop.
    Pool().Delete("s");
    _app->SetPaused(PauseReason::Background, true);
    EXPECT_EQ(Files::Read(PathOf("Sdk/Data.txt")), stored);

    Launch();
    EXPECT_EQ(Pool().GetOrDefault("n", 0), 3);
    EXPECT_EQ(Pool().GetOrDefault("t", ZonedTime()), ZonedTime::Now());
}

TEST_F(StorageTest, ADamagedPoolFileIsSetAsideBeforeItIsReplaced) {
    LaunchWithPoolFile(R"({"n":"3")");
    EXPECT_EQ(Pool().GetOrSet("n", 1), 1);
    _app->Quit();
    EXPECT_EQ(Files::Read(PathOf("Sdk/Data.txt.unreadable")), R"({"n":"3")");
    EXPECT_EQ(Files::Read(PathOf("Sdk/Data.txt")), R"({"n":"1"})");
}

TEST_F(StorageTest, ThePoolComputesUnderItsOwnRules) {
    const auto plusOne = [](int value) { return value + 1; };
    EXPECT_EQ(Pool().ComputeIfPresent<int>("n", plusOne), std::pair(false, 0));
    // Without a value type the function merely runs for an absent key and its result is not
    // stored: this 9 is dropped, and n is still absent for the typed call below, which stores 3.
    Pool().ComputeIfAbsent("n", [] { return 9; });
    Pool().Save("m", 1);
    Pool().ComputeIfAbsent("m", [] { ADD_FAILURE() << "ran on a present key"; });
    EXPECT_EQ(Pool().ComputeIfAbsent<int>("n", [] { return 3; }), std::pair(true, 3));
    EXPECT_EQ(Pool().ComputeIfAbsent<int>("n", [] { return 9; }), std::pair(false, 0));
    // The value returned is the one from before the change, here 3, while the pool now holds 4.
    EXPECT_EQ(Pool().ComputeIfPresent<int>("n", plusOne), std::pair(true, 3));
    EXPECT_EQ(Pool().GetOrSet("n", 9), 4);
    // An exception from the function does not reach the caller, but it removes the key.
    Pool().ComputeIfPresent<int>("n", [](int) { throw std::runtime_error("no"); });
    EXPECT_FALSE(Pool().HasKey("n"));

    Pool().Save("n", 1);
    Pool().Compute<std::optional<int>>("n", [](bool, auto) { return std::nullopt; });
    EXPECT_FALSE(Pool().HasKey("n"));
}

TEST_F(StorageTest, ATextThatDoesNotReadCountsAsMissing) {
    for (const char* key : {"a", "b", "c"}) Pool().Save<std::string>(key, "word");
    EXPECT_EQ(Pool().GetOrDefault("a", 7), 7);
    EXPECT_EQ(Pool().GetOrDefault<std::string>("a", ""), "word");
    EXPECT_EQ(Pool().GetOrSet("a", 7), 7);
    EXPECT_EQ(Pool().GetOrDefault("a", 0), 7);
    EXPECT_EQ(Pool().Compute<int>("b", [](bool hasValue, int) { return hasValue ? 1 : 2; }), 2);
    // The key is there but holds no int to pass on, so the result is true with a 0, and the key is
    // removed instead of being set to 1.
    EXPECT_EQ(Pool().ComputeIfPresent<int>("c", [](int) { return 1; }), std::pair(true, 0));
    EXPECT_FALSE(Pool().HasKey("c"));

    Pool().Save("none", std::optional<int>());
    EXPECT_EQ(Pool().GetOrDefault<std::optional<int>>("none", 7), std::nullopt);
    EXPECT_EQ(Pool().GetOrDefault("none", 7), 7);
}

TEST_F(StorageTest, ThePoolLosesNoUpdateWhileItIsBeingSaved) {
    {
        const std::jthread writers(InParallel, 4, [](int) {
            for (int i = 0; i < 300; ++i) Pool().Compute<int>("n", [](bool, int value) { return value + 1; });
            EXPECT_EQ(PlayerInfoRepo::SessionId(), 1);
        });
        // Even steps take the focus away, which saves the pool while the writers may still be at
        // work. They are joined at the end of this block, before the next launch.
        for (int i = 0; i < 6; ++i) _app->SetFocused(i % 2 == 1);
    }
    Launch();
    EXPECT_EQ(Pool().GetOrDefault("n", 0), 1200);
}

TEST_F(StorageTest, ThePlayersFactsCarryOverToTheNextLaunch) {
    using namespace PlayerInfoRepo;
    EXPECT_EQ(ZorbeDeviceInfoRepo::PackageName() + ZorbeDeviceInfoRepo::DeviceName(), "org.example.gamemy phone");
    EXPECT_EQ(AccountID(), "AB-12");
    EXPECT_EQ(InterstitialAdCount(), 0);
    // Reading the account id gave AB-12 without storing it, while reading the count stored its
    // starting 0.
    EXPECT_TRUE(!Pool().HasKey(AccountIDKey) && Pool().HasKey(InterstitialCountKey));
    EXPECT_EQ(SessionId() + SessionId(), 2);
    SetAccountID("me");
    SetRewardAdCount(4);
    SetMaxPassedLevel(5);

    Launch(std::chrono::days(1));
    Launch(std::chrono::days(2));
    // A lower level does not replace a higher one, so 5 stays. The session id is 2 on this third
    // launch; the one between never asked for it.
    SetMaxPassedLevel(3);
    EXPECT_EQ(std::tuple(SessionId(), AccountID(), RewardAdCount(), MaxPassedLevel()), std::tuple(2, "me", 4, 5));
    EXPECT_EQ(FirstLoginDate().ToString(), "2024-03-05T00:00:00+01:00");
    EXPECT_EQ(FirstLogInMillis(), 1709677800250);
}

/// The variables that choose the user's locale, in order of precedence, set for a while.
class LocaleVariables {
public:
    using Values = std::array<const char*, 3>;

    LocaleVariables() {
        for (std::size_t i = 0; i < kNames.size(); ++i) {
            // The text is copied, since a later setenv may invalidate the pointer from getenv.
            if (const char* value = std::getenv(kNames[i])) _saved[i] = value;
        }
    }
    ~LocaleVariables() {
        for (std::size_t i = 0; i < kNames.size(); ++i) Set(i, _saved[i] ? _saved[i]->c_str() : nullptr);
    }

    void Set(const Values& values) {
        for (std::size_t i = 0; i < kNames.size(); ++i) Set(i, values[i]);
    }

private:
    static constexpr Values kNames{"LC_ALL", "LC_CTYPE", "LANG"};

    static void Set(std::size_t index, const char* value) {
        value ? setenv(kNames[index], value, 1) : unsetenv(kNames[index]);
    }

    std::array<std::optional<std::string>, 3> _saved;
};

TEST_F(StorageTest, TheDeviceFactsAreLoweredForAllOfUnicodeWhateverTheLocale) {
    // Each has a capital beyond A to Z, so that lowering only A to Z shows as plainly as not lowering at all.
    _device->application = {"Org.ÉCOLE.Game", "ÉCRAN Ünal", "2.0-ΒΗΤΑ"};
    // The byte FF never occurs in valid UTF-8. It has to pass unchanged without keeping the
    // letters after it from being lowered.
    _device->device.name = "\xFFMY Ωmega";
    const std::pair<const std::string& (*)(), std::string_view> facts[] = {
        {ZorbeDeviceInfoRepo::PackageName, "org.école.game"},
        {ZorbeDeviceInfoRepo::GameName, "écran ünal"},
        {ZorbeDeviceInfoRepo::AppVersion, "2.0-βητα"},
        {ZorbeDeviceInfoRepo::DeviceName, "\xFFmy ωmega"},
    };
    LocaleVariables variables;
    // A locale without UTF-8, a UTF-8 one, and one that is not installed.
    for (const LocaleVariables::Values& locale :
         {LocaleVariables::Values{"C", nullptr, nullptr}, LocaleVariables::Values{nullptr, "C.UTF-8", "C"},
          LocaleVariables::Values{"xx_YY.UTF-8", nullptr, nullptr}}) {
        variables.Set(locale);
        Launch();
        for (const auto& [fact, lowered] : facts) {
            EXPECT_EQ(fact(), lowered) << (locale[0] ? locale[0] : locale[1]);
        }
    }
}

}  // namespace
}  // namespace Zorbe
