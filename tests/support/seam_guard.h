// Puts the system's file calls back, whatever a test swapped into the file seam.
#pragma once

#include "item_base/file_seam.h"

namespace test_support {

class TSeamGuard {
 public:
  TSeamGuard() : Saved_(FileSeam) {}
  TSeamGuard(const TSeamGuard&) = delete;
  TSeamGuard& operator=(const TSeamGuard&) = delete;
  ~TSeamGuard() { FileSeam = Saved_; }

 private:
  TFileSeam Saved_;
};

}  // namespace test_support
