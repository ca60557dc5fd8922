#pragma once

#include <algorithm>
#include <vector>

namespace commonwood {

/// The first record whose `field` equals `key`; null when there is none.
template <class Record, class Field, class Key>
const Record* FirstWith(const std::vector<Record>& records, Field Record::*field, const Key& key) {
  const auto found = std::ranges::find(records, key, field);
  return found == records.end() ? nullptr : &*found;
}

/// Entry number `index`; an empty entry when there is none.
template <class Entry>
Entry EntryAt(const std::vector<Entry>& entries, int index) {
  return index >= 0 && index < std::ssize(entries) ? entries[index] : Entry{};
}

}  // namespace commonwood
