// The program's whole start, timed as a process: from its launch until its main window is drawn
// with the entries list loaded and the program is idle (startup_probe, built from the program's
// start-up code), on data files of no movement and of 10,000, 100,000 and 300,000 movements
// over 1,000 accounts. Beside it, on the same files, the sqlcipher shell keys the file with the
// password, reads every movement sorted as the entries list sorts them and discards the output:
// the engine's own floor for the rows the list shows. Each run goes over every file, program
// then shell, so that both meet the same machine; the figures are medians.
//
// Printed per data file: the launch, the shell's read, what the movements add to the launch
// (the launch less the launch on the empty file), that addition over the shell's read, the peak
// resident memory of the launched program and what it holds per movement above the empty one.
// The peak is the one the program reports of itself (the kernel's VmHWM of its own process):
// the figure wait4 gives a parent can hold the parent's own peak, which the child inherits.
//
//   build/bin/startup_bench [runs] [--keep folder]
//
// 7 runs unless told, offscreen without a display. With --keep the data files are made in the
// given folder and left there (the data file of N movements in folder/N/data/Tesmarin, its
// settings in folder/N/config), to start the program on them by hand or under a profiler; a
// later run with the same folder uses them again.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "app/core/config.h"
#include "app/core/datafile.h"
#include "bench/largecashbook.h"
#include "platform/ado/connection.h"
#include "platform/paths.h"

extern char** environ;

namespace {

const std::vector<int> kSizes{0, 10000, 100000, 300000};

// One finished process: its wall time and what it wrote.
struct Finished {
  double seconds = 0;
  int status = -1;
  std::string output;
};

double now() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

// Runs `program` with `arguments` and the environment `environment`, feeding it `input` on its
// standard input; its standard output is kept when `keepOutput`, otherwise discarded, and its
// error output is discarded.
std::optional<Finished> run(const std::string& program, const std::vector<std::string>& arguments,
                            const std::vector<std::string>& environment, const std::string& input,
                            bool keepOutput) {
  int in[2], out[2];
  if (pipe(in) != 0) return std::nullopt;
  if (pipe(out) != 0) return std::nullopt;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, in[0], 0);
  if (keepOutput)
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  else
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addclose(&actions, in[1]);
  posix_spawn_file_actions_addclose(&actions, out[0]);

  std::vector<char*> argv{const_cast<char*>(program.c_str())};
  for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  std::vector<char*> envp;
  for (const std::string& e : environment) envp.push_back(const_cast<char*>(e.c_str()));
  envp.push_back(nullptr);

  Finished finished;
  const double start = now();
  pid_t pid = 0;
  const int spawned =
      posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  close(in[0]);
  close(out[1]);
  if (spawned != 0) {
    close(in[1]);
    close(out[0]);
    return std::nullopt;
  }
  for (size_t sent = 0; sent < input.size();) {
    const ssize_t n = write(in[1], input.data() + sent, input.size() - sent);
    if (n <= 0) break;
    sent += static_cast<size_t>(n);
  }
  close(in[1]);
  char buffer[4096];
  for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;)
    finished.output.append(buffer, static_cast<size_t>(n));
  close(out[0]);
  waitpid(pid, &finished.status, 0);
  finished.seconds = now() - start;
  return finished;
}

double median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// One data file and the settings folder beside it, as the launched program finds them.
struct Case {
  int movements = 0;
  QString root;
  QString dataFile;
  std::vector<std::string> environment;
  std::string script;  // what the shell reads, the key first
  std::vector<double> launches, shells, peaks;
};

// The environment of this process with the program's folders under `root`.
std::vector<std::string> environmentFor(const QString& root) {
  std::vector<std::string> environment;
  for (char** e = environ; *e; ++e) {
    const std::string entry(*e);
    if (entry.rfind("XDG_DATA_HOME=", 0) == 0 || entry.rfind("XDG_CONFIG_HOME=", 0) == 0)
      continue;
    environment.push_back(entry);
  }
  environment.push_back("XDG_DATA_HOME=" + (root + QStringLiteral("/data")).toStdString());
  environment.push_back("XDG_CONFIG_HOME=" + (root + QStringLiteral("/config")).toStdString());
  return environment;
}

// What the shell reads: the key, then every movement in the entries list's order.
std::string shellScript(const QString& key) {
  QString quoted = key;
  quoted.replace(QLatin1Char('\''), QStringLiteral("''"));
  return (QStringLiteral("PRAGMA key = '") + quoted +
          QStringLiteral("';\nSELECT * FROM pagar ORDER BY data, id;\n"))
      .toStdString();
}

