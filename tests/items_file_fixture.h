// Helpers of the items file tests: files built byte by byte, the outcome of an operation as one
// comparable string, a lock held as another program holds it, and a fresh folder per test.
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "item_base/create_error.h"
#include "item_base/file_seam.h"
#include "item_base/in_out_error.h"
#include "item_base/item_table.h"
#include "item_base/items_file.h"
#include "tests/support/child_process.h"
#include "tests/support/file_bytes.h"
#include "tests/support/held_lock.h"
#include "tests/support/record_builder.h"
#include "tests/support/seam_guard.h"
#include "tests/support/temp_folder.h"

namespace items_file_test {

using namespace test_support;

// Bytes that differ from record to record and from one Seed to another.
inline TBytes PatternBytes(std::size_t Size, unsigned Seed) {
  std::minstd_rand Random(Seed);
  TBytes Bytes(Size);
  for (auto& Byte : Bytes) Byte = static_cast<std::uint8_t>(Random() >> 7);
  return Bytes;
}

// Equal bytes, or where the first difference lies: a whole dump of 44044 bytes would hide it.
inline ::testing::AssertionResult SameBytes(const TBytes& Actual, const TBytes& Expected) {
  const auto Diff = std::mismatch(Actual.begin(), Actual.end(), Expected.begin(), Expected.end());
  if (Diff.first == Actual.end() && Diff.second == Expected.end())
    return ::testing::AssertionSuccess();
  auto Failure = ::testing::AssertionFailure();
  if (Actual.size() != Expected.size())
    Failure << Actual.size() << " bytes instead of " << Expected.size() << "; ";
  const std::size_t At = static_cast<std::size_t>(Diff.first - Actual.begin());
  Failure << "first difference at byte " << At << " (record " << At / RecordLength << ", offset "
          << At % RecordLength << ")";
  if (Diff.first != Actual.end() && Diff.second != Expected.end())
    Failure << ": " << int{*Diff.first} << " instead of " << int{*Diff.second};
  return Failure;
}

inline TBytes TableBytes(const TItemTable& Table) {
  TBytes Bytes(sizeof Table);
  std::memcpy(Bytes.data(), Table.data(), sizeof Table);
  return Bytes;
}

inline TItemTable TableOfBytes(const TBytes& Bytes) {
  TItemTable Table;
  if (Bytes.size() != sizeof Table) throw std::logic_error("a table needs 44044 bytes");
  std::memcpy(Table.data(), Bytes.data(), sizeof Table);
  return Table;
}

// What an operation did, as one string that names the error class, code and text.
inline std::string Outcome(const std::function<void()>& Operation) {
  try {
    Operation();
    return "ok";
  } catch (const EInOutError& E) {
    return "EInOutError " + std::to_string(E.ErrorCode) + ": " + E.what();
  } catch (const EFCreateError& E) {
    return std::string("EFCreateError: ") + E.what();
  } catch (const EUnconfirmedSave& E) {
    return "EUnconfirmedSave " + std::to_string(E.ErrorCode) + ": " + E.what();
  } catch (const EEmptiedUnseen& E) {
    return "EEmptiedUnseen " + std::to_string(E.ErrorCode) + ": " + E.what();
  } catch (const std::exception& E) {
    return std::string("unexpected exception: ") + E.what();
  }
}

inline std::string InOutFailure(int Code, const std::string& Text) {
  return "EInOutError " + std::to_string(Code) + ": " + Text;
}

inline std::string Unconfirmed(int Code, const std::string& Text) {
  return "EUnconfirmedSave " + std::to_string(Code) +
         ": The base was saved, but the system could not confirm that it reached the disk: " + Text;
}

inline std::string CreateFailure(const std::string& FullPath, const std::string& Reason) {
  return "EFCreateError: Cannot create file \"" + FullPath + "\". " + Reason;
}

inline TFileIdentity WriteAlone(const TItemTable& Table, const std::string& FileName) {
  return WriteToFileAlone(Table, FileName);
}

// The two saves, to run one case through each.
inline TFileIdentity (*const BothSaves[])(const TItemTable&, const std::string&) = {WriteToFile,
                                                                                    WriteAlone};

// Another program's save: a new file renamed over the name, as any atomic save does.
inline void ReplaceAsAnotherProgram(const std::string& Path, const TBytes& Bytes) {
  WriteBytes(Path + ".other", Bytes);
  ASSERT_EQ(::rename((Path + ".other").c_str(), Path.c_str()), 0);
}

// A test's own folder with the items file's path in it.
class ItemsFileTest : public ::testing::Test {
 protected:
  // Everything in the folder should be the items file alone: no temp file left behind.
  void ExpectOnlyTheItemsFile() const {
    EXPECT_EQ(Folder.Entries(), std::vector<std::string>{"vdmitems.dat"});
  }
  // The same, where the items file itself may be missing.
  void ExpectOnlyTheItemsFileIfAny() const {
    for (const std::string& Name : Folder.Entries()) EXPECT_EQ(Name, "vdmitems.dat");
  }

  TTempFolder Folder;
  const std::string Path = Folder / "vdmitems.dat";
};

}  // namespace items_file_test
