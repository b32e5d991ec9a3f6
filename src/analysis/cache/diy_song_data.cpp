/*
 * Moves an analysis between its live stages and a cache file, by way of a plain snapshot and a
 * graph of numbered objects. Saving goes from `Of` through `Packer` and the graph's encoder to the
 * file. Loading parses the bytes into a graph, from which `Unpacker` checks and copies the
 * results, and `Restore` passes them on to an analysis. `Packer` and `Unpacker` must agree on
 * class names, member names and types, since members are looked up by name and type. After
 * decoding, the beat tracker's state holds just the beats and the segmenter's just the changes;
 * their other fields keep their defaults.
 */
#include "analysis/cache/diy_song_data.h"

#include <set>

#include "analysis/cache/nrbf.h"
#include "engine/format/strings.h"
#include "engine/storage/files.h"

namespace hm {
namespace {

using Nrbf::FormatError;
using Nrbf::ObjectId;

// Saving and loading both take the path from here, so that they meet at the same file. A slash
// would split the name into folders, so it is taken out: "a/b" becomes "ab.rthm".
std::filesystem::path CachePath(const std::filesystem::path& folder, std::string_view name) {
    return folder / (Replace(name, "/", "") + ".rthm");
}

/// Lays a stored analysis out as objects.
class Packer {
public:
    // Members are added before the record that refers to them, because a reference needs an id
    // that exists; the root therefore comes last. `at` throws when the song has no band at the
    // index of `All`. The segmenter refers to that same band record, not to a copy.
    explicit Packer(const DIYSongData& song) {
        std::vector<ObjectId> bands;
        for (const AnalysisData& band : song.analyses) bands.push_back(Pack(band));
        const ObjectId all = bands.at(static_cast<size_t>(OnsetType::All));
        graph.root = graph.AddRecord("DIYSongData", {{"analyses", graph.Add(bands)},
                                                     {"beatTracker", Pack(song.beatTracker)},
                                                     {"segmenter", Pack(song.segmenter, all)},
                                                     {"name", graph.Add(song.name)},
                                                     {"length", song.length}});
    }

    Nrbf::Graph graph;

private:
    // The vector takes its element type from the iterators, which must yield float, int or
    // `ObjectId`, the lists that an `Object` can hold.
    ObjectId Array(const auto& items) { return graph.Add(std::vector(items.begin(), items.end())); }
    // The view is a record of its own around the list's id, so reading takes one more step, as in
    // `Curve`.
    ObjectId ListView(ObjectId list) { return graph.AddRecord("ReadOnlyCollection", {{"list", list}}); }
    ObjectId MapView(ObjectId map) { return graph.AddRecord("ReadOnlyDictionary", {{"_dictionary", map}}); }

    // Stores the map as two parallel lists, in which value i belongs to key i. The return type of
    // `Pack` decides what the second list holds: floats as they are, but ids for onsets and beats,
    // which become records. Beats at frames 10 and 52 give the keys 10 and 52 and two ids.
    template <class T>
    ObjectId Map(const FrameMap<T>& map) {
        std::vector<decltype(Pack(T{}))> values;
        for (const auto& [frame, value] : map.Map()) values.push_back(Pack(value));
        return graph.AddRecord("Dictionary", {{"keys", Array(map.Frames())}, {"values", Array(values)}});
    }

    static float Pack(float value) { return value; }

    ObjectId Pack(const Onset& onset) {
        return graph.AddRecord("Onset", {{"index", onset.index}, {"strength", onset.strength}, {"rank", onset.rank}});
    }

    ObjectId Pack(const Beat& beat) {
        return graph.AddRecord("Beat", {{"length", beat.length}, {"bpm", beat.bpm}, {"index", beat.index}});
    }

    ObjectId Pack(const AnalysisData& band) {
        return graph.AddRecord("AnalysisData", {{"name", graph.Add(band.name)},
                                                {"magnitude", ListView(Array(band.magnitude))},
                                                {"flux", ListView(Array(band.flux))},
                                                {"magnitudeSmooth", ListView(Array(band.magnitudeSmooth))},
                                                {"magnitudeAvg", ListView(Array(band.magnitudeAvg))},
                                                {"onsets", MapView(Map(band.onsets))}});
    }