// Makes the case's data file, keyed with the password the program reads from the case's
// settings: empty, or with the accounts and `movements` movements. A file that a kept folder
// already holds is used as it is.
bool makeDataFile(Case& c) {
  paths::overrideFolders(c.root + QStringLiteral("/data/Tesmarin"),
                         c.root + QStringLiteral("/config/Tesmarin"));
  c.dataFile = datafile::localPath();
  const QString key = config::databasePassword();
  paths::overrideFolders(QString(), QString());
  c.script = shellScript(key);
  if (QFile::exists(c.dataFile)) return true;
  QString why;
  if (!datafile::create(c.dataFile, key, &why)) {
    std::fprintf(stderr, "%s\n", qPrintable(why));
    return false;
  }
  if (c.movements > 0) {
    ado::Connection connection;
    connection.open(c.dataFile, key);
    benchdata::fillDataFile(connection, c.movements);
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QCoreApplication app(argc, argv);
  int runs = 7;
  QString keep;
  const QStringList arguments = QCoreApplication::arguments();
  for (int i = 1; i < arguments.size(); ++i) {
    if (arguments[i] == QStringLiteral("--keep") && i + 1 < arguments.size())
      keep = arguments[++i];
    else
      runs = std::max(1, arguments[i].toInt());
  }

  const std::string probe =
      (QCoreApplication::applicationDirPath() + QStringLiteral("/startup_probe")).toStdString();
  const QString shellPath = QStandardPaths::findExecutable(QStringLiteral("sqlcipher"));
  if (shellPath.isEmpty())
    std::printf("the sqlcipher shell is not on PATH: only the program's launch is timed\n");
  const std::string shell = shellPath.toStdString();

  QTemporaryDir temporary;
  const QDir folder(keep.isEmpty() ? temporary.path() : keep);
  std::vector<Case> cases;
  for (int movements : kSizes) {
    Case c;
    c.movements = movements;
    c.root = folder.filePath(QString::number(movements));
    if (!makeDataFile(c)) return 1;
    c.environment = environmentFor(c.root);
    cases.push_back(std::move(c));
  }

  auto launch = [&](Case& c, bool keep) {
    const std::optional<Finished> f = run(probe, {}, c.environment, std::string(), true);
    if (!f || !WIFEXITED(f->status) || WEXITSTATUS(f->status) != 0) {
      std::fprintf(stderr, "the program did not start on %d movements\n", c.movements);
      return false;
    }
    // The probe writes "rows=N" and then "peak_kb=K", its own peak resident memory.
    const std::string rows = "rows=" + std::to_string(c.movements) + "\npeak_kb=";
    long peakKilobytes = -1;
    if (f->output.rfind(rows, 0) == 0) peakKilobytes = std::atol(f->output.c_str() + rows.size());
    if (peakKilobytes <= 0) {
      std::fprintf(stderr, "the entries list of %d movements showed: %s", c.movements,
                   f->output.c_str());
      return false;
    }
    if (keep) {
      c.launches.push_back(f->seconds);
      c.peaks.push_back(static_cast<double>(peakKilobytes) / 1024.0);
    }
    return true;
  };
  auto read = [&](Case& c, bool keep) {
    if (shell.empty()) return true;
    const std::optional<Finished> f =
        run(shell, {c.dataFile.toStdString()}, c.environment, c.script, false);
    if (!f || !WIFEXITED(f->status) || WEXITSTATUS(f->status) != 0) {
      std::fprintf(stderr, "the sqlcipher shell failed on %d movements\n", c.movements);
      return false;
    }
    if (keep) c.shells.push_back(f->seconds);
    return true;
  };

  // A first run of each, not counted: the program registers its control modules in a new
  // settings folder, and the files come into the system's cache.
  for (Case& c : cases)
    if (!launch(c, false) || !read(c, false)) return 1;
  for (int r = 0; r < runs; ++r)
    for (Case& c : cases)
      if (!launch(c, true) || !read(c, true)) return 1;

  std::printf("platform %s, median of %d runs\n\n", qgetenv("QT_QPA_PLATFORM").constData(),
              runs);
  std::printf("%10s %10s %10s %12s %8s %9s %13s\n", "movements", "launch", "shell",
              "added", "ratio", "peak", "above empty");
  const double emptyLaunch = median(cases.front().launches);
  const double emptyPeak = median(cases.front().peaks);
  for (const Case& c : cases) {
    const double launchTime = median(c.launches);
    const double shellTime = median(c.shells);
    const double peak = median(c.peaks);
    std::printf("%10d %7.0f ms", c.movements, launchTime * 1000);
    if (!shell.empty())
      std::printf(" %7.0f ms", shellTime * 1000);
    else
      std::printf(" %10s", "-");
    if (c.movements == 0) {
      std::printf(" %12s %8s %6.0f MB %13s\n", "", "", peak, "");
      continue;
    }
    const double added = launchTime - emptyLaunch;
    std::printf(" %9.0f ms", added * 1000);
    if (!shell.empty() && shellTime > 0)
      std::printf(" %8.2f", added / shellTime);
    else
      std::printf(" %8s", "-");
    std::printf(" %6.0f MB %7.2f KB/mv\n", peak, (peak - emptyPeak) * 1024 / c.movements);
  }
  std::printf("\nadded: the launch less the launch on the empty data file; ratio: added over the "
              "shell's read\n");
  return 0;
}
