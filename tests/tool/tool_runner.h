// Runs the built vdmitems-tool as a user's shell would: in a folder, with arguments and bytes
// on its standard input, and gives back its exit status, standard output and standard error.
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace tool_test {

struct TRun {
  // The exit status, or 128 and the signal's number when a signal ended the tool, as a shell
  // tells it.
  int Status = -1;
  std::string Out;
  std::string Err;
  // Status, then the streams: one text for a test to compare in one go.
  std::string Summary() const {
    return "exit " + std::to_string(Status) + "\n[out]\n" + Out + "[err]\n" + Err;
  }
};

inline std::string Contents(int Fd) {
  std::string Text;
  char Buffer[8192];
  ssize_t Got;
  ::lseek(Fd, 0, SEEK_SET);
  while ((Got = ::read(Fd, Buffer, sizeof Buffer)) > 0) Text.append(Buffer, Buffer + Got);
  return Text;
}

// The tool's output goes to memory files, so it can never block on a reader; its input comes
// through a pipe the test fills and closes.
// OutFile, when given, takes the tool's standard output instead; Program, when given, is a copy
// of the tool to run in place of the built one.
inline TRun RunProgram(const std::string& Folder, const std::vector<std::string>& Arguments,
                       const std::string& Input = "", const char* OutFile = nullptr,
                       const std::string& Program = VDMITEMS_TOOL) {
  TRun Run;
  const int Out =
      OutFile ? ::open(OutFile, O_WRONLY | O_CLOEXEC) : ::memfd_create("tool-out", MFD_CLOEXEC);
  const int Err = ::memfd_create("tool-err", MFD_CLOEXEC);
  int In[2];
  if (Out < 0 || Err < 0 || ::pipe2(In, O_CLOEXEC) != 0) {
    Run.Err = "cannot set up the tool's streams";
    return Run;
  }
  std::vector<std::string> Words{Program};
  Words.insert(Words.end(), Arguments.begin(), Arguments.end());
  std::vector<char*> Argv;
  for (std::string& Word : Words) Argv.push_back(Word.data());
  Argv.push_back(nullptr);

  const pid_t Child = ::fork();
  if (Child == 0) {
    // As a shell starts it: signals the tool does not set itself at their defaults.
    ::signal(SIGXFSZ, SIG_DFL);
    ::signal(SIGPIPE, SIG_DFL);
    if (::chdir(Folder.c_str()) != 0 || ::dup2(In[0], 0) < 0 || ::dup2(Out, 1) < 0 ||
        ::dup2(Err, 2) < 0)
      ::_exit(127);
    ::execv(Argv[0], Argv.data());
    ::_exit(127);
  }
  ::close(In[0]);
  struct sigaction Ignore {};
  Ignore.sa_handler = SIG_IGN;
  struct sigaction Before {};
  ::sigaction(SIGPIPE, &Ignore, &Before);  // a tool that stops reading must not end the test
  for (std::size_t Sent = 0; Sent < Input.size();) {
    const ssize_t Put = ::write(In[1], Input.data() + Sent, Input.size() - Sent);
    if (Put <= 0) break;
    Sent += static_cast<std::size_t>(Put);
  }
  ::close(In[1]);
  ::sigaction(SIGPIPE, &Before, nullptr);
  int Status = 0;
  ::waitpid(Child, &Status, 0);
  Run.Status = WIFEXITED(Status) ? WEXITSTATUS(Status) : 128 + WTERMSIG(Status);
  if (!OutFile) Run.Out = Contents(Out);
  Run.Err = Contents(Err);
  ::close(Out);
  ::close(Err);
  return Run;
}

}  // namespace tool_test
