/*
 * Runs the stores against real files in a temporary data folder, spoiling those files between
 * restarts to see what is reported, kept and set aside. Most tests follow one path: set values,
 * restart so that they reach the disk, change the folder while the stores are closed, then let the
 * next access open them again. The order matters, since a file changed while a store is open would
 * test something else. The later tests take the file helpers alone, checking what a failed write
 * leaves, in which order bytes and folders are synced, and the digests.
 */
#include "engine/storage/storage.h"

#include <csignal>

#include <gmock/gmock.h>

#include "engine/format/strings.h"
#include "engine/storage/digest.h"
#include "engine/storage/files.h"
#include "recorded_syncs.h"
#include "support/full_disk.h"
#include "support/test_app.h"

namespace hm {
namespace {

namespace fs = std::filesystem;

/// The application has not opened its stores at the start of a test, nor after a restart.
class StorageTest : public testing::Test {
protected:
    // Leaves one value in each store on the disk and the stores closed, so a test can alter the
    // files before the next access opens them.
    void StoreProgressAndRestart() {
        PlainStore().SetString("language", "Thai");
        ProtectedStore().SetInt("diamonds", 70);
        app.Restart();
    }
    // Proves a recovery by a full round trip: the value must survive a restart, and the reopened
    // storage must no longer report the earlier problem.
    void ExpectSavingToWork() {
        ProtectedStore().SetInt("crowns", 3);
        app.Restart();
        EXPECT_EQ(ProtectedStore().GetInt("crowns"), 3);
        EXPECT_EQ(Problem(), StorageProblem::None);
    }
    static StorageProblem Problem() { return Global<Storage>().Problem(); }

