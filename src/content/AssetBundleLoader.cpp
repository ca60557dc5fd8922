/*
 * Opens each package on first request and caches it with the pictures read from it, so a repeated
 * request reads nothing again.
 */
#include "content/AssetBundleLoader.h"

#include <map>

#include "platform/Assets.h"

namespace commonwood {
namespace {

struct Bundle {
  explicit Bundle(const std::string& path) : package(platform::AssetFolder() / "AssetBundles" / path) {}

  platform::Package package;
  std::map<std::string, Picture> pictures;
};

std::map<std::string, Bundle>& OpenBundles() {
  static std::map<std::string, Bundle> bundles;
  return bundles;
}

}  // namespace

Picture AssetBundleLoader::LoadAsset(const std::string& bundlePath, const std::string& assetName) {
  try {
    // If opening throws, the map keeps no entry, so the next request tries again.
    Bundle& bundle = OpenBundles().try_emplace(bundlePath, bundlePath).first->second;
    Picture& picture = bundle.pictures[assetName];
    // A name the package lacks leaves an empty picture here, so it is looked up anew each time.
    if (picture) return picture;
    if (auto bytes = bundle.package.Read(assetName + ".svg")) {
      picture = Picture::FromBytes(bundlePath + "/" + assetName + ".svg", std::move(*bytes));
    }
    return picture;
  } catch (const platform::AssetError& error) {
    Log("Failed to load AssetBundle!");
    LogError("{}", error.what());
    return {};
  }
}

void AssetBundleLoader::CleanAll() { OpenBundles().clear(); }

}  // namespace commonwood
