/*
 * Names temporary files, finds and deletes abandoned ones, and blocks signals during a save. The
 * name's maker and its checker must change together, because the cleanup deletes by what the
 * checker accepts.
 */
#include "files/temporary_files.h"

#include <pthread.h>
#include <unistd.h>

#include <atomic>
#include <ctime>
#include <vector>

namespace zeilade {
namespace {

constexpr std::string_view kPrefix = ".zeilade-";
constexpr std::string_view kSuffix = ".tmp";
constexpr std::time_t kStaleSeconds = 24 * 60 * 60;

bool IsDigits(std::string_view text) {
  if (text.empty()) return false;
  for (const char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

}  // namespace

// Process 4711 on its first call with attempt 0 gets ".zeilade-4711-0-0.tmp". The atomic counter
// gives threads calling at once different numbers.
std::string TemporaryFileName(int attempt) {
  static std::atomic<unsigned> counter{0};
  return std::string(kPrefix) + std::to_string(::getpid()) + "-" + std::to_string(counter++) + "-" +
         std::to_string(attempt) + std::string(kSuffix);
}

bool IsTemporaryFileName(std::string_view name) {
  if (!name.starts_with(kPrefix) || !name.ends_with(kSuffix)) return false;
  name.remove_prefix(kPrefix.size());
  name.remove_suffix(kSuffix.size());
  // Three numbers joined by hyphens: process, counter, attempt.
  for (int part = 0; part < 3; ++part) {
    const std::size_t hyphen = name.find('-');
    // A hyphen must follow the first two parts and not the third: "12-3-0" passes, "12-3" fails at
    // part 1 and "12-3-0-4" at part 2.
    if ((hyphen == std::string_view::npos) != (part == 2)) return false;
    if (!IsDigits(name.substr(0, hyphen))) return false;
    name = part == 2 ? std::string_view() : name.substr(hyphen + 1);
  }
  return true;
}

void RemoveStaleTemporaryFiles(FileSystem& files, int folder) {
  std::vector<std::string> names;
  if (files.FolderNames(folder, names) != 0) return;
  const std::time_t now = std::time(nullptr);
  for (const std::string& name : names) {
    if (!IsTemporaryFileName(name)) continue;
    struct stat info {};
    if (files.FstatAt(folder, name.c_str(), &info) != 0) continue;
    // FstatAt describes a link itself, so a symbolic link fails the ordinary-file test and stays.
    if (!S_ISREG(info.st_mode) || info.st_uid != ::geteuid()) continue;
    // A modification time in the future gives a negative age, so that file stays too.
    if (now - info.st_mtime <= kStaleSeconds) continue;
    files.UnlinkAt(folder, name.c_str());
  }
}

HeldSignals::HeldSignals() {
  sigset_t held;
  sigemptyset(&held);
  for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) sigaddset(&held, signal);
  pthread_sigmask(SIG_BLOCK, &held, &previous_);
}

// Restoring the saved mask, rather than unblocking the four, keeps signals blocked that were so
// before. One that arrived meanwhile is pending and can act now.
HeldSignals::~HeldSignals() {
  pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
}

}  // namespace zeilade
