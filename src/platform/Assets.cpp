/*
 * Reads assets either as loose files under the chosen folder or as members of zip packages mounted
 * in PhysicsFS. Each Package keeps its whole zip in memory and mounts it at a folder of its own,
 * where Read looks members up.
 */
#include "platform/Assets.h"

#include <fmt/format.h>
#include <physfs.h>

#include <memory>

#include "platform/Files.h"

namespace platform {
namespace {

// 64 shifted by 20 bits is 67,108,864 bytes, or 64 MiB.
constexpr PHYSFS_sint64 kLargestMember = PHYSFS_sint64{64} << 20;

std::filesystem::path& ChosenFolder() {
  static std::filesystem::path folder = ProgramFolder() / "assets";
  return folder;
}

/// A name under which no other package is mounted.
std::string FreshMountPoint() {
  static int mounted = 0;
  if (!PHYSFS_isInit()) PHYSFS_init(nullptr);
  return fmt::format("package{}", ++mounted);
}

}  // namespace

const std::filesystem::path& AssetFolder() { return ChosenFolder(); }

void UseAssetFolder(std::filesystem::path folder) { ChosenFolder() = std::move(folder); }

std::string ReadAsset(const std::string& path) {
  const std::filesystem::path file = AssetFolder() / path;
  std::optional<std::string> content = ReadFile(file);
  if (!content) throw AssetError("missing asset " + file.string());
  return std::move(*content);
}

Package::Package(const std::filesystem::path& file)
    : mountPoint(FreshMountPoint()), archive(ReadFile(file).value_or("")) {
  // Mounted from memory, because PhysicsFS would mount one path only once.
  if (archive.empty() || !PHYSFS_mountMemory(archive.data(), archive.size(), nullptr,
                                             (mountPoint + ".zip").c_str(), mountPoint.c_str(), 1)) {
    throw AssetError("missing or damaged package " + file.string());
  }
}

// Unmounting goes by the archive's name, not by the mount point. It happens before the archive
// member is destroyed, whose bytes PhysicsFS reads in place.
Package::~Package() { PHYSFS_unmount((mountPoint + ".zip").c_str()); }

std::optional<std::string> Package::Read(const std::string& member) const {
  const std::unique_ptr<PHYSFS_File, decltype(&PHYSFS_close)> file(
      PHYSFS_openRead((mountPoint + '/' + member).c_str()), &PHYSFS_close);
  // A member that can't be opened counts as size -1, so it fails the same check as an unknown
  // length.
  const PHYSFS_sint64 size = file ? PHYSFS_fileLength(file.get()) : -1;
  if (size < 0 || size > kLargestMember) return std::nullopt;

  std::string content(static_cast<std::size_t>(size), '\0');
  if (PHYSFS_readBytes(file.get(), content.data(), content.size()) != size) return std::nullopt;
  return content;
}

}  // namespace platform
