// The saved data on a real disk: kills, damage, no room, no rights and a second copy of the game.
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <filesystem>
#include <limits>

#include "engine/core/text_parsing.h"
#include "engine/scene/runtime.h"
#include "platform/folders.h"
#include "platform/scripted_platform.h"
#include "platform/store/sqlite_store.h"

namespace orbwright {
namespace {

namespace fs = std::filesystem;
using platform::SqliteStore;
using platform::TemporaryFolder;
using testing::HasSubstr;

// An empty game that saves in a folder.
struct Game {
    explicit Game(const std::string& folder) : scripted(1, folder) {}

    void Step(int frames = 1) {
        for (int frame = 0; frame < frames; ++frame) scripted.Step(runtime);
    }

    // Comes before runtime, which is built from its interfaces and must be destroyed before it.
    platform::ScriptedPlatform scripted;
    Runtime runtime{scripted.interfaces, AssetFiles({platform::ShippedAssetsFolder()}), EngineComponents(), 1};
};

// Returns what the action wrote to stderr. An exception is reported as a failure and stops here,
// so the capture is still closed.
std::string LogOf(const std::function<void()>& action) {
    testing::internal::CaptureStderr();
    EXPECT_NO_THROW(action());
    return testing::internal::GetCapturedStderr();
}

std::string Contents(const TemporaryFolder& folder, std::string_view file) {
    return AssetFiles({folder.Path()}).Read(file).value_or("");
}

// What the next start would find if the game that is using the folder were killed now.
StoredValues SavedIn(const TemporaryFolder& folder) {
    // Loads from a copy, since a folder in use refuses a second store, and since opening it could
    // recover or move the very files under test. The copy takes along whatever lies beside the
    // database, such as its log.
    const TemporaryFolder copy;
    fs::copy(folder.Path(), copy.Path());
    return SqliteStore(copy.Path()).Load();
}

TEST(SavedData, KeepsTypesAndBytesAndForgetsWhatIsDeleted) {
    const TemporaryFolder folder;
    // The float 2.0 must not come back as an int, nor "007" as a number. The last value holds a
    // zero byte, so its length of 4 is given: one byte, the zero and the two bytes of é.
    const StoredValues values{{"int", std::numeric_limits<int>::min()},
                              {"whole float", 2.0F},
                              {"float", 0.1F},
                              {"digits", "007"},
                              {"empty", ""},
                              {"'); DROP TABLE store; --", std::string("\xff\0é", 4)}};
    {
        // The block ends this store before the next opens the same folder, which would otherwise
        // be refused.
        SqliteStore store(folder.Path());
        // The key "digits" starts as an int and is then overwritten with text, so the type has to
        // change along with the value.
        ASSERT_TRUE(store.Write({{"gone", 1}, {"digits", 7}}));
        StoreChanges changes(values.begin(), values.end());
        // A change without a value deletes the key.
        changes["gone"] = std::nullopt;
        ASSERT_TRUE(store.Write(changes));
    }
    EXPECT_EQ(SqliteStore(folder.Path()).Load(), values);
}

// Spans many pages, so that a torn write would show and the log is often folded into the file.
StoredValues StateAfterFrame(int frame) {
    if (frame == 0) return {};
    // Each frame adds its own key and drops the one before, so a half-saved frame shows as two
    // such keys or none.
    StoredValues values{{"frame", frame}, {fmt::format("only in {}", frame), 1}};
    for (int key = 0; key < 20; ++key)
        values[fmt::format("text {}", key)] = std::string(3000 + frame % 500, static_cast<char>('a' + frame % 26));
    return values;
}

// Runs in the forked child. Being noexcept, it turns an exception into an abort, so the child
// cannot unwind into the parent's test code.
[[noreturn]] void PlayUntilKilled(const std::string& folder, std::atomic<int>& lastEnded) noexcept {
    alarm(120);  // in case the test itself dies
    Game game(folder);
    // Goes on from the saved frame, so the runs of one installation form a single sequence of
    // states.
    for (int frame = Store().GetInt("frame") + 1;; ++frame) {
        for (const auto& [key, value] : StateAfterFrame(frame)) {
            if (const auto* text = std::get_if<std::string>(&value)) Store().SetString(key, *text);
            if (const auto* number = std::get_if<int>(&value)) Store().SetInt(key, *number);
        }
        Store().DeleteKey(fmt::format("only in {}", frame - 1));
        game.Step();
        // Set only after the step has returned, so a kill in between leaves the save one frame
        // ahead of this count.
        lastEnded = frame;
    }
}

TEST(SavedData, IsAtTheEndOfAFrameWheneverTheGameIsKilled) {
    // Shared, because after a fork the child would otherwise count in its own copy of the memory
    // and the parent would see nothing.
    void* shared = mmap(nullptr, sizeof(std::atomic<int>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(shared, MAP_FAILED);
    auto& lastEnded = *new (shared) std::atomic<int>;
    RandomStream random(7);
    for (int installation = 0; installation < 8; ++installation) {
        const TemporaryFolder folder;
        lastEnded = 0;
        for (int run = 0; run < 6; ++run) {
            const int before = lastEnded;
            const pid_t game = fork();
            ASSERT_GE(game, 0);
            if (game == 0) PlayUntilKilled(folder.Path(), lastEnded);
            // Every other kill falls about the start, while the file is being made or recovered.
            const bool inPlay = run % 2 == 1;
            int status = 0;
            // Waits until this run has ended a frame of its own. A result of 0 from waitpid means
            // that the child is still running.
            while (inPlay && lastEnded <= before) {
                ASSERT_EQ(waitpid(game, &status, WNOHANG), 0) << "the game ended by itself";
                usleep(200);
            }
            // In microseconds: up to 30 ms further into play, or within 6 ms of the fork.
            usleep(random.Bits() % (inPlay ? 30'000 : 6'000));
            kill(game, SIGKILL);
            waitpid(game, &status, 0);
            ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

            const StoredValues saved = SavedIn(folder);
            const int frame = saved.contains("frame") ? std::get<int>(saved.at("frame")) : 0;
            // With lastEnded at 12 the save holds frame 12, or 13 if the kill came after the save
            // but before the count.
            ASSERT_THAT(frame - lastEnded, testing::AnyOf(0, 1));
            ASSERT_TRUE(saved == StateAfterFrame(frame)) << "frame " << frame << " is half saved";
            ASSERT_FALSE(fs::exists(folder.Path() + "/save.db.damaged-1"));
            // Takes over the saved frame, which may be one ahead, as the base for the next run.
            lastEnded = frame;
        }
    }
    munmap(shared, sizeof(std::atomic<int>));
}

TEST(SavedData, ADamagedFileIsMovedAsideAndTheGameStarts) {
    const TemporaryFolder folder;
    const StoredValues state = StateAfterFrame(1);
    ASSERT_TRUE(SqliteStore(folder.Path()).Write({state.begin(), state.end()}));
    // The store above was a temporary and is closed by now, so the file holds the state without
    // needing a log.
    const std::string sound = Contents(folder, "save.db");
    // In turn: plain text, a file cut in half, bytes 4096 to 8191 overwritten behind an intact
    // header, and a column renamed in the schema, which leaves a readable database that lacks the
    // expected column.
    const std::vector<std::string> damaged{
        "This is no database, though it is long enough to be taken for one.",
        sound.substr(0, sound.size() / 2),
        std::string(sound).replace(4096, 4096, 4096, '\x5a'),
        std::string(sound).replace(sound.find("key TEXT"), 3, "kez"),
        // Kept without the log, which turning it on would write into the header.
        std::string(sound).replace(18, 2, "\x01\x01").replace(4096, 4096, 4096, '\x5a'),
    };
    for (std::size_t i = 0; i < damaged.size(); ++i) {
        SCOPED_TRACE(i);
        folder.Write("save.db", damaged[i]);
        const std::string log = LogOf([&] {
            Game game(folder.Path());
            EXPECT_THAT(Store().All(), testing::IsEmpty());
            Store().SetInt("coins", 5);
            game.Step();
        });
        EXPECT_THAT(log, HasSubstr(fmt::format("save.db.damaged-{}", i + 1)));
        EXPECT_EQ(SavedIn(folder), (StoredValues{{"coins", 5}}));
    }
    // Checked after all the rounds, so a later move that overwrote an earlier damaged file would
    // show.
    for (std::size_t i = 0; i < damaged.size(); ++i)
        EXPECT_TRUE(Contents(folder, fmt::format("save.db.damaged-{}", i + 1)) == damaged[i]) << i;
}

TEST(SavedData, ASaveOfANewerFormatKeepsItsValuesInAFreshFile) {
    const TemporaryFolder folder;
    const StoredValues state = StateAfterFrame(1);
    ASSERT_TRUE(SqliteStore(folder.Path()).Write({state.begin(), state.end()}));
    // A write version above the ones this build knows lets the file be read but never written.
    const std::string newer = std::string(Contents(folder, "save.db")).replace(18, 1, "\xc5");
    folder.Write("save.db", newer);
    const std::string log = LogOf([&] {
        Game game(folder.Path());
        EXPECT_TRUE(Store().All() == state);
        Store().SetInt("coins", 5);
        game.Step();
    });
    EXPECT_THAT(log, HasSubstr("save.db.damaged-1"));
    StoredValues expected = state;
    expected["coins"] = 5;
    EXPECT_TRUE(SavedIn(folder) == expected);
    // The newer file is set aside byte for byte, so nothing in it is lost.
    EXPECT_TRUE(Contents(folder, "save.db.damaged-1") == newer);
}

// While it lives no file can grow to a database page, which leaves room for a few lines of the log.
class FullDisk {
public:
    FullDisk() {
        // By default a write past the limit kills the process with this signal. Ignored, the write
        // just fails, as on a full disk.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &usual);
        // Lowers only the soft limit. Without privileges a lowered hard limit could not be raised
        // again by the destructor.
        const rlimit tight{2000, usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tight);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &usual); }

private:
    rlimit usual{};
};

// Enough frames for a failed write to be tried again. Three times as many, 210, cover several
// failures, which must still log one line.
constexpr int kFramesPastARetry = 70;

TEST(SavedData, AFullDiskIsLoggedOnceAndTheWriteIsRetried) {
    const TemporaryFolder folder;
    Game game(folder.Path());
    Store().SetInt("level", 3);
    Store().SetInt("offer", 1);
    game.Step();

    const std::string log = LogOf([&] {
        const FullDisk full;
        Store().SetInt("coins", 900);
        Store().DeleteKey("offer");
        game.Step(3 * kFramesPastARetry);
    });
    EXPECT_THAT(Split(log, "\n"), testing::ElementsAre(HasSubstr("Cannot save")));
    EXPECT_EQ(Store().GetInt("coins"), 900);
    EXPECT_EQ(game.runtime.FaultCount(), 0);
    // Neither the new value nor the deletion has reached the disk, and the last good save is
    // whole.
    EXPECT_EQ(SavedIn(folder), (StoredValues{{"level", 3}, {"offer", 1}}));

    // The game changes nothing more here, so the retry itself must bring both the value and the
    // deletion.
    game.Step(kFramesPastARetry);
    EXPECT_EQ(SavedIn(folder), (StoredValues{{"level", 3}, {"coins", 900}}));
}

TEST(SavedData, TheGameStartsOnAFullDiskAndQuittingTriesOnceMore) {
    for (const int level : {0, 3}) {
        SCOPED_TRACE(level == 0 ? "first start" : "with a save");
        const TemporaryFolder folder;
        if (level > 0) SqliteStore(folder.Path()).Write({{"level", level}});
        // Outlives FullDisk below, so the game that started without room quits with room.
        std::optional<Game> game;
        const std::string log = LogOf([&] {
            const FullDisk full;
            game.emplace(folder.Path());
            Store().AddInt("level", 1);
            game->Step();
        });
        EXPECT_THAT(log, HasSubstr("Cannot save"));
        ASSERT_TRUE(game);
        // No frame runs after the limit is lifted, so only quitting can have saved the level.
        game->runtime.Quit();
        EXPECT_EQ(SavedIn(folder), (StoredValues{{"level", level + 1}}));
    }
}

// Rights do not bind root, so root is somebody else for as long as this lives.
class ReadOnlyDisk {
public:
    explicit ReadOnlyDisk(const TemporaryFolder& data) : folder(data.Path()) {
        constexpr uid_t kNobody = 65534;
        // The rights change while the process still owns the files. The destructor goes the other
        // way round and takes its user back first, as the other user could not restore them.
        SetRights(fs::perms{0555});
        if (user == 0) EXPECT_EQ(seteuid(kNobody), 0);
    }
    ~ReadOnlyDisk() {
        EXPECT_EQ(seteuid(user), 0);
        SetRights(fs::perms::owner_all);
    }

private:
    void SetRights(fs::perms rights) const {
        fs::permissions(folder, rights);
        // The folder's rights prevent making and renaming files, but not writing to those that
        // exist.
        for (const auto& file : fs::directory_iterator(folder)) fs::permissions(file, rights);
    }

    std::string folder;
    uid_t user = geteuid();
};

TEST(SavedData, AReadOnlyDiskStillGivesTheLastFrameBeforeAKill) {
    const TemporaryFolder played;
    // Stays open while its folder is copied, so the copy looks as a kill would leave it.
    SqliteStore running(played.Path());
    running.Write({{"level", 3}});
    const TemporaryFolder folder;
    fs::copy(played.Path(), folder.Path());

    std::optional<SqliteStore> store;
    const std::string log = LogOf([&] {
        const ReadOnlyDisk readOnly(folder);
        EXPECT_EQ(store.emplace(folder.Path()).Load(), (StoredValues{{"level", 3}}));
        EXPECT_FALSE(store->Write({{"coins", 900}}));
    });
    EXPECT_THAT(log, HasSubstr("Cannot save"));
    ASSERT_TRUE(store);
    // The same store must recover once the rights are back, without being opened anew.
    EXPECT_TRUE(store->Write({{"coins", 900}}));
    EXPECT_EQ(SavedIn(folder), (StoredValues{{"level", 3}, {"coins", 900}}));
}

TEST(SavedData, ADamagedFileThatCannotBeMovedYetIsMovedLater) {
    const TemporaryFolder folder;
    const std::string damaged(5000, 'x');
    folder.Write("save.db", damaged);
    std::optional<SqliteStore> store;
    const std::string log = LogOf([&] {
        const ReadOnlyDisk readOnly(folder);
        EXPECT_THAT(store.emplace(folder.Path()).Load(), testing::IsEmpty());
    });
    EXPECT_THAT(log, HasSubstr("cannot be moved"));
    ASSERT_TRUE(store);
    // The write first has to move the damaged file aside, which failed while the folder was
    // read-only.
    EXPECT_TRUE(store->Write({{"coins", 5}}));
    EXPECT_EQ(SavedIn(folder), (StoredValues{{"coins", 5}}));
    EXPECT_TRUE(Contents(folder, "save.db.damaged-1") == damaged);
}

TEST(SavedData, AFolderThatCouldNotBeMadeAtTheStartIsMadeAndLockedLater) {
    const TemporaryFolder home;
    const std::string folder = home.Path() + "/share/orbwright";
    std::optional<SqliteStore> store;
    {
        const ReadOnlyDisk readOnly(home);
        EXPECT_FALSE(store.emplace(folder).Write({{"coins", 5}}));
    }
    EXPECT_TRUE(store->Write({{"coins", 5}}));
    // The lock could not be taken at the start either, so this shows that the late write took it.
    EXPECT_THAT([&] { SqliteStore{folder}; }, testing::ThrowsMessage<std::runtime_error>(HasSubstr("Another copy")));
    store.reset();
    EXPECT_EQ(SqliteStore(folder).Load(), (StoredValues{{"coins", 5}}));
}

TEST(SavedData, ASecondCopyIsRefusedUntilTheFirstHasEnded) {
    const TemporaryFolder folder;
    std::optional<SqliteStore> first(folder.Path());
    // The path is spelled differently but names the same folder, and is refused all the same.
    EXPECT_THAT([&] { SqliteStore{folder.Path() + "/."}; },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("Another copy of Orbwright")));
    // The refused attempt must not have cost the first store its use of the folder.
    EXPECT_TRUE(first->Write({{"coins", 5}}));
    first.reset();
    EXPECT_EQ(SqliteStore(folder.Path()).Load(), (StoredValues{{"coins", 5}}));
}

}  // namespace
}  // namespace orbwright
