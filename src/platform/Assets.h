#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

namespace platform {

/// Something the game ships with is missing or damaged. The message names the file.
class AssetError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The read-only assets: "assets" beside the program, unless another folder has been chosen.
const std::filesystem::path& AssetFolder();
void UseAssetFolder(std::filesystem::path folder);

/// The file at `path` under the asset folder. Throws AssetError.
std::string ReadAsset(const std::string& path);

/// A zip file of assets, open for as long as this object lives.
class Package {
 public:
  /// Throws AssetError when the file is missing or no zip file.
  explicit Package(const std::filesystem::path& file);
  Package(const Package&) = delete;
  Package& operator=(const Package&) = delete;
  ~Package();

  /// Nothing when the package has no such member, or it is damaged.
  std::optional<std::string> Read(const std::string& member) const;

 private:
  std::string mountPoint;
  std::string archive;
};

}  // namespace platform
