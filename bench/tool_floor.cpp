// The floors for vdmitems-tool's commands: bare Qt Core programs that do the least each
// command must do, so that nothing a command of the tool does can take less.
//
//   tool_floor [FILE]              starts, reads the items file in one call and writes 1001
//                                  lines of about 50 characters to standard output (list,
//                                  check, export)
//   tool_floor --import INPUT OUT  starts, reads INPUT in one call and saves 44044 bytes over
//                                  OUT as durably as import does: a new file in OUT's folder
//                                  written and synced, named, renamed over OUT, the folder
//                                  synced
#include <fcntl.h>
#include <unistd.h>

#include <QByteArray>
#include <QCoreApplication>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

int ImportFloor(const char* Input, const std::string& Output) {
  static char In[16 * 1024 * 1024];
  const int InFd = ::open(Input, O_RDONLY | O_CLOEXEC);
  const ssize_t Got = InFd < 0 ? -1 : ::read(InFd, In, sizeof In);
  if (InFd >= 0) ::close(InFd);
  if (Got < 0) return 2;
  const std::size_t Slash = Output.rfind('/');
  const std::string Folder = Slash == std::string::npos ? "." : Output.substr(0, Slash);
  const std::string Temporary = Output + ".new";
  char Records[44044];
  std::memset(Records, Got > 0 ? In[0] : 0, sizeof Records);
  const int Fd = ::open(Temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (Fd < 0) return 2;
  const bool Written = ::write(Fd, Records, sizeof Records) == sizeof Records && ::fsync(Fd) == 0;
  if (::close(Fd) != 0 || !Written || ::rename(Temporary.c_str(), Output.c_str()) != 0) return 2;
  const int FolderFd = ::open(Folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  const bool Synced = FolderFd >= 0 && ::fsync(FolderFd) == 0;
  if (FolderFd >= 0) ::close(FolderFd);
  return Synced ? 0 : 2;
}

}  // namespace

int main(int argc, char* argv[]) {
  QCoreApplication Application(argc, argv);
  if (argc == 4 && std::strcmp(argv[1], "--import") == 0) return ImportFloor(argv[2], argv[3]);
  char Bytes[44044];
  const int Fd = ::open(argc > 1 ? argv[1] : "data/vdmitems.dat", O_RDONLY | O_CLOEXEC);
  const ssize_t Got = Fd < 0 ? -1 : ::read(Fd, Bytes, sizeof Bytes);
  if (Fd >= 0) ::close(Fd);
  if (Got < 0) return 2;
  QByteArray Text;
  Text.reserve(1001 * 52);
  for (int Line = 0; Line < 1001; ++Line) {
    Text += QByteArray::number(Line);
    Text += " Dual Sword Гномий Меч стража C-Grade 1500 2215248 ";
    Text += QByteArray::number(static_cast<unsigned char>(Bytes[Line % Got]));
    Text += '\n';
  }
  return std::fwrite(Text.constData(), 1, Text.size(), stdout) == std::size_t(Text.size()) ? 0 : 2;
}
