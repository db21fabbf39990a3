// Times a window program's start on the X display in $DISPLAY: from the fork to the MapNotify
// of its first top-level window, then its peak memory once it has settled.
//
//   window_start [-s SETTLE_MS] [-t TIMEOUT_S] -- PROGRAM [ARGUMENT...]
//
// A window counts when its _NET_WM_PID is the started process (Qt sets it). SETTLE_MS after
// the map (default 500), so that the first paint is in, the process's VmHWM is read; then it is
// ended by its id (SIGTERM, SIGKILL after 2 s). Prints one line: mapped_ms=M cpu_ms=C
// peak_kb=K size=WIDTHxHEIGHT, C being the time its threads had run on a CPU when the map was
// seen (steadier than M on a busy machine) and the size the window's; or exits 1 with a
// message when no window was mapped within TIMEOUT_S (default 30).
#define _GNU_SOURCE

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <dirent.h>

#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static double NowMs(void) {
  struct timespec Now;
  clock_gettime(CLOCK_MONOTONIC, &Now);
  return Now.tv_sec * 1e3 + Now.tv_nsec / 1e6;
}

// Windows may be gone by the time they are looked at.
static int IgnoreError(Display* X, XErrorEvent* Error) {
  (void)X;
  (void)Error;
  return 0;
}

static long WindowPid(Display* X, Window Id, Atom NetWmPid) {
  Atom Type;
  int Format;
  unsigned long Count, After;
  unsigned char* Data = NULL;
  long Pid = -1;
  if (XGetWindowProperty(X, Id, NetWmPid, 0, 1, False, XA_CARDINAL, &Type, &Format, &Count, &After,
                         &Data) == Success &&
      Data && Type == XA_CARDINAL && Format == 32 && Count == 1)
    Pid = (long)*(unsigned long*)Data;
  if (Data) XFree(Data);
  return Pid;
}

static long PeakKb(pid_t Pid) {
  char Path[64], Line[256];
  snprintf(Path, sizeof Path, "/proc/%d/status", (int)Pid);
  FILE* Proc = fopen(Path, "r");
  if (!Proc) return -1;
  long Kb = -1;
  while (fgets(Line, sizeof Line, Proc))
    if (strncmp(Line, "VmHWM:", 6) == 0) Kb = strtol(Line + 6, NULL, 10);
  fclose(Proc);
  return Kb;
}

// The time all of the process's threads have run, from the scheduler's counts in nanoseconds.
static double CpuMs(pid_t Pid) {
  char Path[64];
  snprintf(Path, sizeof Path, "/proc/%d/task", (int)Pid);
  DIR* Tasks = opendir(Path);
  if (!Tasks) return -1;
  double Ns = 0;
  for (struct dirent* Task; (Task = readdir(Tasks));) {
    if (Task->d_name[0] == '.') continue;
    char StatPath[300];
    snprintf(StatPath, sizeof StatPath, "/proc/%d/task/%s/schedstat", (int)Pid, Task->d_name);
    FILE* Stat = fopen(StatPath, "r");
    if (!Stat) continue;
    unsigned long long Run = 0;
    if (fscanf(Stat, "%llu", &Run) == 1) Ns += (double)Run;
    fclose(Stat);
  }
  closedir(Tasks);
  return Ns / 1e6;
}

static int Ended(pid_t Child) { return waitpid(Child, NULL, WNOHANG) == Child; }

// Ends the child by its id and reaps it.
static void End(pid_t Child) {
  if (Ended(Child)) return;
  kill(Child, SIGTERM);
  for (double Deadline = NowMs() + 2000; NowMs() < Deadline; poll(NULL, 0, 10))
    if (Ended(Child)) return;
  kill(Child, SIGKILL);
  waitpid(Child, NULL, 0);
}

int main(int argc, char** argv) {
  double SettleMs = 500, TimeoutS = 30;
  int Option;
  while ((Option = getopt(argc, argv, "+s:t:")) != -1) {
    if (Option == 's')
      SettleMs = atof(optarg);
    else if (Option == 't')
      TimeoutS = atof(optarg);
    else
      return 2;
  }
  if (optind >= argc) {
    fprintf(stderr, "usage: window_start [-s SETTLE_MS] [-t TIMEOUT_S] -- PROGRAM [ARGUMENT...]\n");
    return 2;
  }
  Display* X = XOpenDisplay(NULL);
  if (!X) {
    fprintf(stderr, "window_start: cannot open the display\n");
    return 1;
  }
  XSetErrorHandler(IgnoreError);
  const Window Root = DefaultRootWindow(X);
  const Atom NetWmPid = XInternAtom(X, "_NET_WM_PID", False);
  XSelectInput(X, Root, SubstructureNotifyMask);
  XSync(X, False);

  const double Start = NowMs();
  const pid_t Child = fork();
  if (Child < 0) return 1;
  if (Child == 0) {
    close(ConnectionNumber(X));
    execvp(argv[optind], argv + optind);
    fprintf(stderr, "window_start: cannot run %s: %s\n", argv[optind], strerror(errno));
    _exit(127);
  }

  double MappedMs = -1, MappedCpuMs = -1;
  Window Mapped = 0;
  const double Deadline = Start + TimeoutS * 1e3;
  while (MappedMs < 0 && NowMs() < Deadline) {
    while (MappedMs < 0 && XPending(X)) {
      XEvent Event;
      XNextEvent(X, &Event);
      if (Event.type == MapNotify && Event.xmap.event == Root && !Event.xmap.override_redirect &&
          WindowPid(X, Event.xmap.window, NetWmPid) == Child) {
        MappedMs = NowMs() - Start;
        MappedCpuMs = CpuMs(Child);
        Mapped = Event.xmap.window;
      }
    }
    if (MappedMs >= 0) break;
    if (Ended(Child)) {
      fprintf(stderr, "window_start: %s ended before it showed a window\n", argv[optind]);
      XCloseDisplay(X);
      return 1;
    }
    struct pollfd Wait = {ConnectionNumber(X), POLLIN, 0};
    poll(&Wait, 1, 10);
  }
  if (MappedMs < 0) {
    fprintf(stderr, "window_start: no window of %s within %.0f s\n", argv[optind], TimeoutS);
    End(Child);
    XCloseDisplay(X);
    return 1;
  }
  poll(NULL, 0, (int)SettleMs);
  const long Peak = PeakKb(Child);
  XWindowAttributes Shown = {0};
  XGetWindowAttributes(X, Mapped, &Shown);
  End(Child);
  XCloseDisplay(X);
  printf("mapped_ms=%.2f cpu_ms=%.2f peak_kb=%ld size=%dx%d\n", MappedMs, MappedCpuMs, Peak,
         Shown.width, Shown.height);
  return 0;
}
