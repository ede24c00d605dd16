/*
 * Works on real files in a temporary folder to show that data survives failed writes, damaged
 * files and restarts. Plain file replacement comes first, and the preferences tests build on it by
 * preparing a main file and a backup, then reading the folder to see what was kept. A second
 * launch is played by constructing another object on the same folder. The asset tests use the same
 * fixture for lookup by name and for error messages.
 */
#include <csignal>

#include <gmock/gmock.h>
#include <sys/resource.h>

#include "engine/base/Assets.h"
#include "engine/base/Files.h"
#include "engine/base/FolderLock.h"
#include "engine/base/Preferences.h"
#include "engine/base/TemporaryFolder.h"
#include "engine/base/json/Json.h"
#include "tests/support/LogRecorder.h"

namespace Engine {
namespace {

using testing::EndsWith;
using Testing::TestLog;
using testing::ThrowsMessage;

/// While it lives, no file can grow beyond a few bytes.
class FullDisk {
public:
    // Going over the size limit raises SIGXFSZ, which ends the process by default. With the signal
    // ignored the write fails with an error instead.
    FullDisk() : _handler(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &_limit);
        // The hard limit is kept as it was, because an ordinary process may raise its soft limit
        // again only up to that.
        const rlimit full{2, _limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
    }
    ~FullDisk() {
        // The limit is lifted before the old handler returns, so that the handler is never in
        // force together with the tiny limit.
        setrlimit(RLIMIT_FSIZE, &_limit);
        std::signal(SIGXFSZ, _handler);
    }

private:
    rlimit _limit{};
    void (*_handler)(int);
};

class FilesTest : public testing::Test {
protected:
    std::optional<std::string> Read(const char* name) const { return Files::Read(folder / name); }
    void Write(const char* name, std::string_view contents) const { Files::Replace(folder / name, contents); }

