/*
 * Stateless helpers that turn numbers into text, read colours, copy and delete folders, and
 * prepare scene objects. The functions with "Safe" in their names turn file errors into log lines,
 * while `CheckDirAndCreateWhenNeeded` lets them reach the caller. Folders are replaced in two
 * steps, first deleting the target and then copying file by file through `SafeCopyFile`. The
 * platform is asked anew at each call, so no path is kept here.
 */
#include "framework/utility/game_utility.h"

#include <charconv>
#include <filesystem>

#include "engine/core/application.h"
#include "engine/format/number_text.h"
#include "engine/format/strings.h"
#include "engine/host/device.h"
#include "engine/render/mesh/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/files.h"
#include "framework/utility/util.h"

namespace hm::GameUtility {
namespace {

namespace fs = std::filesystem;

// A folder counts as within itself, since its relative path is "." and not "..". An empty relative
// path means that no way leads from one to the other.
bool IsWithin(const fs::path& path, const fs::path& folder) {
    const fs::path relative = fs::relative(path, folder);
    return !relative.empty() && *relative.begin() != "..";
}

}  // namespace

std::string CommaSeperated(int value) {
    return ToGrouped(value);
}

Color HexToColor(std::string_view hex) {
    if (hex.starts_with('#')) hex.remove_prefix(1);
    if (hex.size() < 3 || hex.size() == 5 || hex.size() > 8) return Colors::clear;
    // Needed because `from_chars` stops quietly at the first bad character and would read "1G" as
    // 1.
    if (hex.find_first_not_of("0123456789abcdefABCDEF") != hex.npos) return Colors::clear;

    const int width = hex.size() == 6 || hex.size() == 8 ? 2 : 1;
    const auto channel = [&](int index) {
        int value = 0;
        std::from_chars(hex.data() + index * width, hex.data() + (index + 1) * width, value, 16);
        // A single digit is doubled, so F becomes 0xFF: "F80" gives 255, 136 and 0.
        return width == 1 ? value * 0x11 : value;
    };
    return Color::FromBytes(channel(0), channel(1), channel(2), std::ssize(hex) == 4 * width ? channel(3) : 255);
}

void CheckDirAndCreateWhenNeeded(const std::string& folder) {
    if (!folder.empty()) fs::create_directories(folder);
}

bool SafeDeleteDir(const std::string& folder) {
    try {
        DeleteDirectory(folder);
        return true;
    } catch (const fs::filesystem_error& error) {
        Log::Error("SafeDeleteDir failed! path = {} with err: {}", folder, error.code().message());
        return false;
    }
}

bool SafeCopyFile(const std::string& from, const std::string& to) {
    std::error_code error;
    // A missing source or a folder ends here without a log line; only failures to read or write
    // are logged.
    if (!fs::is_regular_file(from, error)) return false;

    const auto bytes = ReadFile(from);
    error = bytes ? WriteFileAtomically(to, *bytes) : std::make_error_code(std::errc::io_error);
    if (error) Log::Error("SafeCopyFile failed! formFile = {}, toFile = {}, with err = {}", from, to, error.message());
    return !error;
}

void SafeCopyPath(const std::string& source, const std::string& target) {
    try {
        // Deleting the target would take the source with it if the source lay inside or were the
        // same folder, so this must be tested before anything is removed.
        if (!fs::is_directory(source) || target.empty() || IsWithin(source, target)) {
            throw std::runtime_error(fmt::format("{} cannot replace {}", source, target));
        }
        DeleteDirectory(target);
        // The listing covers subfolders but only file names are kept, so of two files with the
        // same name the later one by path remains.
        for (const std::string& file : FileUtility::GetAllFilesInFolder(source)) {
            SafeCopyFile(file, target / fs::path(file).filename());
        }
    } catch (const std::runtime_error& error) {
        Log::Error("Something wrong, you need manual delete : {}", error.what());
    }
}

std::string FormatToSysFilePath(std::string_view path) {
    return Replace(path, "/", "\\");
}

std::string RemoveExtension(std::string_view path) {
    // Without a dot, `rfind` gives `npos` and `substr` returns the whole path. A leading dot is
    // part of the name, so ".cfg" stays whole, while "a.tar.gz" becomes "a.tar".
    const size_t dot = path.rfind('.');
    return std::string(dot == 0 ? path : path.substr(0, dot));
}

std::string AddExtension(std::string_view path, std::string_view ext) {
    return fmt::format("{}.{}", RemoveExtension(path), ext);
}

std::string GetDataDir() {
    const fs::path& installed = App().Env().installFolder;
    switch (Global<Device>().platform) {
        case Platform::IPhone: return installed.parent_path() / "Documents/testgame/";
        case Platform::Android: return "/sdcard/testgame/";
        default: return installed;
    }
}

std::string AppContentPath() {
    const std::string installed = App().Env().installFolder;
    switch (Global<Device>().platform) {
        // The built-in files lie inside the package archive; "!/" parts the archive's path from
        // the entry within it.
        case Platform::Android: return "jar:file://" + installed + "!/assets/";
        case Platform::IPhone: return installed + "/Raw/";
        default: return "file://" + installed + "/StreamingAssets/";
    }
}

bool NetAvailable() {
    return Global<Device>().reachability != Reachability::NotReachable;
}

bool IsWifi() {
    return Global<Device>().reachability == Reachability::ViaLocalAreaNetwork;
}

void SetLayerRecursively(SceneObject& object, int layer) {
    Util::ChangeChildrenLayer(object, layer);
}

void ResetTransform(SceneObject& object) {
    object.SetLocalPosition(Vec3(0));
    object.SetLocalRotation(noRotation);
    object.SetLocalScale(Vec3(1));
}

Ref<MeshRenderer> AddMeshRenderer(SceneObject& object, std::shared_ptr<Material> material) {
    return object.Add<MeshRenderer>(nullptr, std::move(material));
}

}  // namespace hm::GameUtility

std::string hm::GlobalFunc::ConvertNumber(int number) {
    // The loop below runs zero times for 0, so its one digit is written here, without the colour
    // tag.
    if (number == 0) return "<sprite=0>";

    std::string sprites;
    // Digits come off the low end and go in at the front: 305 puts in 5, then 0, then 3.
    for (; number > 0; number /= 10) sprites.insert(0, fmt::format("<sprite={}>", number % 10));
    return fmt::format("<color=#ffffff>{}</color>", sprites);
}
