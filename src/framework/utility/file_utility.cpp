#include "framework/utility/file_utility.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/application.h"
#include "engine/format/strings.h"
#include "engine/storage/files.h"

namespace hm::FileUtility {
namespace {

namespace fs = std::filesystem;

std::string Joined(const fs::path& folder, std::string_view path) {
    return path.empty() ? folder.string() : (folder / path).string();
}

std::string Located(const std::string& path, bool isAbsolutePath) {
    return isAbsolutePath ? path : GetWritablePath(path);
}

/// A path that leads nowhere is no error.
bool IsFile(const std::string& path, std::error_code& error) {
    const fs::file_status status = fs::status(path, error);
    if (status.type() == fs::file_type::not_found) error.clear();
    return fs::is_regular_file(status);
}

}  // namespace

std::optional<std::string> LoadFile(const std::string& filePath, bool isAbsolutePath) {
    return ReadFile(Located(filePath, isAbsolutePath));
}

void DeleteFile(const std::string& filePath, bool isAbsolutePath) {
    if (const std::string path = Located(filePath, isAbsolutePath); fs::is_regular_file(path)) fs::remove(path);
}

void DeleteDirectory(const std::string& dirPath) {
    if (fs::is_directory(dirPath)) fs::remove_all(dirPath);
}

void CheckFileAndCreateDirWhenNeeded(const std::string& filePath) {
    if (const fs::path folder = fs::path(filePath).parent_path(); !folder.empty()) fs::create_directories(folder);
}

bool SafeRenameFile(const std::string& sourceFileName, const std::string& destFileName) {
    if (sourceFileName.empty()) return false;
    std::error_code error;
    if (IsFile(sourceFileName, error)) fs::rename(sourceFileName, destFileName, error);
    if (error) Log::Error("SafeRenameFile failed! path = {} with err: {}", sourceFileName, error.message());
    return !error;
}

bool SafeDeleteFile(const std::string& filePath) {
    std::error_code error;
    if (IsFile(filePath, error)) fs::remove(filePath, error);
    if (error) Log::Error("SafeDeleteFile failed! path = {} with err: {}", filePath, error.message());
    return !error;
}

bool SafeWriteAllBytes(const std::string& outFile, std::string_view outBytes) {
    if (outFile.empty()) return false;
    const std::error_code error = WriteFileAtomically(outFile, outBytes);
    if (error) Log::Error("SafeWriteAllBytes failed! path = {} with err = {}", outFile, error.message());
    return !error;
}

std::vector<std::string> GetAllFilesInFolder(const std::string& path) {
    std::vector<std::string> files;
    std::error_code error;
    fs::recursive_directory_iterator entry(path, fs::directory_options::skip_permission_denied, error);
    for (; !error && entry != fs::end(entry); entry.increment(error)) {
        if (std::error_code ignored; entry->is_regular_file(ignored)) files.push_back(entry->path().string());
    }
    std::ranges::sort(files);
    return files;
}

std::vector<std::string> GetSpecifyFilesInFolder(const std::string& path, const std::vector<std::string>& extensions,
                                                 bool exclude) {
    std::vector<std::string> files = GetAllFilesInFolder(path);
    std::erase_if(files, [&](const std::string& file) {
        const bool listed = std::ranges::count(extensions, GetFileExtension(file)) > 0;
        return listed == exclude;
    });
    return files;
}

std::string GetFileExtension(std::string_view path) {
    return ToLowerAscii(fs::path(path).extension().string());
}

std::string GetWritablePath(std::string_view relativeFilePath) {
    return GetPersistentPath().append(relativeFilePath);
}

std::string GetPersistentPath() {
    return GetPersistentDataPath() + "/";
}

std::string GetPersistentDataPath(std::string_view assetPath) {
    return Joined(App().Env().dataFolder, assetPath);
}

std::string GetStreamingAssetsFilePath(std::string_view assetPath) {
    return Joined(App().Env().installFolder / "content/android", assetPath);
}

}  // namespace hm::FileUtility

std::string hm::GlobalFunc::GetPersisentPath() {
    return "file://" + FileUtility::GetPersistentDataPath();
}