    // The frames and the beats are added once and referred to twice, bare and through a view.
    // `Map` adds a list of keys of its own besides `frames`, so equal contents lie under two ids.
    ObjectId Pack(const BeatTracker::State& tracker) {
        const BeatSearch& search = tracker.search;
        const ObjectId frames = Array(tracker.beats.Frames());
        const ObjectId beats = Map(tracker.beats);
        return graph.AddRecord("BeatTracker", {{"signalBuffer", Array(tracker.signalBuffer)},
                                               {"currentSignal", Array(search.currentSignal)},
                                               {"repetitionScore", Array(search.repetitionScore)},
                                               {"gapScore", Array(search.gapScore)},
                                               {"offsetScore", Array(search.offsetScore)},
                                               {"peaks", Array(search.peaks)},
                                               {"bestRepetition", search.bestRepetition},
                                               {"currentBeatLength", search.currentBeatLength},
                                               {"syncOld", tracker.syncOld},
                                               {"beatTrackInterval", BeatTracker::beatTrackInterval},
                                               {"index", tracker.index},
                                               {"_beatIndices", frames},
                                               {"beatIndices", ListView(frames)},
                                               {"_beats", beats},
                                               {"beats", MapView(beats)},
                                               {"sync", tracker.sync},
                                               {"beatHistogram", Array(search.beatHistogram)},
                                               {"bpmHistogram", Array(tracker.bpmHistogram)},
                                               {"frameLength", tracker.frameLength}});
    }

    // `band` is the id of a record that is already in the graph. It then hangs from both the list
    // of bands and the segmenter, which `Unpacker` accepts because it does not follow the
    // segmenter's reference.
    ObjectId Pack(const Segmenter::State& segmenter, ObjectId band) {
        const ObjectId frames = Array(segmenter.changes.Frames());
        const ObjectId changes = Map(segmenter.changes);
        return graph.AddRecord("Segmenter", {{"analysis", band},
                                             {"lastDif", segmenter.lastDif},
                                             {"increaseStart", segmenter.increase.start},
                                             {"increaseEnd", segmenter.increase.end},
                                             {"increaseDetected", segmenter.increase.detected},
                                             {"decreaseStart", segmenter.decrease.start},
                                             {"decreaseEnd", segmenter.decrease.end},
                                             {"decreaseDetected", segmenter.decrease.detected},
                                             {"_changes", changes},
                                             {"changes", MapView(changes)},
                                             {"_changeIndices", frames},
                                             {"changeIndices", ListView(frames)}});
    }
};

/// Collects the results from the objects of a file. Throws `FormatError`.
class Unpacker {
public:
    explicit Unpacker(std::string_view bytes) : graph_(Nrbf::Graph::Parse(bytes)) {
        const auto& root = graph_.GetRecord(graph_.root, "DIYSongData");
        // The length is read first because `Curve` and `Map` check against it. A negative one
        // cannot pass, as at least one band is required and no list has fewer than 0 items.
        song.length = root.Get<int>("length");
        song.name = Claim<std::string>(root.Get<ObjectId>("name"));
        for (const ObjectId band : Claim<std::vector<ObjectId>>(root.Get<ObjectId>("analyses"))) {
            song.analyses.push_back(Band(graph_.GetRecord(band, "AnalysisData")));
        }
        // The list must reach the index of `All`, which `Packer` needs when the song is encoded
        // again.
        if (song.analyses.size() <= static_cast<size_t>(OnsetType::All)) throw FormatError("A band is missing");
        song.beatTracker.beats = Map<Beat>(Member(root.Get<ObjectId>("beatTracker"), "BeatTracker", "_beats"));
        song.segmenter.changes = Map<float>(Member(root.Get<ObjectId>("segmenter"), "Segmenter", "_changes"));
    }

    DIYSongData song;

private:
    /// Each list may be used once, so that a small file cannot unfold into many copies of one.
    template <class T>
    const T& Claim(ObjectId id) {
        // Records are not claimed, only the lists and texts inside them. A band that is listed
        // twice still fails, since its name is claimed a second time. The returned reference
        // points into `graph_`, which does not change after parsing.
        if (!claimed_.insert(id).second) throw FormatError("A list is used twice");
        return graph_.Get<T>(id);
    }

    ObjectId Member(ObjectId id, std::string_view className, std::string_view member) const {
        return graph_.GetRecord(id, className).Get<ObjectId>(member);
    }

    // Goes from the band through the view to the list and returns a copy. As each curve is as long
    // as the song, one frame index fits them all.
    std::vector<float> Curve(const Nrbf::Record& band, std::string_view name) {
        const auto& values = Claim<std::vector<float>>(Member(band.Get<ObjectId>(name), "ReadOnlyCollection", "list"));
        if (std::ssize(values) != song.length) throw FormatError("A list has another length than the song");
        return values;
    }