    TestApp app;
    const fs::path folder = app.DataFolder();
};

TEST_F(StorageTest, ValuesKeepTheirTypesAndStoresAcrossARestart) {
    // The length is given because the text holds a zero byte, at which a plain C string would end:
    // 21 characters, the zero and a byte that is not valid UTF-8 make 23.
    const std::string odd("'; DROP TABLE plain; \0\xFF", 23);
    for (KeyValueStore* store : {&PlainStore(), &ProtectedStore()}) {
        store->SetInt("", -5);
        store->SetFloat("offset", 0.1f + 0.2f);
        store->SetString(odd, odd);
        store->SetInt("gone", 1);
    }
    // The frame stores "gone" first, so the deletion has to remove a value that is already saved,
    // not just drop a pending change.
    app.RunFrames();
    PlainStore().DeleteKey("gone");
    app.Restart();

    for (const KeyValueStore* store : {&PlainStore(), &ProtectedStore()}) {
        EXPECT_EQ(store->GetInt(""), -5);
        EXPECT_EQ(store->GetFloat("offset"), 0.1f + 0.2f);
        // A value of another type counts as absent: the float is not converted, and the caller's
        // default of 9 comes back.
        EXPECT_EQ(store->GetInt("offset", 9), 9);
        EXPECT_EQ(store->GetString(odd), odd);
        EXPECT_EQ(store->HasKey("gone"), store == &ProtectedStore());
    }

    ProtectedStore().DeleteAll();
    app.Restart();
    EXPECT_FALSE(ProtectedStore().HasKey("offset"));
    EXPECT_TRUE(PlainStore().HasKey("offset"));
}

TEST_F(StorageTest, ACrashKeepsEveryFinishedFrameAndNothingOfTheNext) {
    ProtectedStore().SetInt("diamonds", 70);
    app.RunFrames();
    // No frame ends after this, so 20 is a pending change that a crash would lose.
    ProtectedStore().SetInt("diamonds", 20);

    const TempFolder crashed;
    // The copy is the folder as a crash at this moment would leave it. The restart below closes
    // the application in the ordinary way, and the copy then replaces whatever that wrote, before
    // the stores are opened again.
    fs::copy(folder, crashed.Path());
    app.Restart();
    fs::copy(crashed.Path(), folder, fs::copy_options::overwrite_existing | fs::copy_options::recursive);
    EXPECT_EQ(ProtectedStore().GetInt("diamonds"), 70);
    EXPECT_EQ(Problem(), StorageProblem::None);
}

TEST_F(StorageTest, ProtectedValuesAreEncryptedUnderAPrivateKey) {
    PlainStore().SetString("a", "readable-text");
    ProtectedStore().SetString("b", "secret-text");
    app.Restart();

    const std::string bytes = ReadFile(folder / "store.db").value();
    EXPECT_TRUE(Contains(bytes, "readable-text"));
    EXPECT_FALSE(Contains(bytes, "secret-text"));
    EXPECT_EQ(fs::status(folder / "store.key").permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(StorageTest, AValueMovedToAnotherKeyIsRefusedAndTheRestKept) {
    ProtectedStore().SetInt("scoreA", 9000);
    StoreProgressAndRestart();
    // Both names are six bytes long, so the file keeps its layout and just the name beside the
    // encrypted value changes. The value must then fail its check under "scoreB", while "diamonds"
    // still reads as 70.
    ASSERT_FALSE(WriteFileAtomically(folder / "store.db", Replace(*ReadFile(folder / "store.db"), "scoreA", "scoreB")));

    EXPECT_EQ(Problem(), StorageProblem::Damaged);
    ExpectSavingToWork();
    EXPECT_FALSE(ProtectedStore().HasKey("scoreB"));
    EXPECT_EQ(ProtectedStore().GetInt("diamonds"), 70);
}

TEST_F(StorageTest, EachDamagedStoreIsSetAsideUntouched) {
    StoreProgressAndRestart();
    const std::string sound = *ReadFile(folder / "store.db");
    // Three kinds of damage: no database at all, a file cut short at 5000 bytes, and one whose
    // first 8192 bytes are sound but are followed by 4096 bytes of rubbish.
    const std::string damaged[] = {std::string(5000, 'x'), sound.substr(0, 5000),
                                   sound.substr(0, 8192) + std::string(4096, 'x')};
    for (const std::string& bytes : damaged) {
        ASSERT_FALSE(WriteFileAtomically(folder / "store.db", bytes));
        EXPECT_EQ(Problem(), StorageProblem::Damaged);
        ExpectSavingToWork();
        app.Restart();
    }
    // Each round adds a numbered file and must leave the earlier ones alone, so after three rounds
    // the numbers 1 to 3 hold the damaged bytes in the order they were written.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(ReadFile(folder / fmt::format("store-damaged-{}.db", i + 1)), damaged[i]);
    EXPECT_EQ(PlainStore().GetString("language"), "Thai") << "the last one's first table was whole";
}

TEST_F(StorageTest, ALostKeyKeepsTheSettingsAndTheOldFiles) {
    StoreProgressAndRestart();
    const auto old = ReadFile(folder / "store.db");
    // Five bytes are left of the key, so the protected values cannot be decrypted any more. The
    // plain ones need no key and are carried over, while the old database and key are set aside
    // together.
    fs::resize_file(folder / "store.key", 5);

    EXPECT_EQ(Problem(), StorageProblem::KeyLost);
    ExpectSavingToWork();
    EXPECT_EQ(PlainStore().GetString("language"), "Thai");
    EXPECT_EQ(ReadFile(folder / "store-damaged-1.db"), old);
    EXPECT_TRUE(fs::exists(folder / "store-damaged-1.key"));
}

TEST_F(StorageTest, FilesThatCannotBeReadAreNeverWrittenOver) {
    StoreProgressAndRestart();
    fs::rename(folder / "store.key", folder / "away");
    // A folder in the key's place exists but cannot be read as a file. That must not pass for a
    // lost key, which would start a new one and set the old files aside.
    fs::create_directory(folder / "store.key");

    EXPECT_EQ(Problem(), StorageProblem::Unreadable);
    // This change must not reach the disk: once the real key is back, the value is still 70.
    ProtectedStore().SetInt("diamonds", 0);
    app.Restart();

    fs::remove(folder / "store.key");
    fs::rename(folder / "away", folder / "store.key");
    EXPECT_EQ(ProtectedStore().GetInt("diamonds"), 70);
}

TEST_F(StorageTest, AFullDiskIsReportedOnceAndTheChangesWaitForRoom) {
    // The first round starts from the default 0 and ends with 100 stored; the second reads that
    // 100 and ends with 200.
    for (const int stored : {0, 100}) {  // A first launch, and then a later one.
        int reports = 0;
        // The disk is full before the stores are opened, so opening them has to cope with it too.
        std::optional<FullDisk> full(std::in_place);
        Global<Storage>().onProblem.ConnectForever([&](StorageProblem) { ++reports; });
        ProtectedStore().SetInt("diamonds", ProtectedStore().GetInt("diamonds") + 100);
        // The change stays unsaved for three frames, yet the problem may be signalled just once,
        // not once a frame.
        app.RunFrames(3);
        full.reset();

        EXPECT_EQ(Problem(), StorageProblem::CannotSave);
        EXPECT_EQ(reports, 1);
        // One frame with room is enough to save the waiting change and clear the problem.
        app.RunFrames();
        EXPECT_EQ(Problem(), StorageProblem::None);
        app.Restart();
        EXPECT_EQ(ProtectedStore().GetInt("diamonds"), stored + 100);
        // Closes the stores again, so that the next round also opens them on a full disk.
        app.Restart();
    }
}

TEST_F(StorageTest, ADataFolderInUseIsRefused) {
    std::optional<FolderLock> other(folder);
    EXPECT_THROW(PlainStore(), std::runtime_error);
    // The refusal is not final: once the other lock is gone, the same application can open its
    // stores.
    other.reset();
    ExpectSavingToWork();
}

TEST(Files, AFailedWriteLeavesTheOldContentAndNoLitter) {
    const TempFolder temp;
    // The name has 255 characters, the usual limit of a file system, so a temporary name cannot be
    // made by adding to it. The folder "a" does not exist yet, and the write has to create it.
    const fs::path file = temp.Path() / "a" / std::string(255, 'n');
    ASSERT_FALSE(WriteFileAtomically(file, "old"));

    std::optional<FullDisk> full(std::in_place);
    const std::error_code error = WriteFileAtomically(file, "new");
    full.reset();

    EXPECT_TRUE(error);
    EXPECT_EQ(ReadFile(file), "old");
    // One entry means that the failed write took its temporary file away again.
    EXPECT_EQ(std::distance(fs::directory_iterator(file.parent_path()), {}), 1);
}

TEST(Files, WhatTakesAPlaceIsOnTheDiskBeforeAndThePlaceAfter) {
    const TempFolder temp;
    // The recorded paths come from /proc/self/fd, where symbolic links are already resolved, so
    // the expected paths have to be resolved as well.
    const fs::path folder = fs::canonical(temp.Path());
    ASSERT_FALSE(WriteFileAtomically(folder / "a.temp", "new"));

    RecordedSyncs::Start();
    ASSERT_FALSE(MoveFileDurably(folder / "a.temp", folder / "a").error);
    // The file is synced while it still has its old name, then the folder that holds the new name.
    // The other way round, a power cut could leave the new name without its bytes.
    EXPECT_THAT(RecordedSyncs::Stop(), testing::ElementsAre(folder / "a.temp", folder));

    RecordedSyncs::Start();
    ASSERT_FALSE(WriteFileAtomically(folder / "b", "new"));
    const auto synced = RecordedSyncs::Stop();
    ASSERT_EQ(synced.size(), 2u);
    EXPECT_EQ(synced[0].parent_path(), folder);
    EXPECT_NE(synced[0], folder / "b") << "the bytes are synced under a name of their own";
    EXPECT_EQ(synced[1], folder);
}

TEST(Files, AMovedFileTakesItsPlaceWholeAndLeavesNoCopy) {
    const TempFolder temp;
    const fs::path target = temp.Path() / "a";
    ASSERT_FALSE(WriteFileAtomically(target, "old"));
    // A move that fails must leave the target as it was.
    EXPECT_TRUE(MoveFileDurably(temp.Path() / "missing", target).error);
    EXPECT_EQ(ReadFile(target), "old");

    ASSERT_FALSE(WriteFileAtomically(temp.Path() / "a.temp", "new"));
    EXPECT_FALSE(MoveFileDurably(temp.Path() / "a.temp", target).error);
    EXPECT_EQ(ReadFile(target), "new");
    EXPECT_EQ(std::distance(fs::directory_iterator(temp.Path()), {}), 1);
}

TEST(Digest, MatchesTheStandardsExamples) {
    const TempFolder temp;
    ASSERT_FALSE(WriteFileAtomically(temp.Path() / "a", std::string(1'000'000, 'a')));

    EXPECT_EQ(Sha1Base64("abc"), "qZk+NkcGgWq6PiVxeFDCbJzQ2J0=");
    EXPECT_EQ(FileSha1Base64(temp.Path() / "a"), "NKqXPNTE2qT2Husr260nMWU0AW8=");
    EXPECT_FALSE(FileSha1Base64(temp.Path() / "missing"));
    // A folder can be opened but not read as a file, so it has to give no digest, like a missing
    // file.
    EXPECT_FALSE(FileSha1Base64(temp.Path()));
}

}  // namespace
}  // namespace hm
