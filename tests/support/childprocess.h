#pragma once

// Work done in a child process of a test: what a user other than the superuser may do, what a
// folder seen through another mount shows, and what another copy of the program does to a file
// at the same time (holding it, writing it, being killed while it writes). The child sees the
// test's files as they are and changes nothing of the test process itself (its mounts are its
// own).
#include <QByteArray>
#include <QFile>
#include <QString>

#include <csignal>
#include <fcntl.h>
#include <functional>
#include <grp.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/atomicfile.h"

// What a child process reported and how it ended.
struct ChildRun {
  QByteArray said;
  int status = 0;
};

// Runs `work` in a child process, as the ordinary user "nobody" when the tests run as root
// and `unprivileged` is asked, and returns what it said (a FileError's description when
// `work` throws one). The child ends with _exit, unless `work` ends it first.
inline ChildRun inChild(const std::function<QByteArray()>& work, bool unprivileged = false) {
  int channel[2];
  if (::pipe(channel) != 0) return {};
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(channel[0]);
    if (unprivileged && ::geteuid() == 0 &&
        (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0))
      ::_exit(2);
    QByteArray said;
    try {
      said = work();
    } catch (const atomicfile::FileError& error) {
      said = error.description().toUtf8();
    }
    if (::write(channel[1], said.constData(), said.size()) != said.size()) ::_exit(3);
    ::_exit(0);
  }
  ::close(channel[1]);
  ChildRun run;
  char block[512];
  for (ssize_t got; (got = ::read(channel[0], block, sizeof block)) > 0;)
    run.said.append(block, got);
  ::close(channel[0]);
  ::waitpid(child, &run.status, 0);
  return run;
}

// Another process at work beside the test: a child that runs `start` (taking a lock on a file,
// say), lets the constructor return once that is done, and then runs `then` over and over, or
// waits, keeping what `start` took, until the object goes and the child is killed. What `start`
// must keep past its return lives outside it (an object of the test, which the child has a
// copy of). started() is false when `start` threw.
class AnotherProcess {
 public:
  explicit AnotherProcess(const std::function<void()>& start,
                          const std::function<void()>& then = {}) {
    int channel[2];
    if (::pipe(channel) != 0) return;
    child_ = ::fork();
    if (child_ == 0) {
      ::close(channel[0]);
      try {
        start();
      } catch (...) {
        ::_exit(1);
      }
      if (::write(channel[1], "s", 1) != 1) ::_exit(3);
      for (;;) {
        if (then)
          then();
        else
          ::pause();
      }
    }
    ::close(channel[1]);
    char said = 0;
    started_ = child_ > 0 && ::read(channel[0], &said, 1) == 1;
    ::close(channel[0]);
  }
  ~AnotherProcess() {
    if (child_ <= 0) return;
    ::kill(child_, SIGKILL);
    ::waitpid(child_, nullptr, 0);
  }
  AnotherProcess(const AnotherProcess&) = delete;
  AnotherProcess& operator=(const AnotherProcess&) = delete;

  bool started() const { return started_; }

 private:
  pid_t child_ = -1;
  bool started_ = false;
};

// Gives the calling process a mount namespace of its own (inside a user namespace of its own
// when it is not the superuser), whose mounts no other process sees. False when the system
// allows neither.
inline bool ownMountNamespace() {
  const QByteArray uid = QByteArray::number(::geteuid());
  const QByteArray gid = QByteArray::number(::getegid());
  if (::unshare(CLONE_NEWNS) != 0) {
    if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
    const auto put = [](const char* file, const QByteArray& text) {
      const int fd = ::open(file, O_WRONLY | O_CLOEXEC);
      const bool written = fd >= 0 && ::write(fd, text.constData(), text.size()) == text.size();
      if (fd >= 0) ::close(fd);
      return written;
    };
    if (!put("/proc/self/setgroups", "deny") ||
        !put("/proc/self/uid_map", uid + ' ' + uid + " 1") ||
        !put("/proc/self/gid_map", gid + ' ' + gid + " 1"))
      return false;
  }
  return ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

// Mounts `folder` a second time at `at`, in a mount namespace of the calling process's own.
// False when the system allows it not.
inline bool mountedAgain(const QString& folder, const QString& at) {
  return ownMountNamespace() &&
         ::mount(QFile::encodeName(folder).constData(), QFile::encodeName(at).constData(), nullptr,
                 MS_BIND, nullptr) == 0;
}

// Shows `folder` at `at` through an overlay file system, as a view of it whose writes land in
// it (`work`, an empty folder on the same file system, is the overlay's own; `below`, an empty
// folder, the layer under it), in a mount namespace of the calling process's own. Files seen
// there have a device of their own. False when the system allows it not.
inline bool shownThroughAnOverlay(const QString& folder, const QString& work, const QString& below,
                                  const QString& at) {
  const QByteArray options = "lowerdir=" + QFile::encodeName(below) +
                             ",upperdir=" + QFile::encodeName(folder) +
                             ",workdir=" + QFile::encodeName(work);
  return ownMountNamespace() && ::mount("overlay", QFile::encodeName(at).constData(), "overlay", 0,
                                        options.constData()) == 0;
}
