#include "catalogue.h"

#include <algorithm>

#include <fmt/format.h>

#include "chart/chart_maker.h"
#include "music/mixdown.h"
#include "output/encoding.h"
#include "output/render_queue.h"
#include "source/tables.h"

namespace hm::builder {
namespace {

namespace fs = std::filesystem;

constexpr int coverPixels = 256;
constexpr float coverCornerPixels = 32;
constexpr int rewardDiamonds[] = {150, 200, 300};

/// A list as a cell of the song table, where "0" stands for none.
std::string ListCell(const std::vector<int>& values) {
    return values.empty() ? "0" : fmt::format("{}", fmt::join(values, ","));
}

std::string CoverName(const Score& score) {
    return fmt::format("cover_{}", score.listing.id);
}

Line SongRow(const Score& score, const Chart& chart) {
    using std::to_string;
    const Listing& song = score.listing;
    std::vector<int> jumpTimes, jumpDurations;
    for (const Jump& jump : chart.jumps) {
        jumpTimes.push_back(jump.timeMs);
        jumpDurations.push_back(jump.durationMs);
    }
    const std::map<std::string, std::string> cells = {
        {"SongId", to_string(song.id)},
        {"Decription", fmt::format("{} bpm", score.tempo)},
        {"SortId", to_string(song.id)},
        {"Name", song.title},
        {"Author", song.artist},
        {"Cover", CoverName(score)},
        {"RightUpTag", to_string(song.tag)},
        {"Reward", to_string(rewardDiamonds[song.difficulty - 1])},
        {"UnlockType", to_string(song.unlockType)},
        {"UnlockNum", to_string(song.unlockAmount)},
        {"Note", to_string(song.id)},
        {"Scene", to_string(song.scene)},
        {"Width", to_string(laneCount)},
        {"SongTime", to_string(chart.lengthMs)},
        {"JumpTime", ListCell(jumpTimes)},
        {"JumpDuring", ListCell(jumpDurations)},
        {"TryEnd", "30"},
        {"File", to_string(song.id)},
        {"RunSpeed", "1"},
        {"Hard", to_string(song.difficulty)},
        {"CupTime", ListCell(chart.Times(Item::cup))},
        {"NotesPerMinute", to_string(chart.NotesPerMinute())},
        {"FreeSong", song.freeOffer ? "1" : "0"},
        {"NoteNum", to_string(chart.Times(Item::note).size())},
    };
    Line row{score.place};
    for (const std::string& column : SongColumns())
        row.words.push_back(cells.contains(column) ? cells.at(column) : "0");
    return row;
}

class CatalogueBuilder {
public:
    explicit CatalogueBuilder(const Folders& folders)
        : folders_(folders), soundFontDigest_(Digest(ReadFile(folders.soundFont))) {}

    Files Build(std::ostream& progress) {
        const int version = ReadVersion();
        AddTables();
        AddScoredSongs();
        AddImportedSongs();
        config_["Tables/SoundData_cn.txt"] = SongTable(songRows_);
        AddCovers();
        AddEffects();
        resources_.merge(RenderAll(jobs_, folders_.cache, progress));
        return ResourceTree(version, std::move(config_), std::move(resources_));
    }

private:
    Source Asset(const fs::path& path) const { return ReadSource(folders_.assets / path); }

    int ReadVersion() const {
        const Source source = Asset("tables/version.txt");
        const std::vector<Line> lines = WordLines(source);
        if (lines.size() != 1) throw SourceError({source.file}, "one number is needed");
        return lines[0].Integer(lines[0].Word(0), 1, 1'000'000);
    }

    void AddTables() {
        const ProgressTables tables = MakeProgressTables(Asset("tables/cars.tsv"), Asset("tables/mileage.tsv"),
                                                         Asset("tables/mileage_rewards.tsv"));
        config_["Tables/CarData_cn.txt"] = tables.cars;
        config_["Tables/MileData.txt"] = tables.mileage;
        config_["Tables/MileRewardData.txt"] = tables.mileageRewards;
        config_["Translator/Languages.txt"] = LanguageTable(ReadSources(folders_.assets / "text", ".tsv"));
    }

    void AddScoredSongs() {
        const Library library = ParseLibrary(Asset("scores/shared.phrases"), Asset("sounds/instruments.sounds"));
        for (const Source& source : ReadSources(folders_.assets / "scores", ".score")) {
            const Score score = ParseScore(source, library);
            const Performance performance = Perform(score);
            const Chart chart = MakeChart(score, performance);
            RequireAsset(score.place, "covers/" + CoverName(score) + ".svg");

            songRows_.push_back(SongRow(score, chart));
            resources_[fmt::format("Notes/{}.txt", score.listing.id)] = ChartText(chart);
            jobs_.push_back({fmt::format("Songs/{}.mp3", score.listing.id),
                             soundFontDigest_ + MixInputs(score, performance),
                             [score, performance, font = folders_.soundFont] {
                                 Synth synth(font);
                                 return EncodeMp3(MixDown(score, performance, synth));
                             }});
        }
    }

    void AddImportedSongs() {
        for (const Line& row : ImportedSongRows(Asset("tables/imported_songs.tsv"))) {
            for (const std::string& path :
                 {"Songs/" + SongCell(row, "File") + ".mp3", "Notes/" + SongCell(row, "Note") + ".txt"}) {
                if (std::ranges::count(path, '/') > 1)
                    throw SourceError(row, "a song's file names cannot name a folder");
                RequireAsset(row, "imported/" + path);
                resources_[path] = Asset("imported/" + path).text;
            }
            songRows_.push_back(row);
        }
    }

    void AddCovers() {
        for (const Source& svg : ReadSources(folders_.assets / "covers", ".svg")) {
            jobs_.push_back({"Images/" + fs::path(svg.file).stem().string() + ".png",
                             fmt::format("{} {} {}", coverPixels, coverCornerPixels, svg.text),
                             [svg] { return EncodePng(svg, coverPixels, coverCornerPixels); }});
        }
    }

    void AddEffects() {
        for (const auto& [name, sound] : ParseSounds(Asset("sounds/effects.sounds"))) {
            jobs_.push_back(
                {name + ".wav", soundFontDigest_ + sound.definition,
                 [sound = sound, font = folders_.soundFont] { return EncodeWav(Synth(font).Play(sound)); }});
        }
    }

    void RequireAsset(const Place& place, const std::string& path) const {
        if (!fs::exists(folders_.assets / path)) throw SourceError(place, "the song needs the asset " + path);
    }

    const Folders& folders_;
    const std::string soundFontDigest_;
    Files config_, resources_;
    std::vector<Line> songRows_;
    std::vector<RenderJob> jobs_;
};

}  // namespace

Files BuildCatalogue(const Folders& folders, std::ostream& progress) {
    return CatalogueBuilder(folders).Build(progress);
}

}  // namespace hm::builder