    AnalysisData Band(const Nrbf::Record& band) {
        return {.name = Claim<std::string>(band.Get<ObjectId>("name")),
                .magnitude = Curve(band, "magnitude"),
                .flux = Curve(band, "flux"),
                .magnitudeSmooth = Curve(band, "magnitudeSmooth"),
                .magnitudeAvg = Curve(band, "magnitudeAvg"),
                .onsets = Map<Onset>(Member(band.Get<ObjectId>("onsets"), "ReadOnlyDictionary", "_dictionary"))};
    }

    template <class T>
    FrameMap<T> Map(ObjectId id) {
        using Stored = std::conditional_t<std::is_same_v<T, float>, float, ObjectId>;
        // `Stored` mirrors `Packer::Map`: changes lie in the list as floats, onsets and beats as
        // ids of records. A list of the wrong kind fails in `Claim`.
        const auto& frames = Claim<std::vector<int>>(Member(id, "Dictionary", "keys"));
        const auto& values = Claim<std::vector<Stored>>(Member(id, "Dictionary", "values"));
        if (frames.size() != values.size()) throw FormatError("Keys and values differ in number");

        FrameMap<T> map;
        for (size_t i = 0; i < frames.size(); ++i) {
            // Frames must rise strictly from 0 and stay below the length. In a song of 100 frames,
            // 0, 40, 99 pass, while a second 40 or a 100 throws. The -1 lets the first key be 0.
            if (frames[i] <= (i == 0 ? -1 : frames[i - 1]) || frames[i] >= song.length) throw FormatError("Bad frame");
            T value;
            Unpack(values[i], frames[i], value);
            map.Add(frames[i], value);
        }
        return map;
    }

    // The frame is stored twice, as a key and in the event. The comparison also keeps one record
    // from serving two frames of a map, since the keys there all differ.
    const Nrbf::Record& Event(ObjectId id, std::string_view className, int frame) const {
        const auto& record = graph_.GetRecord(id, className);
        if (record.Get<int>("index") != frame) throw FormatError("An event is filed under another frame");
        return record;
    }

    // The type of the last parameter selects the overload for the map's element type. A change has
    // no record, so there is no stored frame to compare.
    static void Unpack(float stored, int /*frame*/, float& change) { change = stored; }

    void Unpack(ObjectId id, int frame, Onset& onset) const {
        const auto& record = Event(id, "Onset", frame);
        // The braces fill the members by position: the frame comes first in an onset but last in a
        // beat.
        onset = {frame, record.Get<float>("strength"), record.Get<int>("rank")};
    }

    void Unpack(ObjectId id, int frame, Beat& beat) const {
        const auto& record = Event(id, "Beat", frame);
        beat = {record.Get<float>("length"), record.Get<float>("bpm"), frame};
    }

    Nrbf::Graph graph_;
    std::set<ObjectId> claimed_;
};

}  // namespace

// The length is that of the magnitude curve of `All`. `Decode` takes the encoded song back only if
// the other curves of all bands have this length too.
DIYSongData DIYSongData::Of(const SongAnalysis& analysis, std::string name) {
    DIYSongData song{.beatTracker = analysis.beatTracker.GetState(),
                     .segmenter = analysis.segmenter.GetState(),
                     .name = std::move(name),
                     .length = static_cast<int>(analysis.Band(OnsetType::All).magnitude.size())};
    for (const Analysis& band : analysis.analyses) song.analyses.push_back(band.Data());
    return song;
}

void DIYSongData::Restore(SongAnalysis& analysis) const {
    for (const AnalysisData& stored : analyses) {
        // A stored band without a counterpart is skipped, and a band for which nothing is stored
        // stays as it is.
        if (Analysis* band = analysis.Find(stored.name)) band->Init(stored);
    }
    analysis.beatTracker.Init(beatTracker);
    analysis.segmenter.Init(segmenter);
}

std::string DIYSongData::Encode() const {
    // The library name goes into the header, but `Graph::Parse` reads past it, so loading does not
    // depend on it.
    return Packer(*this).graph.Encode("Harrowmede");
}

std::optional<DIYSongData> DIYSongData::Decode(std::string_view bytes) {
    try {
        return Unpacker(bytes).song;
    } catch (const FormatError&) {
        // Only `FormatError` counts as unusable data; another exception, such as `std::bad_alloc`,
        // goes on to the caller.
        return std::nullopt;
    }
}

std::error_code DIYSongData::Serialize(const std::filesystem::path& folder) const {
    // The whole song is encoded in memory before writing starts, so an exception while encoding
    // leaves an existing file alone.
    return WriteFileAtomically(CachePath(folder, name), Encode());
}

std::optional<DIYSongData> DIYSongData::Deserialize(const std::filesystem::path& folder, std::string_view name) {
    const auto bytes = ReadFile(CachePath(folder, name));
    return bytes ? Decode(*bytes) : std::nullopt;
}

}  // namespace hm
