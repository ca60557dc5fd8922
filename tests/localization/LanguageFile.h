#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "platform/Assets.h"

namespace commonwood {

inline const std::string& LanguageFile() {
  static const std::string text = platform::ReadAsset("languages_tsv.txt");
  return text;
}

/// The cells of the language file as they are written: in each row the key, then its translations.
inline std::vector<std::vector<std::string>> LanguageRows() {
  std::vector<std::vector<std::string>> rows;
  std::istringstream file(LanguageFile());
  for (std::string line; std::getline(file, line);) {
    std::istringstream cells(line + '\t');
    rows.emplace_back();
    for (std::string cell; std::getline(cells, cell, '\t');) rows.back().push_back(cell);
  }
  return rows;
}

}  // namespace commonwood
