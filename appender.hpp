#pragma once

#include "platform/platform.hpp"

// Returns an appender: a function object that completes a file name with
// `suffix`, unless the name already ends with it. Such a name comes back as it
// is, with nothing allocated or copied. Any bytes are valid, and they are
// compared exactly.
//
// The appender and its results may outlive the strings they were made from.
[[nodiscard]] inline auto Расширение(const platform::String& suffix) {
  return [suffix](const platform::String& name) {
    return name.view().ends_with(suffix.view()) ? name : name + suffix;
  };
}
