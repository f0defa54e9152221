// Starts a program under X and reports how long its first top-level window
// took to be mapped, with the program's peak memory at that moment and a
// while later. Event-driven (the root's substructure events), so the figure
// has no polling step in it.
#define _POSIX_C_SOURCE 200809L
#include <X11/Xlib.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static double NowMs(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// The VmHWM line of /proc/<pid>/status, in KiB; -1 when gone.
static long PeakKib(pid_t pid) {
  char path[64];
  snprintf(path, sizeof path, "/proc/%d/status", (int)pid);
  FILE* f = fopen(path, "r");
  if (!f) return -1;
  char line[256];
  long kib = -1;
  while (fgets(line, sizeof line, f))
    if (strncmp(line, "VmHWM:", 6) == 0) kib = strtol(line + 6, NULL, 10);
  fclose(f);
  return kib;
}

int main(int argc, char** argv) {
  if (argc < 3) {
    fprintf(stderr, "usage: startup_watch SETTLE_MS PROGRAM [ARG...]\n");
    return 2;
  }
  const int settleMs = atoi(argv[1]);
  Display* display = XOpenDisplay(NULL);
  if (!display) {
    fprintf(stderr, "startup_watch: no X display\n");
    return 2;
  }
  const Window root = DefaultRootWindow(display);
  XSelectInput(display, root, SubstructureNotifyMask);
  XSync(display, False);
  const double start = NowMs();
  const pid_t child = fork();
  if (child == 0) {
    execvp(argv[2], argv + 2);
    _exit(127);
  }
  // A program that never shows a window ends the watch.
  alarm(30);
  double mappedMs = -1;
  long peakAtMap = -1;
  // With no window manager, a top-level window's map is seen on the root.
  while (mappedMs < 0) {
    XEvent event;
    XNextEvent(display, &event);
    if (event.type == MapNotify && event.xmap.event == root) {
      mappedMs = NowMs() - start;
      peakAtMap = PeakKib(child);
    }
    if (waitpid(child, NULL, WNOHANG) == child) {
      fprintf(stderr, "startup_watch: %s ended before showing a window\n", argv[2]);
      return 1;
    }
  }
  const struct timespec settle = {settleMs / 1000, (long)(settleMs % 1000) * 1000000L};
  nanosleep(&settle, NULL);
  const long peakSettled = PeakKib(child);
  kill(child, SIGTERM);
  waitpid(child, NULL, 0);
  printf("%.2f %ld %ld\n", mappedMs, peakAtMap, peakSettled);
  XCloseDisplay(display);
  return 0;
}
