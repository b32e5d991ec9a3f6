/*
 * Owns the globals and drives the frame through its phases, with the fixed ones repeated for each
 * step that is due. Every global type has a slot number; globals_ finds the value by slot, while
 * owned_ keeps it alive and remembers the order of creation for the destructor.
 */
#include "engine/core/application.h"

#include <atomic>

#include "engine/core/logbook.h"
#include "engine/core/time.h"

namespace hm {
namespace {

std::atomic<Application*> current = nullptr;

}  // namespace

std::filesystem::path ProgramFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

Application::Application(Environment environment) : environment_(std::move(environment)) {
    if (current) throw std::logic_error("another application is running");
    const auto& folder = environment_.dataFolder;
    logbook_ = std::make_unique<Logbook>(folder.empty() ? folder : folder / "harrowmede.log", environment_.verbose);
    // Set last, so that a logbook that throws leaves no application registered.
    current = this;
}

Application::~Application() {
    onQuit.Emit();
    At(Phase::Commit).Emit();
    while (!owned_.empty()) {
        // Taken off the list first: its destructor may use other globals, or even make new ones.
        auto [slot, value] = std::move(owned_.back());
        owned_.pop_back();
        value.reset();
        // Cleared only now, so that a lookup made while the value is being destroyed finds it
        // instead of making a second one.
        globals_[slot] = nullptr;
    }
    current = nullptr;
}

Application* Application::Current() {
    return current;
}

Application& App() {
    Application* app = current;
    if (!app) throw std::logic_error("no application is running");
    return *app;
}

void Application::RunFrame(double realSeconds) {
    auto& clock = Get<FrameClock>();
    clock.BeginFrame(realSeconds);
    RunPhases(Phase::Input, Phase::Start);
    while (clock.NextFixedStep()) RunPhases(Phase::Fixed, Phase::Contacts);
    RunPhases(Phase::Update, Phase::Commit);
}

void Application::RunPhases(Phase first, Phase last) {
    for (int phase = static_cast<int>(first); phase <= static_cast<int>(last); ++phase) phases_[phase].Emit();
}

void Application::SetPaused(bool paused) {
    // The new state is stored before the signal, because handlers such as the audio system's ask
    // IsPaused. A repeated report emits nothing.
    if (std::exchange(paused_, paused) == paused) return;
    onPause.Emit(paused);
    At(Phase::Commit).Emit();  // No frame may ever follow a pause.
}

void Application::SetFocused(bool focused) {
    if (std::exchange(focused_, focused) != focused) onFocus.Emit(focused);
}

std::size_t Application::NextSlot() {
    // Numbers are shared by the whole process, so a type keeps its slot in a later Application.
    static std::atomic<std::size_t> next = 0;
    return next++;
}

void* Application::Store(std::size_t slot, std::shared_ptr<void> value) {
    if (slot >= globals_.size()) globals_.resize(slot + 1);
    if (globals_[slot]) throw std::logic_error("a global was provided after its first use");
    globals_[slot] = value.get();
    // A global first used in another's constructor is stored before it, and is therefore released
    // after it.
    owned_.emplace_back(slot, std::move(value));
    return globals_[slot];
}

void Application::ThrowNotProvided(const std::type_info& type) {
    throw std::logic_error(fmt::format("the application was not provided with a {}", type.name()));
}

}  // namespace hm
