// What the end-to-end test needs from X beyond xdotool:
//   x11_helper close WINDOW_ID   asks a top-level window to close as a window manager's close
//                                button would, with a WM_DELETE_WINDOW client message. Plain
//                                Xvfb runs no window manager, and this xdotool can only
//                                destroy a window or kill its client, skipping the program's
//                                own close handling.
//   x11_helper clipboard         prints the clipboard's text (UTF-8), so that what a window
//                                copied with Ctrl+C can be compared; exits 1 when there is none.
// The display comes from $DISPLAY; a window id is decimal or 0x hex.
#define _POSIX_C_SOURCE 200809L

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <poll.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

static int Refused;

static int NoteError(Display* display, XErrorEvent* error) {
  char text[128];
  XGetErrorText(display, error->error_code, text, sizeof text);
  fprintf(stderr, "x11_helper: X error: %s\n", text);
  Refused = 1;
  return 0;
}

static long MillisecondsNow(void) {
  struct timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  return now.tv_sec * 1000L + now.tv_nsec / 1000000L;
}

static int Close(Display* display, const char* id_text) {
  char* end = NULL;
  const unsigned long id = strtoul(id_text, &end, 0);
  if (*id_text == '\0' || *end != '\0' || id == 0) {
    fprintf(stderr, "x11_helper: not a window id: %s\n", id_text);
    return 2;
  }
  const Window window = (Window)id;
  const Atom protocols = XInternAtom(display, "WM_PROTOCOLS", False);
  const Atom delete_window = XInternAtom(display, "WM_DELETE_WINDOW", False);

  // A window that does not take part in the protocol would ignore the message; say so rather
  // than report a close that never happens.
  Atom* offered = NULL;
  int count = 0;
  int takes_part = 0;
  if (XGetWMProtocols(display, window, &offered, &count)) {
    for (int at = 0; at < count; ++at) takes_part |= offered[at] == delete_window;
    XFree(offered);
  }
  if (!takes_part || Refused) {
    fprintf(stderr, "x11_helper: window 0x%lx does not accept WM_DELETE_WINDOW\n", id);
    return 1;
  }

  XEvent event;
  memset(&event, 0, sizeof event);
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = protocols;
  event.xclient.format = 32;
  event.xclient.data.l[0] = (long)delete_window;
  event.xclient.data.l[1] = CurrentTime;
  XSendEvent(display, window, False, NoEventMask, &event);
  XSync(display, False);
  return Refused;
}

static int Clipboard(Display* display) {
  const Atom clipboard = XInternAtom(display, "CLIPBOARD", False);
  const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
  const Atom incr = XInternAtom(display, "INCR", False);
  const Atom target = XInternAtom(display, "X11_HELPER_CLIPBOARD", False);
  if (XGetSelectionOwner(display, clipboard) == None) {
    fprintf(stderr, "x11_helper: nobody holds the clipboard\n");
    return 1;
  }
  const Window own = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
  XConvertSelection(display, clipboard, utf8, target, own, CurrentTime);
  XFlush(display);

  // The holder may be busy or gone; never wait for it for long.
  const long deadline = MillisecondsNow() + 5000;
  XEvent event;
  for (;;) {
    if (XCheckTypedWindowEvent(display, own, SelectionNotify, &event)) break;
    const long left = deadline - MillisecondsNow();
    if (left <= 0) {
      fprintf(stderr, "x11_helper: the clipboard's holder did not answer\n");
      return 1;
    }
    struct pollfd connection = {ConnectionNumber(display), POLLIN, 0};
    poll(&connection, 1, (int)left);
  }
  if (event.xselection.property == None) {
    fprintf(stderr, "x11_helper: the clipboard holds no text\n");
    return 1;
  }

  Atom type = None;
  int format = 0;
  unsigned long length = 0, after = 0;
  unsigned char* data = NULL;
  if (XGetWindowProperty(display, own, target, 0, 1L << 20, True, AnyPropertyType, &type, &format,
                         &length, &after, &data) != Success ||
      Refused) {
    fprintf(stderr, "x11_helper: cannot read the clipboard's text\n");
    return 1;
  }
  int code = 0;
  if (type == incr || after != 0 || format != 8) {
    fprintf(stderr, "x11_helper: the clipboard's text is too large or not text\n");
    code = 1;
  } else {
    fwrite(data, 1, length, stdout);
  }
  XFree(data);
  return code;
}

int main(int argc, char* argv[]) {
  const int closing = argc == 3 && strcmp(argv[1], "close") == 0;
  const int reading = argc == 2 && strcmp(argv[1], "clipboard") == 0;
  if (!closing && !reading) {
    fprintf(stderr, "usage: %s close WINDOW_ID | clipboard\n", argv[0]);
    return 2;
  }
  Display* display = XOpenDisplay(NULL);
  if (display == NULL) {
    fprintf(stderr, "x11_helper: cannot open display %s\n", XDisplayName(NULL));
    return 1;
  }
  XSetErrorHandler(NoteError);
  const int code = closing ? Close(display, argv[2]) : Clipboard(display);
  XCloseDisplay(display);
  return code;
}
