/*
 * Reads a content file and turns the names in it into pictures and asset paths, gathering faults
 * on the way. Read catches the standard exceptions of its callback, so the caller goes on with
 * whatever was filled in before. Names pass through Resolve first, and a '#' then decides between
 * a package and a loose asset.
 */
#include "content/TableFile.h"

#include <nlohmann/json.hpp>

#include "content/AssetBundleLoader.h"
#include "platform/Assets.h"

namespace commonwood {
namespace {

/// A world whose package is missing or damaged keeps the first world's look.
Picture Unpack(const std::string& package, const std::string& name) {
  const Picture own = AssetBundleLoader::LoadAsset(package, name);
  // The slash is kept, so "world3/cards" becomes "world1/cards". The package name must contain
  // one, as substr throws otherwise.
  return own ? own : AssetBundleLoader::LoadAsset("world1" + package.substr(package.find('/')), name);
}

}  // namespace

void TableFile::Read(const std::function<void(const Json&)>& read) {
  try {
    read(Json::parse(platform::ReadAsset(path)));
  } catch (const std::exception& error) {
    Report(error.what());
  }
}

Picture TableFile::PictureAt(const Json& name) {
  const std::string asset = Resolve(name);
  const size_t mark = asset.find('#');
  try {
    Picture picture = mark == std::string::npos ? Picture::Load(asset)
                                                : Unpack(asset.substr(0, mark), asset.substr(mark + 1));
    Require(static_cast<bool>(picture), "picture " + asset);
    return picture;
  } catch (const platform::AssetError& error) {
    // An AssetError costs this one picture; other exceptions pass on and end the file's read.
    Report(error.what());
    return {};
  }
}

Picture TableFile::OptionalPicture(const Json& record, const char* member) {
  return record.contains(member) ? PictureAt(record[member]) : Picture{};
}

std::string TableFile::AssetAt(const Json& name) {
  std::string asset = Resolve(name);
  Require(std::filesystem::is_regular_file(platform::AssetFolder() / asset), "file " + asset);
  return asset;
}

void TableFile::Require(bool present, const std::string& what) {
  if (!present) Report("missing " + what);
}

void TableFile::Report(const std::string& fault) {
  errors.push_back(path + ": " + fault);
  LogError("{}", errors.back());
}

std::string TableFile::Resolve(const Json& name) const {
  constexpr std::string_view kWorld = "{world}";
  auto text = name.get<std::string>();
  if (const size_t at = text.find(kWorld); at != std::string::npos) text.replace(at, kWorld.size(), world);
  return text;
}

}  // namespace commonwood
