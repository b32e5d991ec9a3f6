#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "framework/utility/file_utility.h"

namespace hm {

class Material;
class MeshRenderer;
class SceneObject;

/// Small helpers for numbers, colours, paths and objects.
namespace GameUtility {

/// "1,234,567"
std::string CommaSeperated(int value);
/// Reads "RGB", "RGBA", "RRGGBB" or "RRGGBBAA", with or without "#"; seven digits read as their first three.
/// Anything else gives a colour of four zeros.
Color HexToColor(std::string_view hex);

using FileUtility::CheckFileAndCreateDirWhenNeeded;
using FileUtility::DeleteDirectory;
using FileUtility::GetFileExtension;
using FileUtility::GetSpecifyFilesInFolder;
using FileUtility::SafeDeleteFile;

void CheckDirAndCreateWhenNeeded(const std::string& folder);
bool SafeDeleteDir(const std::string& folder);
/// The target keeps its old content until the copy is complete.
bool SafeCopyFile(const std::string& from, const std::string& to);
/// Replaces the target folder by all the files of the source's tree, side by side.
void SafeCopyPath(const std::string& source, const std::string& target);

/// With backslashes for slashes.
std::string FormatToSysFilePath(std::string_view path);
std::string RemoveExtension(std::string_view path);
/// In place of the extension it had; `ext` has no dot.
std::string AddExtension(std::string_view path, std::string_view ext);

/// The platform's folder for test data, and its address of the built-in files.
std::string GetDataDir();
std::string AppContentPath();

bool NetAvailable();
bool IsWifi();

void SetLayerRecursively(SceneObject& object, int layer);
inline constexpr auto SetLayerRecursive = SetLayerRecursively;
void ResetTransform(SceneObject& object);
Ref<MeshRenderer> AddMeshRenderer(SceneObject& object, std::shared_ptr<Material> material);

}  // namespace GameUtility

namespace GlobalFunc {

using GameUtility::IsWifi;
inline constexpr auto InternetReachability = GameUtility::NetAvailable;

/// The markup that shows a number with digit sprites.
std::string ConvertNumber(int number);

}  // namespace GlobalFunc
}  // namespace hm
