/*
 * Holds what a run needs from its scene and looks up its song data. Awake indexes the road pieces
 * by name, which must come before a random track is drawn, as that measures the pieces it picks.
 * The song's player and the effect player are driven separately, and the lookups by song id or
 * name answer with an empty list when there is nothing to find.
 */
#include "gameplay/road/data_manager1.h"

#include "data/constants/const.h"
#include "data/constants/item_const_data.h"
#include "data/songs/note_data_manager.h"
#include "data/songs/song_data_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "engine/format/number_text.h"
#include "engine/math/random.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/templates.h"

namespace hm {

void DataManager1::Awake() {
    BecomeInstance();
    for (const Ref<SceneObject>& piece : Global<Templates>().LoadAll("Prefabs1")) {
        // Templates without a spline are passed over; of two with the same name, the later one
        // stays.
        if (const auto spline = piece->Get<SplineContainer>()) splineDic[piece->Name()] = spline;
    }
}

void DataManager1::Start() {
    Time::SetScale(static_cast<float>(TimeScale));
    // Searched in this scene alone, as the home scene stays loaded and has sound objects of its own.
    const auto isEffectPlayer = [](const SceneObject& object) { return object.Name() == "SoundEffect"; };
    // The result is used directly, so the scene must have an active object of that name.
    soundEffectAudioSource = Object().OwnScene().Top().Search(Inactive::Skip, isEffectPlayer)->Get<AudioSource>();
}

void DataManager1::CopyBGSound(Clip clip) {
    if (soundAudioSource) soundAudioSource->SetClip(std::move(clip));
}

void DataManager1::PlayGameBGSound() {
    soundAudioSource->Play();
}

void DataManager1::PauseGameBGSound() {
    soundAudioSource->Pause();
}

void DataManager1::ContinueGameBGSound() {
    soundAudioSource->UnPause();
}

void DataManager1::PlaySound() {
    soundEffectAudioSource->Play();
}

void DataManager1::SetSoundEffect(Clip clip) {
    if (soundEffectAudioSource && soundEffectAudioSource->Clip() != clip) {
        soundEffectAudioSource->SetClip(std::move(clip));
    }
}

Ref<AudioSource> DataManager1::GetCurrentAudioClip() const {
    if (!soundAudioSource) Log::Error("检查播放的音乐文件");
    return soundAudioSource;
}

// The action and the text come by value: a coroutine keeps copies of such parameters in its frame,
// whereas references could dangle after the wait.
Task DataManager1::DelayFuc(float seconds, std::function<void(const std::string&)> action, std::string text) {
    co_await WaitSeconds{seconds};
    action(text);
}

std::vector<NoteData> DataManager1::GetMusicData(const std::string& name) {
    // Hands out a copy, so a caller can change its rows without touching the manager's.
    const auto* rows = NoteDataManager::Instance().Load(Const::GetNotePath(name));
    return rows ? *rows : std::vector<NoteData>();
}

void DataManager1::SetGameBGSound(const std::string& name) {
    // An unknown name leaves the present clip in place.
    if (const auto found = soundClipDic.find(name); found != soundClipDic.end()) CopyBGSound(found->second);
}

std::vector<std::string> DataManager1::GetTrackListBySongID(int songId) {
    const SongPtr song = SongDataManager::Instance().GetItem(songId);
    return song ? ItemConstData::StringToArray(song->Track) : std::vector<std::string>();
}

std::vector<std::string> DataManager1::GetTrackListBySongID(int songId, float speed) const {
    using namespace ItemConstData;
    const SongPtr song = SongDataManager::Instance().GetItem(songId);
    // A song that is unknown or belongs to neither of these scenes gets no random track.
    if (!song || (song->_Scene() != 2001 && song->_Scene() != 2002)) return {};
    const bool city = song->_Scene() == 2002;
    using Names = std::span<const char* const>;
    const Names choices = city ? Names(Scene2002SplineName) : Names(Scene2001SplineName);

    std::vector<std::string> names;
    // Road length still to be covered: 120000 ms at speed 10 makes 1200, plus 100 to spare. A time
    // that does not parse leaves just the 100.
    double missing = ParseDouble(song->SongTime).value_or(0) * speed / 1000 + 100;
    // The body runs at least once, so back() below has a name to work on. Each name in the scene's
    // list needs a template in splineDic, or at() throws.
    do {
        names.emplace_back(choices[Random::Range(0, static_cast<int>(choices.size()))]);
        missing -= splineDic.at(names.back())->Length();
    } while (missing > 0);
    // The closing piece replaces the last random one, so the number of pieces stays the same.
    names.back() = city ? "NewLine" : "OldLine";
    return names;
}

std::vector<std::string> DataManager1::GetJumpTimeListBySongID(int songId) {
    const SongPtr song = SongDataManager::Instance().GetItem(songId);
    return song ? ItemConstData::StringToArray(song->JumpTime) : std::vector<std::string>();
}

}  // namespace hm
