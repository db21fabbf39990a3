/*
 * Converts the backslash-separated default items file name to forward slashes once, then reuses
 * it.
 */
#include "item_base/default_items_file.h"

#include <algorithm>

const std::string& ItemsFileName() {
  static const std::string Name = [] {
    std::string Native(DataFileName);
    std::replace(Native.begin(), Native.end(), '\\', '/');
    return Native;
  }();
  return Name;
}
