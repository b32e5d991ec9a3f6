#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Files and folders. The "Safe" functions log what goes wrong and return false, and never leave a target half written
/// or gone; the others that change something throw.
namespace hm::FileUtility {

/// A path that is not absolute lies in the persistent data folder. Nothing when there is no such file.
std::optional<std::string> LoadFile(const std::string& filePath, bool isAbsolutePath);
void DeleteFile(const std::string& filePath, bool isAbsolutePath);
void DeleteDirectory(const std::string& dirPath);
/// Creates the folder in which the file would lie.
void CheckFileAndCreateDirWhenNeeded(const std::string& filePath);

/// Replaces the destination. A missing source is no error, and changes nothing.
bool SafeRenameFile(const std::string& sourceFileName, const std::string& destFileName);
/// A missing file is no error.
bool SafeDeleteFile(const std::string& filePath);
bool SafeWriteAllBytes(const std::string& outFile, std::string_view outBytes);

/// The files of a folder and of all below it, sorted by path; none when there is no such folder.
std::vector<std::string> GetAllFilesInFolder(const std::string& path);
/// Those whose `GetFileExtension` is in the list or, with `exclude`, is not.
std::vector<std::string> GetSpecifyFilesInFolder(const std::string& path, const std::vector<std::string>& extensions,
                                                 bool exclude = false);
/// In lower case and with its dot; empty for none.
std::string GetFileExtension(std::string_view path);

/// The persistent data folder, a slash and the path.
std::string GetWritablePath(std::string_view relativeFilePath);
/// The persistent data folder and a slash.
std::string GetPersistentPath();
/// The persistent data folder, or that of the built-in files, joined with the path unless it is empty.
std::string GetPersistentDataPath(std::string_view assetPath = {});
std::string GetStreamingAssetsFilePath(std::string_view assetPath = {});

}  // namespace hm::FileUtility

namespace hm::GlobalFunc {

/// The address of the persistent data folder.
std::string GetPersisentPath();

}  // namespace hm::GlobalFunc
