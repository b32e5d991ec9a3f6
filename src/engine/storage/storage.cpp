/*
 * Loads both stores from one database file at the start and writes back what changes. When
 * something in it is damaged, what could be read stays in memory and the old file is renamed, so
 * that the next commit writes a new one. `Commit` runs at the commit phase and on destruction,
 * gathers the keys noted as changed, and clears the notes once they are written. After any other
 * failure to load, the files stay where they are and nothing is saved in that session.
 */
#include "engine/storage/storage.h"

#include <charconv>

#include "engine/core/application.h"
#include "engine/storage/cipher.h"
#include "engine/storage/files.h"

namespace hm {
namespace {

namespace fs = std::filesystem;
using Value = KeyValueStore::Value;

constexpr char storeName[] = "store.db";
constexpr char keyName[] = "store.key";

/// A letter for the type, and then the value as text.
std::string Encode(const Value& value) {
    // The letters follow the order of the types in `Value`, so an int 12 becomes `i12` and a text
    // `12` becomes `s12`.
    constexpr std::string_view typeLetters = "ifs";
    return std::visit([&](const auto& held) { return fmt::format("{}{}", typeLetters[value.index()], held); }, value);
}

template <typename Number>
std::optional<Value> DecodeNumber(std::string_view text) {
    Number number{};
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // Digits followed by anything else, as in `12x`, are refused rather than cut short.
    if (error != std::errc() || stop != end) return std::nullopt;
    return number;
}

std::optional<Value> Decode(std::string_view bytes) {
    if (bytes.starts_with('i')) return DecodeNumber<int>(bytes.substr(1));
    if (bytes.starts_with('f')) return DecodeNumber<float>(bytes.substr(1));
    if (bytes.starts_with('s')) return std::string(bytes.substr(1));
    return std::nullopt;
}

/// Empty when the file is missing or holds no key.
std::string ReadKey(const fs::path& path) {
    if (!fs::exists(path)) return {};
    const auto key = ReadFile(path);
    // Taking an unreadable key for a missing one would lead to a new key being written in its
    // place.
    if (!key) throw std::runtime_error("cannot read " + path.string());
    return key->size() == Cipher::keyBytes ? *key : "";
}

}  // namespace

Storage::Storage() : folder_(App().Env().dataFolder), lock_(folder_) {
    try {
        Load();
    } catch (const std::exception& error) {
        Log::Error("[Storage] The stores cannot be opened, and nothing will be saved: {}", error.what());
        file_.reset();
        problemAtStart_ = StorageProblem::Unreadable;
    }
    App().At(Phase::Commit).Connect(this, &Storage::Commit);
}

Storage::~Storage() {
    Commit();
}

void Storage::Load() {
    key_ = ReadKey(folder_ / keyName);
    if (!fs::exists(folder_ / storeName)) return;

    problemAtStart_ = ReadStores();
    if (problemAtStart_ != StorageProblem::None) SetAside();
}

StorageProblem Storage::ReadStores() {
    bool damaged = false;
    int unopened = 0;
    const auto attempt = [&](const auto& step) {
        try {
            step();
        } catch (const StoreFileError& error) {
            // After damage the remaining steps still run and rescue what they can. Any other error
            // goes up to the constructor, which sets nothing aside.
            if (!error.damaged) throw;
            Log::Error("[Storage] {} is damaged: {}", storeName, error.what());
            damaged = true;
        }
    };
    const auto keep = [&](KeyValueStore& store, std::string_view key, std::string_view bytes) {
        if (auto value = Decode(bytes)) {
            store.values_.emplace(key, std::move(*value));
        } else {
            damaged = true;
        }
    };
    const auto keepPlain = [&](std::string_view key, std::string_view bytes) { keep(plain_, key, bytes); };
    const auto keepProtected = [&](std::string_view key, std::string_view sealed) {
        if (const auto bytes = Cipher::Open(key_, key, sealed)) {
            keep(protected_, key, *bytes);
        } else {
            ++unopened;
        }
    };

    attempt([&] { file_.emplace(folder_ / storeName); });
    if (!file_) return StorageProblem::Damaged;
    attempt([&] { file_->Read(Table::Plain, keepPlain); });
    attempt([&] { file_->Read(Table::Protected, keepProtected); });
    attempt([&] { file_->Verify(); });

    if (unopened > 0) Log::Error("[Storage] {} protected values cannot be decrypted", unopened);
    // Of 3 protected values, 3 that do not open mean a lost key, while 1 that does not open beside
    // 2 that do means damage.
    if (unopened > 0 && protected_.values_.empty()) return StorageProblem::KeyLost;
    return damaged || unopened > 0 ? StorageProblem::Damaged : StorageProblem::None;
}

void Storage::SetAside() {
    // The file is let go before it is renamed, and an empty `file_` makes `WriteChanges` create a
    // new store.
    file_.reset();
    std::string stem;
    for (int number = 1; stem.empty() || fs::exists(folder_ / (stem + ".db")); ++number) {
        stem = fmt::format("store-damaged-{}", number);
    }
    const auto move = [&](const std::string& extension) {
        if (const fs::path from = folder_ / ("store" + extension); fs::exists(from))
            fs::rename(from, folder_ / (stem + extension));
    };
    move(".db");
    move(".db-wal");
    // A sound key stays in use, and so still opens what is set aside.
    if (key_.empty()) move(".key");

    Log::Error("[Storage] The old store has been kept as {}.db", stem);
    // What was rescued is not yet in the new store, so all of it has to be written there.
    plain_.MarkAllChanged();
    protected_.MarkAllChanged();
}

void Storage::Commit() {
    if (plain_.changed_.empty() && protected_.changed_.empty()) return;
    if (problemAtStart_ == StorageProblem::Unreadable) return;

    try {
        WriteChanges();
        // Cleared only after the write, so that a failed commit is tried again with the same
        // changes.
        plain_.changed_.clear();
        protected_.changed_.clear();
        if (std::exchange(cannotSave_, false)) Log::Info("[Storage] Saving works again");
    } catch (const std::exception& error) {
        // A failed commit is repeated at the next one, so only the first failure in a row is
        // reported.
        if (std::exchange(cannotSave_, true)) return;
        Log::Error("[Storage] Cannot save: {}", error.what());
        onProblem.Emit(StorageProblem::CannotSave);
    }
}

void Storage::WriteChanges() {
    if (key_.empty()) {
        const std::string key = Cipher::NewKey();
        // The key reaches the disk before any value sealed with it, since those values could not
        // be opened without it.
        const std::error_code error = WriteFileAtomically(folder_ / keyName, key, FileAccess::OwnerOnly);
        if (error) throw std::system_error(error, keyName);
        key_ = key;
    }
    if (!file_) file_.emplace(folder_ / storeName);
    file_->Write(PendingChanges());
}

std::vector<StoreFile::Change> Storage::PendingChanges() const {
    std::vector<StoreFile::Change> changes;
    for (const auto& [table, store] : {std::pair(Table::Plain, &plain_), std::pair(Table::Protected, &protected_)}) {
        for (const std::string& key : store->changed_) {
            std::optional<std::string> bytes;
            // A changed key without a value was deleted, and goes out with no bytes.
            if (const auto found = store->values_.find(key); found != store->values_.end())
                bytes = Encode(found->second);
            // The store key serves as the label, so a sealed value moved to another key does not
            // open in `ReadStores`.
            if (bytes && table == Table::Protected) bytes = Cipher::Seal(key_, key, *bytes);
            changes.push_back({table, key, std::move(bytes)});
        }
    }
    return changes;
}

}  // namespace hm
