/*
 * Parses sound definitions from text. A 'sound' line opens an entry, and the lines after it each
 * add a layer to it until the next 'sound' line. The tables map words to waves and to fields of a
 * layer, and errors in the order of lines or in names are thrown with the line they concern.
 */
#include "audio/sound.h"

namespace hm::builder {
namespace {

// A pointer to the member lets one loop set any numeric field, with the limits its value is
// checked against.
struct LayerSetting {
    float Layer::*field;
    double least, most;
};

const std::map<std::string, Wave> waves = {{"sine", Wave::sine},   {"triangle", Wave::triangle},
                                           {"saw", Wave::saw},     {"square", Wave::square},
                                           {"noise", Wave::noise}, {"sample", Wave::sample}};

// A new numeric setting needs only a field in Layer and a row here; 'notes' is handled apart
// because it takes a list.
const std::map<std::string, LayerSetting> settings = {
    {"every", {&Layer::every, 0, 10}},
    {"at", {&Layer::at, 0, 10}},
    {"length", {&Layer::length, 0.001, 10}},
    {"gain", {&Layer::gain, 0, 1}},
    {"pitch", {&Layer::pitch, -48, 48}},
    {"bend", {&Layer::bend, -60, 60}},
    {"bendTime", {&Layer::bendTime, 0.001, 10}},
    {"vibrato", {&Layer::vibrato, 0, 12}},
    {"voices", {&Layer::voices, 1, 9}},
    {"detune", {&Layer::detune, 0, 12}},
    {"width", {&Layer::width, 0.05, 0.95}},
    {"ratio", {&Layer::ratio, 0.1, 20}},
    {"fm", {&Layer::fm, 0, 20}},
    {"attack", {&Layer::attack, 0.0001, 10}},
    {"decay", {&Layer::decay, 0.001, 10}},
    {"sustain", {&Layer::sustain, 0, 1}},
    {"release", {&Layer::release, 0.001, 10}},
    {"swell", {&Layer::swell, 0, 8}},
    {"cutoff", {&Layer::cutoff, 20, 19000}},
    {"open", {&Layer::open, -8, 8}},
    {"close", {&Layer::close, 0.001, 10}},
    {"resonance", {&Layer::resonance, 0, 0.95}},
    {"highpass", {&Layer::highpass, 10, 19000}},
    {"drive", {&Layer::drive, 0, 50}},
    {"bank", {&Layer::bank, 0, 128}},
    {"program", {&Layer::program, 0, 127}},
};

Layer ParseLayer(const Line& line) {
    // The first word names the wave, and the rest are settings. Fields that are not named keep the
    // defaults of Layer.
    Layer layer{.wave = line.Find(waves, line.Word(0), "wave")};
    for (size_t i = 1; i < line.words.size(); ++i) {
        const auto [name, value] = line.Setting(line.words[i]);
        if (name == "notes") {
            for (const auto& note : Split(value, ','))
                layer.notes.push_back(static_cast<float>(line.Number(note, 0, 127)));
        } else {
            const LayerSetting& setting = line.Find(settings, name, "setting");
            // A setting given twice keeps its last value, whereas repeated notes add up.
            layer.*setting.field = static_cast<float>(line.Number(value, setting.least, setting.most));
        }
    }
    return layer;
}

}  // namespace

Sounds ParseSounds(const Source& source) {
    Sounds sounds;
    Sound* sound = nullptr;
    const std::vector<Line> lines = WordLines(source);
    for (const Line& line : lines) {
        if (line.Word(0) == "sound") {
            // Looks ahead to the next line, which works because `line` refers into the vector. The
            // test for the last line must come first, or the look would go past the end.
            if (&line == &lines.back() || (&line + 1)->Word(0) == "sound")
                throw SourceError(line, "the sound has no layer");
            const auto [entry, isNew] = sounds.try_emplace(line.Word(1));
            if (!isNew) throw SourceError(line, "there is already a sound '" + line.Word(1) + "'");
            // Replaced right after each new entry, so the pointer is not used across a later
            // insertion.
            sound = &entry->second;
        } else {
            if (!sound) throw SourceError(line, "a layer must follow a 'sound' line");
            sound->layers.push_back(ParseLayer(line));
            // Joins the words of all layers in order, each followed by a space: 'a' and 'b' give
            // 'a b '. The name on the 'sound' line is not part of it.
            for (const std::string& word : line.words) sound->definition += word + " ";
        }
    }
    return sounds;
}

}  // namespace hm::builder
