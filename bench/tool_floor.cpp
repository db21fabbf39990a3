// The floor for vdmitems-tool's start-up: a bare Qt Core program that starts, reads the items
// file in one call and writes 1001 lines of about 50 characters to standard output. Nothing a
// command of the tool does can take less.
#include <fcntl.h>
#include <unistd.h>

#include <QByteArray>
#include <QCoreApplication>

#include <cstdio>

int main(int argc, char* argv[]) {
  QCoreApplication Application(argc, argv);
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