    TemporaryFolder temporary;
    // This refers into the member above, which must therefore be declared first.
    const std::filesystem::path& folder = temporary.Path();
};

TEST_F(FilesTest, AFailedReplacementLeavesTheOldFileAndNothingElse) {
    Write("file", "old");
    // The temporary lives until the end of the full expression, so the limit covers the
    // replacement and is gone before the files are read back. The extra brackets keep the comma
    // from splitting the macro's arguments.
    EXPECT_FALSE((FullDisk(), Files::Replace(folder / "file", "something new")));
    EXPECT_TRUE(TestLog().TakeError("Cannot write"));
    EXPECT_EQ(Read("file"), "old");
    // A single entry means that no half-written helper file stays behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1);
}

TEST_F(FilesTest, WhatIsSetAsideIsNeverOverwritten) {
    const std::string bytes("\0\xFF", 2);
    // The third round repeats the first contents, which are already set aside, so no third file
    // appears.
    for (const std::string& contents : {bytes, std::string("second"), bytes}) {
        Write("file", contents);
        EXPECT_TRUE(Files::SetAside(folder / "file"));
    }
    EXPECT_FALSE(Read("file"));
    EXPECT_EQ(Read("file.unreadable"), bytes);
    EXPECT_EQ(Read("file.unreadable.2"), "second");
    EXPECT_FALSE(Read("file.unreadable.3"));
}

TEST_F(FilesTest, AFolderIsClaimedByOneCopyAtATime) {
    std::optional<FolderLock> first(folder / "new");
    EXPECT_FALSE(first->IsInUseElsewhere());
    // The lock is noticed even from within the same process.
    EXPECT_TRUE(FolderLock(folder / "new").IsInUseElsewhere());
    first.reset();
    EXPECT_FALSE(FolderLock(folder / "new").IsInUseElsewhere());
}

using PreferencesTest = FilesTest;

TEST_F(PreferencesTest, SurviveALaunchAndKeepTheCopyBefore) {
    Preferences first(folder);
    first.SetInt("i", -3);
    first.SetFloat("f", 0.1f);
    first.SetString("s", "{\"a\"}");
    first.Save();

    Preferences second(folder);
    EXPECT_FALSE(second.WasUnreadable());
    EXPECT_EQ(second.GetInt("i"), -3);
    EXPECT_EQ(second.GetFloat("f"), 0.1f);
    EXPECT_EQ(second.GetString("s"), "{\"a\"}");
    // The stored value is text, so the fallback is returned.
    EXPECT_EQ(second.GetInt("s", 9), 9);
    second.Remove("s");
    second.Save();
    // Setting the value it already has must not count as a change. Another write would push the
    // current file into the backup and lose the \"s\" that it still holds.
    second.SetInt("i", -3);
    second.Save();
    EXPECT_EQ(Read("prefs.json"), R"({"i":-3,"f":0.1})");
    EXPECT_EQ(Read("prefs.json.bak"), R"({"i":-3,"f":0.1,"s":"{\"a\"}"})");
}

TEST_F(PreferencesTest, AnUnreadableFileGivesWayToTheBackupEvenAcrossACrash) {
    Write("prefs.json", "{\"level\":");
    Write("prefs.json.bak", R"({"level":4})");
    // The object is dropped without saving, as in a crash just after the damaged file was found.
    // The next launch must then still find the backup.
    EXPECT_TRUE(Preferences(folder).WasUnreadable());
    EXPECT_TRUE(TestLog().TakeError("prefs.json is unreadable"));
    EXPECT_EQ(Read("prefs.json.unreadable"), "{\"level\":");

    Preferences next(folder);
    EXPECT_EQ(next.GetInt("level"), 4);
    next.Save();
    EXPECT_EQ(Read("prefs.json"), R"({"level":4})");
    EXPECT_EQ(Read("prefs.json.bak"), R"({"level":4})");
}

TEST_F(PreferencesTest, StartEmptyWhenBothCopiesAreUnreadable) {
    Write("prefs.json", "");
    // A list is valid JSON, but preferences need an object at the top.
    Write("prefs.json.bak", "[]");
    EXPECT_TRUE(Preferences(folder).WasUnreadable());
    EXPECT_TRUE(TestLog().TakeError("is unreadable"));
    EXPECT_EQ(Read("prefs.json.unreadable"), "");
    EXPECT_EQ(Read("prefs.json.bak.unreadable"), "[]");
}

TEST_F(PreferencesTest, ABadValueNeverReplacesTheLastGoodCopy) {
    Write("prefs.json", R"({"save":"bad","other":2})");
    Write("prefs.json.bak", R"({"save":"good","other":1})");
    Preferences preferences(folder);
    // The refused text goes to a file of its own and the backup's value takes its place, while
    // \"other\" keeps its newer value of 2.
    preferences.SetAside("save");
    preferences.Save();
    EXPECT_EQ(Read("save.unreadable"), "bad");
    EXPECT_EQ(Read("prefs.json"), R"({"other":2,"save":"good"})");
    // The backup stays as it was, since copying the old main file over it would replace the good
    // value with the bad one.
    EXPECT_EQ(Read("prefs.json.bak"), R"({"save":"good","other":1})");

    // The restored value is refused as well. The backup has nothing else to offer, so the key
    // disappears and the text gets the next free name.
    preferences.SetAside("save");
    EXPECT_FALSE(preferences.Has("save"));
    EXPECT_EQ(Read("save.unreadable.2"), "good");
}

TEST_F(PreferencesTest, AFullDiskLosesNothingAndTheNextSaveCatchesUp) {
    Write("prefs.json", R"({"save":"bad"})");
    Preferences preferences(folder);
    bool saved = true;
    {
        const FullDisk full;
        // The three bytes of the bad value exceed the limit of two, so it cannot be set aside yet.
        // It has to remain in the main file until it is stored elsewhere.
        preferences.SetAside("save");
        saved = preferences.Save();
    }
    EXPECT_FALSE(saved);
    EXPECT_TRUE(TestLog().TakeError("Cannot write"));
    EXPECT_EQ(Read("prefs.json"), R"({"save":"bad"})");

    // With room again, one save writes both the value set aside earlier and the preferences
    // without it.
    EXPECT_TRUE(preferences.Save());
    EXPECT_EQ(Read("save.unreadable"), "bad");
    EXPECT_EQ(Read("prefs.json"), "{}");
}

using AssetsTest = FilesTest;

TEST_F(AssetsTest, AreFoundByNameInsideTheirOwnFolder) {
    Write("art/icons/coin.svg", "<svg/>");
    Write("secret.svg", "");
    const Assets assets(folder);
    EXPECT_EQ(assets.Read(AssetKind::Art, "icons/coin"), "<svg/>");
    EXPECT_THAT(assets.Names(AssetKind::Art), testing::ElementsAre("icons/coin"));
    // Neither a step upwards nor an absolute path may reach the file beside the art folder.
    // Joining an absolute path to a folder would otherwise discard the folder.
    for (const std::string& name : {std::string("../secret"), (folder / "secret").string(), std::string()}) {
        EXPECT_FALSE(assets.Exists(AssetKind::Art, name));
        EXPECT_THROW(assets.Read(AssetKind::Art, name), AssetError);
    }
}

TEST_F(AssetsTest, ErrorsGiveTheFileThePlaceAndTheReason) {
    Write("data/prices.json", "[1,\n true]");
    const Assets assets(folder);
    // The place combines the line in the text with the position in the list, counted from zero, so
    // [1] is the second item.
    EXPECT_THAT([&] { assets.Load<std::vector<int>>("prices"); },
                ThrowsMessage<AssetError>(EndsWith("data/prices.json: line 2, [1]: expected a number, found true")));
    EXPECT_THAT([&] { assets.Load<int>("none"); },
                ThrowsMessage<AssetError>(EndsWith("data/none.json: the file is missing")));
}

}  // namespace
}  // namespace Engine
