// The system calls of the items file that tests may replace to inject a fault the system
// cannot be made to produce on demand (a file shortened under a read, a failing close or
// sync, a network error, a file system without unnamed files, a lock lost to a race, a look at
// a file or a name that fails).
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>

struct TFileSeam {
  ssize_t (*Read)(int Fd, void* Buffer, std::size_t Count);
  ssize_t (*Write)(int Fd, const void* Buffer, std::size_t Count);
  int (*Close)(int Fd);
  int (*OpenAt)(int Folder, const char* Name, int Flags, mode_t Mode);
  int (*Fsync)(int Fd);
  int (*Flock)(int Fd, int How);
  int (*LinkAt)(int OldFolder, const char* OldName, int NewFolder, const char* NewName, int Flags);
  // Every look at a file or a name (stat, lstat, fstat): fstatat.
  int (*FstatAt)(int Folder, const char* Name, struct stat* Info, int Flags);
};

// The calls in use; they are the system's own unless a test swapped one.
extern TFileSeam FileSeam;

// The system's own calls, for restoring FileSeam.
TFileSeam SystemFileCalls();
