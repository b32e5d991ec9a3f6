// The whole game's speed and memory, each figure beside its aim. Name some parts to measure only those.

#include "game/figures.h"

int main(int argc, char** argv) {
    using namespace hm;

    const std::vector<std::string_view> asked(argv + 1, argv + argc);
    if (asked.size() == 2 && asked[0] == "--start-on") {
        StartUntilHomeAnswers(argv[2]);
        return 0;
    }

    // Memory comes first, while nothing else has been in the process.
    const std::pair<std::string_view, void (*)()> parts[] = {
        {"memory", MeasureMemory}, {"logic", MeasureLogic}, {"frames", MeasureFrames},
        {"start", MeasureStart},   {"road", MeasureRoad},   {"list", MeasureList},
    };
    bool measured = false;
    for (const auto& [name, measure] : parts) {
        if (!asked.empty() && std::ranges::count(asked, name) == 0) continue;
        measure();
        measured = true;
    }
    if (!measured) fmt::print(stderr, "usage: game_bench [memory] [logic] [frames] [start] [road] [list]\n");
    return measured ? 0 : 2;
}
