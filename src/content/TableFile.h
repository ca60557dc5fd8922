#pragma once

#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "Prelude.h"
#include "engine/render/Picture.h"

namespace commonwood {

/// One JSON file of content, read for one world. Whatever is wrong with it is reported under its name.
class TableFile {
 public:
  using Json = nlohmann::json;

  TableFile(std::string path, std::string world, std::vector<std::string>& errors)
      : path(std::move(path)), world(std::move(world)), errors(errors) {}

  /// Hands the parsed file to `read`. Anything thrown on the way is reported.
  void Read(const std::function<void(const Json&)>& read);

  /// The picture at an asset path, or at "package#name". In both, "{world}" stands for the world's name.
  Picture PictureAt(const Json& name);
  /// The same for a member that may be left out.
  Picture OptionalPicture(const Json& record, const char* member);
  /// The path of an asset that is opened later.
  std::string AssetAt(const Json& name);

  /// Reports that the file has no `what`, unless it is `present`.
  void Require(bool present, const std::string& what);
  void Report(const std::string& fault);

 private:
  std::string Resolve(const Json& name) const;

  std::string path;
  std::string world;
  std::vector<std::string>& errors;
};

}  // namespace commonwood
