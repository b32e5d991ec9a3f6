/*
 * Checks what a ThreadPool does with its jobs when it is destroyed, and how file operations heed
 * the same kind of Abandonment. Jobs record what they did in a shared Seen, and ask the pool's
 * owner through Unless whether they may still take a step.
 */
#include "engine/core/thread_pool.h"

#include <atomic>

#include <gmock/gmock.h>

#include "engine/storage/files.h"
#include "support/temp_folder.h"

namespace hm {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

/// What a job that outlives its pool saw.
struct Seen {
    std::promise<void> release;
    // Has to follow `release`, from which it is initialised. It is shared because two jobs wait on
    // it.
    std::shared_future<void> released = release.get_future().share();
    std::atomic<bool> stepTaken = false;
    std::atomic<int> ended = 0;
    std::atomic<bool> laterJobRan = false;
};

TEST(ThreadPool, AClosePastItsLongestWaitLeavesTheRunningJobAbandonedAndDropsTheRest) {
    const auto seen = std::make_shared<Seen>();
    const auto start = std::chrono::steady_clock::now();
    {
        ThreadPool pool(2, 100ms);
        // Both workers are held, so that the last job waits.
        for (int job = 0; job < 2; ++job) {
            // The job holds its own shares of `seen` and the owner, since it goes on after the
            // pool is gone.
            pool.Submit([seen, owner = pool.Owner()] {
                seen->released.wait();
                seen->stepTaken = seen->stepTaken || owner->Unless([] {});
                ++seen->ended;
            });
        }
        pool.Submit([seen] { seen->laterJobRan = true; });
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, 2s);
    // Only now, with the pool destroyed, may the jobs go on, so both ask the owner after it was
    // abandoned.
    seen->release.set_value();
    // Polls for at most two seconds, because no pool is left to wait for the jobs.
    for (int wait = 0; wait < 200 && seen->ended < 2; ++wait) std::this_thread::sleep_for(10ms);
    EXPECT_EQ(seen->ended, 2);
    EXPECT_FALSE(seen->stepTaken);
    EXPECT_FALSE(seen->laterJobRan);
}

TEST(ThreadPool, AClosingPoolFinishesWhatEndsWithinItsLongestWait) {
    const auto seen = std::make_shared<Seen>();
    {
        // The single worker makes the second job wait for the first, so closing must finish queued
        // work too.
        ThreadPool pool(1, 5s);
        pool.Submit([seen, owner = pool.Owner()] {
            std::this_thread::sleep_for(50ms);
            seen->stepTaken = owner->Unless([] {});
        });
        pool.Submit([seen] { seen->laterJobRan = true; });
    }
    EXPECT_TRUE(seen->stepTaken);
    EXPECT_TRUE(seen->laterJobRan);
}

TEST(ThreadPool, WorkAbandonedBeforeItReplacesAFileLeavesTheOldOne) {
    const TempFolder folder;
    const fs::path file = folder.Path() / "table.txt";
    const fs::path partial = folder.Path() / "table.txt.temp";
    // A successful write returns an empty error, hence the false.
    ASSERT_FALSE(WriteFileAtomically(file, "old"));
    ASSERT_FALSE(WriteFileAtomically(partial, "moved"));
    Abandonment owner;
    owner.Abandon();

    EXPECT_EQ(WriteFileAtomically(file, "new", FileAccess::Ordinary, &owner), std::errc::operation_canceled);
    EXPECT_EQ(MoveFileDurably(partial, file, &owner).error, std::errc::operation_canceled);
    EXPECT_EQ(ReadFile(file), "old");
    EXPECT_EQ(ReadFile(partial), "moved");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), fs::directory_iterator()), 2) << "nothing else";
}

}  // namespace
}  // namespace hm
