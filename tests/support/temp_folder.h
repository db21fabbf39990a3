// A fresh folder of a test's own, removed with everything in it.
#pragma once

#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace test_support {

class TTempFolder {
 public:
  TTempFolder() {
    std::string Template =
        (std::filesystem::temp_directory_path() / "vdmitems-test.XXXXXX").string();
    if (::mkdtemp(Template.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    Path = std::filesystem::canonical(Template).string();
  }
  TTempFolder(const TTempFolder&) = delete;
  TTempFolder& operator=(const TTempFolder&) = delete;
  ~TTempFolder() {
    // A test may have left a folder read-only or unsearchable; that must not keep it from
    // being removed.
    std::error_code Ignored;
    std::filesystem::permissions(Path, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, Ignored);
    for (auto It = std::filesystem::recursive_directory_iterator(Path, Ignored);
         It != std::filesystem::recursive_directory_iterator(); It.increment(Ignored))
      if (It->is_directory(Ignored) && !It->is_symlink(Ignored))
        std::filesystem::permissions(It->path(), std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, Ignored);
    std::filesystem::remove_all(Path, Ignored);
  }

  std::string operator/(const std::string& Name) const { return Path + "/" + Name; }

  // The names in the folder (or in its subfolder Sub), sorted.
  std::vector<std::string> Entries(const std::string& Sub = "") const {
    std::vector<std::string> Names;
    for (const auto& Entry : std::filesystem::directory_iterator(Sub.empty() ? Path : *this / Sub))
      Names.push_back(Entry.path().filename().string());
    std::sort(Names.begin(), Names.end());
    return Names;
  }

  std::string Path;
};

// Changes the current folder for as long as it lives.
class TCurrentFolder {
 public:
  explicit TCurrentFolder(const std::string& Folder) : Saved_(std::filesystem::current_path()) {
    std::filesystem::current_path(Folder);
  }
  TCurrentFolder(const TCurrentFolder&) = delete;
  TCurrentFolder& operator=(const TCurrentFolder&) = delete;
  ~TCurrentFolder() { std::filesystem::current_path(Saved_); }

 private:
  std::filesystem::path Saved_;
};

}  // namespace test_support
