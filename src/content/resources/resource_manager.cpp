/*
 * Loads songs, charts, texts and pictures through the resource store and keeps what arrives, so
 * that a later request is answered from memory. Start-up reads the local tables, then the
 * configuration texts, and then asks the server what has changed. Once it has answered, changed
 * configuration files are downloaded and songs already kept are renewed in the background. Audio
 * and charts that song records link are held in step: when one lands, its partners are read too,
 * and a partner whose copy has been renewed since it was kept is read again.
 */
#include "content/resources/resource_manager.h"

#include <ranges>

#include "content/resources/resmgr_native.h"
#include "data/constants/const.h"
#include "data/songs/note_data.h"
#include "data/songs/song_data_manager.h"
#include "data/table/loaded_texts.h"
#include "data/table/table_parser.h"
#include "engine/core/application.h"
#include "engine/host/host_settings.h"
#include "framework/log/game_log.h"

namespace hm {
namespace {

constexpr int maxRunningRequests = 5;

ResmgrNative& Store() {
    return ResmgrNative::Instance();
}

std::vector<std::string> AllGroups() {
    return {Const::RES_GROUP_CONFIG(), Const::RES_GROUP_RES};
}

// Strips every trailing slash, so "host//" gives "host/android/{0}". A setting that is empty or
// only slashes gives an empty template, which stands for no server.
std::string ServerTemplate(std::string_view server) {
    while (server.ends_with('/')) server.remove_suffix(1);
    return server.empty() ? "" : std::string(server) + "/android/{0}";
}

// A path that already ends in ".mp3" passes through unchanged, so applying this twice is harmless;
// the loaders and the lookup rely on that to reach the same map key.
std::string AudioPath(const std::string& file) {
    return file.ends_with(".mp3") ? file : Const::GetSongPath(file);
}

std::string ImagePath(const std::string& file) {
    return file.ends_with(".png") ? file : Const::GetImagePath(file);
}

/// A chart can be read when its rows parse and there is at least one.
bool IsChart(const std::string& text) {
    try {
        // Rows that parse to an empty table are refused as well, since a chart without notes
        // cannot be played.
        const auto rows = TableParser::ParseValue<NoteData>(text);
        return rows && !rows->empty();
    } catch (const TableError&) {
        return false;
    }
}

}  // namespace

void ResourceManager::Init() {
    // BeginInit hands this template to the store, so it has to be filled in before that call.
    remoteUrl = ServerTemplate(Global<HostSettings>().resourceServerUrl);
}

void ResourceManager::Update() {
    Store().Update();
}

void ResourceManager::BeginInit(Completion onFinish) {
    // Only the resources group has partners; the song table says nothing about configuration
    // files.
    Store().partnersOf = [](const std::string& group, const std::string& path) {
        return group == Const::RES_GROUP_RES ? PartnersOf(path) : std::vector<std::string>{};
    };
    auto onLocal = [onFinish](const ResourceError&) {
        if (onFinish) onFinish();
    };
    Store().BeginInit(remoteUrl, onLocal, AllGroups(), maxRunningRequests);
}

void ResourceManager::LoadAllConfig(Completion onFinish) {
    const VerInfo* table = Store().GetVerInfo(Const::RES_GROUP_CONFIG());
    if (!table) return;

    // Counts the reads under way and is shared by their callbacks; the one that brings it to zero
    // finishes the load. The count goes up after each read is started, which relies on callbacks
    // coming in a later frame.
    auto pending = std::make_shared<int>(0);
    auto onText = [pending, onFinish](const std::optional<std::string>& text, const std::string& name) {
        LoadedTexts::Instance().Set(name, text.value_or(""));
        if (--*pending == 0 && onFinish) onFinish();
    };
    for (const auto& entry : table->listfiles) {
        if (Store().HasReadableCopy(*entry)) {
            entry->BeginLoadTextAsset(entry->name, onText);
            ++*pending;
        } else {
            LoadedTexts::Instance().Set(entry->name, "");  // Empty until the background update has fetched it.
        }
    }
    // With no readable copy no read was started and no callback will come, so the load finishes
    // here.
    if (*pending == 0 && onFinish) onFinish();
}

void ResourceManager::InitRemote(Completion onFinish) {
    auto onRemote = [self = Ref<ResourceManager>(this), onFinish](const ResourceError& error) {
        // The caller is released first, whatever the outcome, so start-up does not wait for the
        // background work below.
        if (onFinish) onFinish();
        // A failed check may mean that something other than the server answers, such as a sign-in page.
        if (!self || error) return;
        self->BackgroudUpdate();
        // The songs read before the server answered are kept for the run, and so are never read again to renew them.
        for (const auto& path : self->loadedAudio_ | std::views::keys) {
            // Partners are requested before the renewal starts, so that they are read from the
            // same release as the song already kept.
            self->KeepPartners(path);
            Store().RenewInBackground(Const::RES_GROUP_RES, path);
        }
    };
    Store().InitRemote(onRemote, AllGroups());
}

void ResourceManager::WaitforFinish(Completion onFinish) {
    Store().WaitForTaskFinish(std::move(onFinish));
}

void ResourceManager::BackgroudUpdate() {
    auto onFinish = [](ResInfo&, const ResourceError& error) {
        if (error) GameLog::Info(*error);
    };
    for (const auto& entry : Store().GetNeedDownloadRes({Const::RES_GROUP_CONFIG()})) {
        Store().Download(entry->group, entry->name, onFinish, nullptr);
        GameLog::Debug("Backgroud Update File Is {0}", entry->FileName);
    }
}

void ResourceManager::LoadAudio(const std::string& file, std::function<void(std::shared_ptr<AudioClip>)> onLoad,
                                ProgressCallback onProgress) {
    const std::string path = AudioPath(file);
    if (const auto kept = LoadAudio(path)) {
        if (onLoad) onLoad(kept);
        return;
    }
    // Marks the read as under way so that KeepPartners does not start a second one, which would
    // replace this callback.
    audioBeingRead_.insert(path);
    auto onClip = [self = Ref<ResourceManager>(this), path, onLoad](const std::shared_ptr<AudioClip>& clip,
                                                                    const std::string&) {
        if (self) self->audioBeingRead_.erase(path);
        if (clip && self) self->ReadRenewedPartnersAgain(path);
        if (clip && !self->loadedAudio_.try_emplace(path, clip).second) return;
        if (clip) self->RecordKept(path);
        // Before the server has answered, partners are left alone; InitRemote goes through the
        // kept songs and does this for them then.
        if (clip && Store().HasServerAnswered()) self->KeepPartners(path);
        if (onLoad) onLoad(clip);
    };
    Store().LoadAssetAudioAsync(Const::RES_GROUP_RES, path, "", onClip, std::move(onProgress));
}

std::vector<std::string> ResourceManager::PartnersOf(const std::string& path) {
    // Each record links an audio file and a chart; the partners are all that those links reach.
    std::vector<std::string> reached{path};
    // The list grows while it is walked, so that links are followed to the end. If two records
    // share audio 1001 with charts 1001a and 1001b, starting from chart 1001a reaches the audio in
    // the first step and chart 1001b in the second.
    for (std::size_t next = 0; next < reached.size(); ++next) {
        for (const auto& song : SongDataManager::Instance().GetAllItem()) {
            if (song->File.empty() || song->Note.empty()) continue;
            const std::string files[] = {AudioPath(song->File), LoadedTexts::TextPath(Const::GetNotePath(song->Note))};
            if (std::ranges::find(files, reached[next]) == std::end(files)) continue;
            for (const auto& file : files) {
                if (std::ranges::find(reached, file) == reached.end()) reached.push_back(file);
            }
        }
    }
    // The starting file is not its own partner; without this, callers would treat the file they
    // are handling as one to read.
    reached.erase(reached.begin());
    return reached;
}

void ResourceManager::KeepPartners(const std::string& path) {
    // A read under way would lose its callback to a second one.
    for (const auto& partner : PartnersOf(path)) {
        if (partner.starts_with(std::string(Const::SongPath) + "/")) {
            // The call with one argument only looks the clip up; the one with two starts a read.
            if (!audioBeingRead_.contains(partner) && !LoadAudio(partner)) LoadAudio(partner, nullptr);
        } else if (!textsBeingRead_.contains(partner) && !LoadText(partner)) {
            LoadText(partner, nullptr);
        }
    }
}

void ResourceManager::RecordKept(const std::string& path) {
    if (const auto entry = Store().GetResInfo(Const::RES_GROUP_RES, path)) keptCopies_[path] = entry->hash;
}

void ResourceManager::ReadRenewedPartnersAgain(const std::string& path) {
    for (const auto& partner : PartnersOf(path)) {
        const auto entry = Store().GetResInfo(Const::RES_GROUP_RES, partner);
        const auto kept = keptCopies_.find(partner);
        // Skips partners that were never recorded as kept and those whose digest still matches.
        // The match also ends the exchange: when the partner lands and checks this file in turn,
        // the digests agree.
        if (!entry || kept == keptCopies_.end() || kept->second == entry->hash) continue;
        // Dropping the record now keeps another call from starting the same read again before this
        // one lands.
        keptCopies_.erase(kept);
        GameLog::Info("(Res) {0} was renewed with {1} since it was read; it is read again", partner, path);
        // A kept file has no read under way.
        if (partner.starts_with(std::string(Const::SongPath) + "/")) {
            // The clip must leave the map first, or LoadAudio would find it and return without
            // reading.
            loadedAudio_.erase(partner);
            LoadAudio(partner, nullptr);
        } else {
            LoadedTexts::Instance().Erase(partner);
            LoadText(partner, nullptr);
        }
    }
}

std::shared_ptr<AudioClip> ResourceManager::LoadAudio(const std::string& file) const {
    const auto found = loadedAudio_.find(AudioPath(file));
    return found == loadedAudio_.end() ? nullptr : found->second;
}

void ResourceManager::LoadText(const std::string& file, std::function<void(const std::optional<std::string>&)> onLoad) {
    const std::string path = LoadedTexts::TextPath(file);
    if (const auto kept = LoadText(path)) {
        if (onLoad) onLoad(kept);
        return;
    }
    textsBeingRead_.insert(path);
    auto onText = [self = Ref<ResourceManager>(this), path, onLoad](const std::optional<std::string>& text,
                                                                    const std::string&) {
        if (self) self->textsBeingRead_.erase(path);
        // Worked out before the text is stored, because afterwards Find would succeed and the
        // later steps would be skipped. Empty text counts as a failed load.
        const bool isNew = text && !text->empty() && !LoadedTexts::Instance().Find(path);
        if (isNew && self) self->ReadRenewedPartnersAgain(path);
        if (isNew) LoadedTexts::Instance().Set(path, *text);
        if (isNew && self) self->RecordKept(path);
        if (isNew && self && Store().HasServerAnswered()) self->KeepPartners(path);
        if (onLoad) onLoad(isNew ? text : std::nullopt);
    };
    const bool isChart = path.starts_with(std::string(Const::NotePath) + "/");
    // Only files under the notes folder are checked as charts; other texts have no such check.
    Store().LoadAssetTextAsync(Const::RES_GROUP_RES, path, "", onText, nullptr, isChart ? IsChart : nullptr);
}

std::optional<std::string> ResourceManager::LoadText(const std::string& file) const {
    const std::string* text = LoadedTexts::Instance().Find(file);
    return text ? std::optional(*text) : std::nullopt;
}

void ResourceManager::LoadTexture(const std::string& file, std::function<void(SpritePtr)> onLoad) {
    const std::string path = ImagePath(file);
    // The lookup leaves a null entry for an unknown path. Null counts as not loaded, so a picture
    // that failed is requested again next time.
    if (const auto kept = loadedSprites_[path]) {
        if (onLoad) onLoad(kept);
        return;
    }
    auto onTexture = [self = Ref<ResourceManager>(this), path, onLoad](const std::shared_ptr<Texture>& texture,
                                                                       const std::string&) {
        auto& sprite = self->loadedSprites_[path];
        // The first sprite made for a path is kept and reused. It is named after the file, so
        // "Images/name.png" gives "name".
        if (texture && !sprite) sprite = Sprite::Create(texture, std::filesystem::path(path).stem());
        if (onLoad) onLoad(sprite);
    };
    Store().LoadAssetImageAsync(Const::RES_GROUP_RES, path, "", onTexture);
}

float ResourceManager::GetProgress(const std::string& file) const {
    return Store().GetProgress(file);
}

}  // namespace hm
