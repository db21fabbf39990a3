// Kills a loop of saves at random moments, KILLS times, then saves once more, and counts what
// is left beside the items file after the kills and after that one save: the files a killed
// save left, and whether the next save removed them.
// Usage: save_kills [KILLS] [SEED]   (2000 and 1 when left out)
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include "item_base/items_file.h"

namespace {

std::size_t OthersIn(const std::string& Folder) {
  std::size_t Count = 0;
  for (const auto& Entry : std::filesystem::directory_iterator(Folder))
    if (Entry.path().filename() != "vdmitems.dat") ++Count;
  return Count;
}

}  // namespace

int main(int argc, char** argv) {
  const int Kills = argc > 1 ? std::atoi(argv[1]) : 2000;
  const unsigned Seed = argc > 2 ? static_cast<unsigned>(std::atoi(argv[2])) : 1;
  std::string Folder = (std::filesystem::temp_directory_path() / "save_kills.XXXXXX").string();
  if (::mkdtemp(Folder.data()) == nullptr) return EXIT_FAILURE;
  const std::string Path = Folder + "/vdmitems.dat";
  TItemTable Table{};
  WriteToFile(Table, Path);

  std::mt19937 Random(Seed);
  std::uniform_int_distribution<int> DelayMicroseconds(0, 6000);
  std::size_t MostLeft = 0, KillsLeavingOne = 0;
  for (int Kill = 0; Kill < Kills; ++Kill) {
    const std::size_t Before = OthersIn(Folder);
    const pid_t Child = ::fork();
    if (Child < 0) return EXIT_FAILURE;
    if (Child == 0) {
      for (std::uint8_t Round = 0;; ++Round) {
        Table[0].Cry = Round;
        try {
          WriteToFile(Table, Path);
        } catch (...) {
          ::_exit(3);
        }
      }
    }
    std::this_thread::sleep_for(std::chrono::microseconds(DelayMicroseconds(Random)));
    ::kill(Child, SIGKILL);
    ::waitpid(Child, nullptr, 0);
    const std::size_t After = OthersIn(Folder);
    if (After > Before) ++KillsLeavingOne;
    if (After > MostLeft) MostLeft = After;
  }
  const std::size_t BeforeSave = OthersIn(Folder);
  WriteToFile(Table, Path);
  std::printf(
      "%d kills (seed %u): %zu left a file; at most %zu file(s) beside the base at once; %zu "
      "before the last save, %zu after it\n",
      Kills, Seed, KillsLeavingOne, MostLeft, BeforeSave, OthersIn(Folder));
  const bool Clean = OthersIn(Folder) == 0;
  std::filesystem::remove_all(Folder);
  return Clean ? EXIT_SUCCESS : EXIT_FAILURE;
}
