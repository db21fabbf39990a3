// The xlsx library of the program: its module, found beside the program as it is installed
// (VDMITEMS_XLSX_MODULE, relative to the program's own folder; the build tree mirrors it).
#include <dlfcn.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <string>

#include "item_formats/xlsx_library.h"

namespace {
struct TXlsxLibraryTexts {
  Q_DECLARE_TR_FUNCTIONS(XlsxLibrary)
};
}  // namespace

namespace {

// The program's own file as the kernel knows it, so that no search path or current folder
// decides which module is loaded.
std::string ModulePath(QString& Error) {
  std::string Program(4096, '\0');
  const ssize_t Length = ::readlink("/proc/self/exe", Program.data(), Program.size());
  if (Length <= 0 || static_cast<std::size_t>(Length) >= Program.size()) {
    Error = TXlsxLibraryTexts::tr("the program's own place is unknown (/proc/self/exe: %1)")
                .arg(QString::fromLocal8Bit(std::strerror(Length < 0 ? errno : ENAMETOOLONG)));
    return {};
  }
  Program.resize(static_cast<std::size_t>(Length));
  return Program.substr(0, Program.rfind('/') + 1) + VDMITEMS_XLSX_MODULE;
}

const TXlsxLibrary* Load(QString& Error) {
  const std::string Path = ModulePath(Error);
  if (Path.empty()) return nullptr;
  // Kept loaded until the program ends: the functions are called as long as it runs.
  void* Module = ::dlopen(Path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (Module == nullptr) {
    Error = TXlsxLibraryTexts::tr("the xlsx module could not be loaded: %1")
                .arg(QString::fromLocal8Bit(::dlerror()));
    return nullptr;
  }
  const auto Entry =
      reinterpret_cast<decltype(&vdmitems_tool_xlsx_library)>(::dlsym(Module, XlsxModuleEntry));
  const TXlsxLibrary* Library = Entry ? Entry(XlsxModuleVersion) : nullptr;
  if (Library == nullptr)
    Error = TXlsxLibraryTexts::tr("%1 is not the xlsx module this program was built with")
                .arg(QFile::decodeName(Path.c_str()));
  return Library;
}

}  // namespace

const TXlsxLibrary* XlsxLibrary(QString& Error) {
  static QString Why;
  static const TXlsxLibrary* const Library = Load(Why);
  if (Library == nullptr) Error = Why;
  return Library;
}
