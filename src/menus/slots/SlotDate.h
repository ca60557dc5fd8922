#pragma once

#include <ctime>
#include <string>

namespace commonwood {

/// "Mar 5, 2019 14:07", the month in the device's language.
std::string SlotDate(const std::tm& time);

}  // namespace commonwood
