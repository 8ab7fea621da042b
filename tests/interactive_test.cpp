// Runs deckdealer over pipes, as a person at a console would, to see what it
// writes before each answer and that it waits for the answer.

#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/select.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/same_text.h"

namespace {

using std::chrono::milliseconds;

// How long a silent program counts as waiting for its answer, where /proc
// cannot show that it waits (below).
constexpr milliseconds quietTime{300};
// How long output that is due may take to arrive.
constexpr milliseconds arrivalTime{10000};

using namespace dialogue;

// Where one of the program's standard streams goes: a pipe to the test, a
// file opened on `path`, or /dev/null opened the wrong way round (input
// open for writing alone, output for reading alone), so that every read or
// write on it fails with EBADF. A closed descriptor would fail the same way,
// but a library preloaded into the program (faketime, say) may open a file
// of its own before main and take that descriptor's number. Output to a
// file can be capped at `sizeLimit` bytes, beyond which every write fails
// with EFBIG.
struct Stream {
  enum Kind { pipe, file, wrongWayRound };
  Kind kind = pipe;
  const char* path = nullptr;
  rlim_t sizeLimit = RLIM_INFINITY;
};

// Makes `target` the descriptor of `stream` in the child. `access` is how a
// file is opened for it, and `wrongAccess` the opposite.
void connect(const Stream& stream, int pipeEnd, int target, int access,
             int wrongAccess) {
  if (stream.kind == Stream::pipe) {
    dup2(pipeEnd, target);
    return;
  }
  const int file = stream.kind == Stream::file ? open(stream.path, access, 0644)
                                               : open("/dev/null", wrongAccess);
  dup2(file, target);
  close(file);
}

// Caps the size of the files that the child writes, as a full quota would:
// a write beyond it fails, and the signal that would end the child for it
// is ignored.
void capFileSize(rlim_t sizeLimit) {
  if (sizeLimit != RLIM_INFINITY) {
    // A cap that could not be set shows in the test as output not capped.
    static_cast<void>(signal(SIGXFSZ, SIG_IGN));
    const rlimit limit{sizeLimit, sizeLimit};
    static_cast<void>(setrlimit(RLIMIT_FSIZE, &limit));
  }
}

// Closes every descriptor above 2 in the child, which would otherwise
// inherit what the test inherited (a make's jobserver, say): the program
// starts with its three standard streams alone, whose readers and writers
// the wait test then sees.
void closeAllButTheStandardDescriptors() {
  rlimit limit{};
  const rlim_t most =
      getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < 65536
          ? limit.rlim_cur
          : 65536;
  for (rlim_t fd = STDERR_FILENO + 1; fd < most; ++fd) {
    close(static_cast<int>(fd));
  }
}

std::string wholeFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  EXPECT_TRUE(file) << path;
  return std::string(std::istreambuf_iterator<char>(file), {});
}

// The call that one thread is blocked in, as the kernel shows it in
// /proc/<pid>/task/<tid>/syscall: its number and first arguments, or that
// the thread is running, or nothing ("-1", a thread blocked outside any
// call, or none readable).
struct ThreadCall {
  enum State { blocked, running, unseen };
  State state = unseen;
  long number = -1;
  unsigned long arguments[3] = {};
};

ThreadCall callOf(const std::string& task) {
  std::ifstream file(task + "/syscall");
  std::string first;
  ThreadCall call;
  if (!(file >> first)) return call;
  if (first == "running") {
    call.state = ThreadCall::running;
    return call;
  }
  call.number = std::strtol(first.c_str(), nullptr, 10);
  if (call.number < 0) return call;
  call.state = ThreadCall::blocked;
  for (unsigned long& argument : call.arguments) {
    std::string hex;
    file >> hex;
    argument = std::strtoul(hex.c_str(), nullptr, 16);
  }
  return call;
}

// The bytes at `address` in the memory of `process`, which the test may
// read as the process's ancestor; false where it cannot.
bool readMemory(pid_t process, unsigned long address, void* to,
                std::size_t size) {
  const int memory =
      open(("/proc/" + std::to_string(process) + "/mem").c_str(), O_RDONLY);
  if (memory < 0) return false;
  const ssize_t count = pread(memory, to, size, static_cast<off_t>(address));
  close(memory);
  return count == static_cast<ssize_t>(size);
}

// The calls that wait for a descriptor to be readable: a read of it, a
// poll of an array that holds it (the first two arguments, the array and
// its length) and a select of a set that holds it (the first two, the
// count of descriptors and the set).
enum class Family { read, poll, select };

// Whether a thread blocked in `call`, a call of `family`, waits for `fd`
// of `process` to be readable.
bool waitsFor(Family family, const ThreadCall& call, pid_t process, int fd) {
  if (family == Family::read) {
    return call.arguments[0] == static_cast<unsigned long>(fd);
  }
  if (family == Family::poll) {
    constexpr unsigned long most = 64;
    pollfd polled[most];
    const unsigned long count = call.arguments[1];
    if (count == 0 || count > most ||
        !readMemory(process, call.arguments[0], polled,
                    count * sizeof(pollfd))) {
      return false;
    }
    for (unsigned long i = 0; i < count; ++i) {
      if (polled[i].fd == fd && (polled[i].events & POLLIN) != 0) return true;
    }
    return false;
  }
  fd_set readable;
  FD_ZERO(&readable);
  return fd < FD_SETSIZE &&
         static_cast<unsigned long>(fd) < call.arguments[0] &&
         call.arguments[1] != 0 &&
         readMemory(process, call.arguments[1], &readable, sizeof readable) &&
         FD_ISSET(fd, &readable);
}

// One call that waits for input, by the number that the kernel shows.
struct WaitCall {
  Family family;
  const char* name;
  long number;
};

// A child of the test, which `block` blocks for good on `fd`, a pipe of
// the test's own that nothing is written to, once it has written a byte
// to `ready`.
pid_t blockedChild(int (*block)(int), int fd, int ready) {
  const pid_t child = fork();
  if (child == 0) {
    if (write(ready, "+", 1) == 1) block(fd);
    _exit(0);
  }
  return child;
}

// The calls that wait for input, each by the number that the kernel shows
// for it, learnt once from a child of the test blocked in it. The numbers
// are the host's: a test that runs under an emulator (in a cross build)
// makes its calls through the emulator, whose calls the kernel shows, not
// by the numbers of the test's own <sys/syscall.h>. A poll or a select
// counts only where the emulator hands the kernel the array or the set as
// the test itself writes it; a call that no child could be seen in is
// left out.
const std::vector<WaitCall>& waitCalls() {
  static const std::vector<WaitCall> calls = [] {
    const struct {
      Family family;
      const char* name;
      int (*block)(int);
    } probes[] = {
        {Family::read, "read",
         [](int fd) {
           char byte = 0;
           return static_cast<int>(read(fd, &byte, 1));
         }},
        {Family::poll, "poll",
         [](int fd) {
           pollfd polled{fd, POLLIN, 0};
           return poll(&polled, 1, -1);
         }},
        {Family::poll, "ppoll",
         [](int fd) {
           pollfd polled{fd, POLLIN, 0};
           return ppoll(&polled, 1, nullptr, nullptr);
         }},
        {Family::select, "select",
         [](int fd) {
           fd_set readable;
           FD_ZERO(&readable);
           FD_SET(fd, &readable);
           return select(fd + 1, &readable, nullptr, nullptr, nullptr);
         }},
        {Family::select, "pselect",
         [](int fd) {
           fd_set readable;
           FD_ZERO(&readable);
           FD_SET(fd, &readable);
           return pselect(fd + 1, &readable, nullptr, nullptr, nullptr,
                          nullptr);
         }},
    };
    std::vector<WaitCall> learnt;
    for (const auto& probe : probes) {
      int ends[2];
      int ready[2];
      if (pipe(ends) != 0) continue;
      if (pipe(ready) != 0) {
        close(ends[0]);
        close(ends[1]);
        continue;
      }
      const pid_t child = blockedChild(probe.block, ends[0], ready[1]);
      const std::string task =
          "/proc/" + std::to_string(child) + "/task/" + std::to_string(child);
      // Once the child is about to block, it takes a moment to get there.
      // A child seen blocked otherwise a hundred times in a row is taken
      // to be in the call, which then hands the kernel its array or set in
      // another form than the test's own (as an emulator of a big-endian
      // machine does), or to be where the kernel shows no call.
      pollfd started{ready[0], POLLIN, 0};
      const bool blocking =
          child > 0 &&
          poll(&started, 1, static_cast<int>(arrivalTime.count())) == 1;
      const auto end = std::chrono::steady_clock::now() + arrivalTime;
      for (int otherwise = 0; blocking && otherwise < 100 &&
                              std::chrono::steady_clock::now() < end;
           std::this_thread::sleep_for(milliseconds(1))) {
        const ThreadCall call = callOf(task);
        if (call.state == ThreadCall::running) {
          otherwise = 0;
        } else if (call.state == ThreadCall::blocked &&
                   waitsFor(probe.family, call, child, ends[0])) {
          learnt.push_back({probe.family, probe.name, call.number});
          break;
        } else {
          ++otherwise;
        }
      }
      if (child > 0) {
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
      }
      for (int fd : {ends[0], ends[1], ready[0], ready[1]}) close(fd);
    }
    return learnt;
  }();
  return calls;
}

// Whether a thread blocked in `call` waits for `fd` of `process` to be
// readable, by one of the calls learnt.
bool awaits(const ThreadCall& call, pid_t process, int fd) {
  if (call.state != ThreadCall::blocked) return false;
  for (const WaitCall& wait : waitCalls()) {
    if (wait.number == call.number &&
        waitsFor(wait.family, call, process, fd)) {
      return true;
    }
  }
  return false;
}

// What a thread is doing, in words: running, or the call it is blocked
// in, named where it is one of the calls learnt.
std::string describe(const ThreadCall& call) {
  if (call.state == ThreadCall::running) return "running";
  if (call.state == ThreadCall::unseen) return "not in a call";
  for (const WaitCall& wait : waitCalls()) {
    if (wait.number == call.number) {
      return std::string(wait.name) +
             (wait.family == Family::read
                  ? " of descriptor " + std::to_string(call.arguments[0])
                  : std::string());
    }
  }
  return "call " + std::to_string(call.number) + " (by the host's numbers)";
}

class DealerProcess {
 public:
  explicit DealerProcess(Stream input = {}, Stream output = {}) {
    waitCalls();  // learnt before the clock of any test's wait starts
    int toChild[2];
    int fromChild[2];
    int errorsFromChild[2];
    if (pipe(toChild) != 0 || pipe(fromChild) != 0 ||
        pipe(errorsFromChild) != 0) {
      return;
    }
    struct stat pipeStatus {};
    for (auto known : {std::make_pair(toChild[1], &inputPipe_),
                       std::make_pair(fromChild[0], &outputPipe_),
                       std::make_pair(errorsFromChild[0], &errorsPipe_)}) {
      if (fstat(known.first, &pipeStatus) == 0) {
        *known.second = {pipeStatus.st_dev, pipeStatus.st_ino};
      }
    }
    pid_ = fork();
    if (pid_ == 0) {
      dup2(errorsFromChild[1], STDERR_FILENO);
      connect(input, toChild[0], STDIN_FILENO, O_RDONLY, O_WRONLY);
      connect(output, fromChild[1], STDOUT_FILENO, O_WRONLY | O_CREAT | O_TRUNC,
              O_RDONLY);
      capFileSize(output.sizeLimit);
      // The pipes' ends go with the rest. One may itself be a standard
      // descriptor, where the test was started with one of them closed
      // (pipe() takes the lowest free numbers): it has just been set up,
      // and stays open.
      closeAllButTheStandardDescriptors();
      setpgid(0, 0);  // a group of its own, which the test ends whole
      // The program, or an emulator and the program: a list of C strings.
      const char* command[] = {DECKDEALER_COMMAND, nullptr};
      execvp(command[0], const_cast<char* const*>(command));
      _exit(127);
    }
    close(toChild[0]);
    close(fromChild[1]);
    close(errorsFromChild[1]);
    input_ = toChild[1];
    output_ = fromChild[0];
    errors_ = errorsFromChild[0];
  }

  DealerProcess(const DealerProcess&) = delete;
  DealerProcess& operator=(const DealerProcess&) = delete;

  ~DealerProcess() {
    closeInput();
    for (int end : {output_, errors_}) {
      if (end >= 0) {
        close(end);
      }
    }
    if (pid_ > 0) {
      kill(-pid_, SIGKILL);  // and whatever of its group outlived it
      if (!exited_) waitpid(pid_, nullptr, 0);
    }
  }

  bool started() const {
    return pid_ > 0 && input_ >= 0 && output_ >= 0 && errors_ >= 0;
  }

  void type(const std::string& text) {
    ASSERT_EQ(write(input_, text.data(), text.size()),
              static_cast<ssize_t>(text.size()));
  }

  void closeInput() {
    if (input_ >= 0) {
      close(input_);
      input_ = -1;
    }
  }

  // What the program writes, read until it is `expected` or departs from
  // it: a test fails at the first byte that differs, without waiting for
  // more. Output that stops short of `expected` is waited for until the
  // program closes its output or waits for an answer (where that shows,
  // below), or for up to arrivalTime.
  std::string readExpected(const std::string& expected) {
    std::string text;
    const auto end = std::chrono::steady_clock::now() + arrivalTime;
    while (text.size() < expected.size() &&
           expected.compare(0, text.size(), text) == 0 &&
           std::chrono::steady_clock::now() < end) {
      if (!readSome(output_, text, milliseconds(20)) &&
          (!running() || readsInput().shown == Shown::yes)) {
        readSome(output_, text, milliseconds(0));  // written before it waited
        break;
      }
    }
    return text;
  }

  // Everything written until the program closes its output.
  std::string readToEnd() { return readAll(output_); }

  // Everything written within quietTime: empty when the program is waiting.
  std::string readQuietTime() {
    std::string text;
    const auto end = std::chrono::steady_clock::now() + quietTime;
    for (auto now = std::chrono::steady_clock::now(); now < end;
         now = std::chrono::steady_clock::now()) {
      if (!readSome(output_, text,
                    std::chrono::duration_cast<milliseconds>(end - now))) {
        break;
      }
    }
    return text;
  }

  // Whether the program now waits for an answer, having written nothing
  // more than the test has read: "" where it does, which is awaited for up
  // to arrivalTime, or else why not: it has ended, it went on writing, or
  // where it was instead. Where the kernel cannot show a thread's call,
  // the wait is not seen, and only the silence after the text is checked:
  // WaitTest then shows as skipped.
  std::string waits() {
    const auto end = std::chrono::steady_clock::now() + arrivalTime;
    for (;;) {
      std::string more;
      readSome(output_, more, milliseconds(0));
      if (!more.empty()) {
        return "it went on writing " + ::testing::PrintToString(more);
      }
      const Verdict verdict = readsInput();
      if (verdict.shown == Shown::yes) {
        readSome(output_, more, milliseconds(0));  // written before it waited
        return more.empty() ? std::string()
                            : "it wrote " + ::testing::PrintToString(more) +
                                  " before it waited";
      }
      if (verdict.shown == Shown::unknown) {
        more = readQuietTime();
        if (!more.empty()) {
          return "it went on writing " + ::testing::PrintToString(more);
        }
        return running() ? std::string() : "it has ended" + exitedHow();
      }
      if (!running() || std::chrono::steady_clock::now() >= end) {
        return verdict.why;
      }
      std::this_thread::sleep_for(milliseconds(1));
    }
  }

  // Whether the program is blocked reading this test's pipe, with nothing
  // left unread, as Linux shows it in /proc/<pid>/task/<tid>/syscall:
  // the call a thread is blocked in, with its arguments. The call is the
  // host's, whatever machine's code the program runs: an emulator reads
  // the pipe itself. A read, or a poll or select that waits for the pipe
  // to be readable, counts, by the numbers that waitCalls() learnt.
  //
  // Behind a wrapper the answers may pass through other processes of the
  // program's tree: one that can read a pipe or FIFO of the chain and
  // write another that a second process of the tree can read adds that
  // one to the chain, as a relay (cat | deckdealer) does. The program
  // waits where every pipe of the chain is empty and a thread is blocked
  // reading it: a relay blocked on the test's pipe does not make up for a
  // program that does not read. A reader of the chain that can write a
  // pipe whose reader is seen nowhere, in the tree or in the test, may be
  // passing the answers on where the test cannot follow: no, for now.
  // Where a reader of the chain holds a socket, which /proc does not pair
  // with its peer, the verdict is unknown; so it is where no thread's
  // call can be read.
  enum class Shown { yes, no, unknown };
  struct Verdict {
    Shown shown;
    std::string why;  // what stands in the way, where not yes
  };
  Verdict readsInput() {
    if (!running()) {
      return {Shown::no, "it has ended" + exitedHow()};
    }
    const int unread = unreadIn(input_);
    if (unread != 0) {
      return {Shown::no, "the test's pipe still holds " +
                             std::to_string(unread) + " bytes unread"};
    }
    std::vector<ProcessView> views;
    bool known = false;
    for (pid_t process : processTree()) {
      views.push_back(viewOf(process));
      for (const ThreadCall& thread : views.back().threads) {
        known = known || thread.state != ThreadCall::unseen;
      }
    }
    if (!known) {
      return {Shown::unknown,
              "/proc/<pid>/task/<tid>/syscall shows no thread's call here"};
    }
    if (waitCalls().empty() || waitCalls()[0].family != Family::read) {
      return {Shown::unknown,
              "no child of the test was seen blocked in a "
              "read, whose call's number would be learnt"};
    }
    std::set<Channel> chain{inputPipe_};
    for (bool grew = true; grew;) {
      grew = false;
      for (const ProcessView& from : views) {
        if (!from.canRead(chain)) continue;
        if (from.holdsSocket) {
          return {Shown::unknown, from.name +
                                      " passes the answers on, and "
                                      "holds a socket, which the "
                                      "test cannot follow"};
        }
        for (const auto& written : from.channels) {
          const Channel& channel = written.second.id;
          if (!written.second.writable || from.canRead({channel}) ||
              channel == outputPipe_ || channel == errorsPipe_) {
            continue;
          }
          bool readerSeen = false;
          for (const ProcessView& to : views) {
            readerSeen = readerSeen || to.canRead({channel});
          }
          if (!readerSeen) {
            return {Shown::no, from.name + " passes the answers on to " +
                                   channel.describe() +
                                   ", whose reader is not seen"};
          }
          grew = chain.insert(channel).second || grew;
        }
      }
    }
    for (const Channel& channel : chain) {
      std::string readers;
      bool awaited = false;
      for (const ProcessView& view : views) {
        for (const auto& fd : view.channels) {
          if (!(fd.second.id == channel) || !fd.second.readable) continue;
          if (!(channel == inputPipe_) && unreadAt(view.pid, fd.first) != 0) {
            return {Shown::no, view.name + "'s descriptor " +
                                   std::to_string(fd.first) +
                                   " holds bytes unread"};
          }
          for (const ThreadCall& thread : view.threads) {
            awaited = awaited || awaits(thread, view.pid, fd.first);
          }
          readers += "\n  " + view.name + ", descriptor " +
                     std::to_string(fd.first) + ": " + view.calls();
        }
      }
      if (!awaited) {
        return {Shown::no,
                "no thread is blocked reading " + channel.describe() +
                    "; its readers:" + (readers.empty() ? " none" : readers)};
      }
    }
    return {Shown::yes, ""};
  }

  // The processes of the program's tree that are still there, named, or
  // "none".
  std::string alive() const {
    std::string names;
    for (pid_t process : processTree()) {
      if (exited_ && process == pid_) continue;  // its zombie, reaped
      names += (names.empty() ? "" : ", ") + nameOf(process);
    }
    return names.empty() ? "none" : names;
  }

  // Everything written on standard error until the program closes it.
  std::string readErrors() { return readAll(errors_); }

  bool running() {
    if (!exited_ && waitpid(pid_, &status_, WNOHANG) == pid_) {
      exited_ = true;
    }
    return !exited_;
  }

  // Waits up to arrivalTime for the program to end and gives its exit
  // status, -1 if it did not exit normally. A program still running then
  // is killed, and the test fails naming the processes of its tree still
  // there, with what it wrote last, which tells where it was waiting.
  int exitStatus() {
    const auto end = std::chrono::steady_clock::now() + arrivalTime;
    while (running() && std::chrono::steady_clock::now() < end) {
      std::this_thread::sleep_for(milliseconds(10));
    }
    if (running()) {
      readQuietTime();  // what it wrote last and the test has not read
      const std::string left = alive();
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
      exited_ = true;
      ADD_FAILURE() << "still running " << arrivalTime.count()
                    << " ms later: " << left << "; waiting after it wrote:\n"
                    << ::testing::PrintToString(lastWritten_);
      return -1;
    }
    return WIFEXITED(status_) ? WEXITSTATUS(status_) : -1;
  }

 private:
  // How the program's own process ended, once it has.
  std::string exitedHow() const {
    if (WIFEXITED(status_)) {
      return ", with status " + std::to_string(WEXITSTATUS(status_));
    }
    return WIFSIGNALED(status_)
               ? ", killed by signal " + std::to_string(WTERMSIG(status_))
               : std::string();
  }

  // Everything that arrives on `from` until it is closed, or until nothing
  // has arrived for arrivalTime.
  std::string readAll(int from) {
    std::string text;
    while (readSome(from, text, arrivalTime)) {
    }
    return text;
  }

  // Appends what arrives on `from` within `timeout`; false on timeout or
  // end of output.
  bool readSome(int from, std::string& text, milliseconds timeout) {
    pollfd ready{from, POLLIN, 0};
    if (poll(&ready, 1, static_cast<int>(timeout.count())) <= 0) {
      return false;
    }
    char buffer[4096];
    const ssize_t count = read(from, buffer, sizeof buffer);
    if (count <= 0) {
      return false;
    }
    text.append(buffer, static_cast<std::size_t>(count));
    if (from == output_) {
      lastWritten_.append(buffer, static_cast<std::size_t>(count));
      constexpr std::size_t kept = 120;
      if (lastWritten_.size() > kept) {
        lastWritten_.erase(0, lastWritten_.size() - kept);
      }
    }
    return true;
  }

  // A pipe or a FIFO, by the inode that stat() shows of it.
  struct Channel {
    dev_t device = 0;
    ino_t inode = 0;
    bool operator<(const Channel& other) const {
      return device != other.device ? device < other.device
                                    : inode < other.inode;
    }
    bool operator==(const Channel& other) const {
      return device == other.device && inode == other.inode;
    }
    std::string describe() const {
      return "the pipe of inode " + std::to_string(inode);
    }
  };

  // One descriptor of a process that is a pipe or a FIFO, and how it is
  // open.
  struct Descriptor {
    Channel id;
    bool readable = false;
    bool writable = false;
  };

  // What /proc shows of one process: its name, its pipes and FIFOs,
  // whether it holds a socket, and the call of each of its threads.
  struct ProcessView {
    pid_t pid = 0;
    std::string name;
    std::map<int, Descriptor> channels;
    bool holdsSocket = false;
    std::vector<ThreadCall> threads;

    bool canRead(const std::set<Channel>& chain) const {
      for (const auto& fd : channels) {
        if (fd.second.readable && chain.count(fd.second.id) != 0) return true;
      }
      return false;
    }

    std::string calls() const {
      std::string text;
      for (const ThreadCall& thread : threads) {
        text += (text.empty() ? "" : "; ") + describe(thread);
      }
      return text;
    }
  };

  static int unreadIn(int descriptor) {
    int unread = 0;
    return ioctl(descriptor, FIONREAD, &unread) == 0 ? unread : -1;
  }

  // What a pipe or FIFO of another process holds unread, through a
  // descriptor of the test's own on it; -1 where it cannot be seen.
  static int unreadAt(pid_t process, int fd) {
    const std::string path =
        "/proc/" + std::to_string(process) + "/fd/" + std::to_string(fd);
    const int own = open(path.c_str(), O_RDONLY | O_NONBLOCK);
    if (own < 0) return -1;
    const int unread = unreadIn(own);
    close(own);
    return unread;
  }

  static std::vector<std::string> entriesOf(const std::string& directory) {
    std::vector<std::string> names;
    if (DIR* entries = opendir(directory.c_str())) {
      while (const dirent* entry = readdir(entries)) {
        if (entry->d_name[0] != '.') names.emplace_back(entry->d_name);
      }
      closedir(entries);
    }
    return names;
  }

  // "<name> (pid <pid>)", by the name that the process's comm gives.
  static std::string nameOf(pid_t process) {
    std::ifstream comm("/proc/" + std::to_string(process) + "/comm");
    std::string name;
    std::getline(comm, name);
    return (name.empty() ? "?" : name) + " (pid " + std::to_string(process) +
           ")";
  }

  static ProcessView viewOf(pid_t process) {
    const std::string entry = "/proc/" + std::to_string(process);
    ProcessView view;
    view.pid = process;
    view.name = nameOf(process);
    for (const std::string& fd : entriesOf(entry + "/fd")) {
      struct stat status {};
      if (stat((entry + "/fd/" += fd).c_str(), &status) != 0) continue;
      if (S_ISSOCK(status.st_mode)) view.holdsSocket = true;
      if (!S_ISFIFO(status.st_mode)) continue;
      std::ifstream info(entry + "/fdinfo/" += fd);
      std::string field;
      std::string flags;
      while (info >> field >> flags && field != "flags:") {
      }
      if (field != "flags:") continue;
      const int access = std::stoi(flags, nullptr, 8) & O_ACCMODE;
      Descriptor& descriptor =
          view.channels[static_cast<int>(std::strtol(fd.c_str(), nullptr, 10))];
      descriptor.id = {status.st_dev, status.st_ino};
      descriptor.readable = access != O_WRONLY;
      descriptor.writable = access != O_RDONLY;
    }
    for (const std::string& task : entriesOf(entry + "/task")) {
      view.threads.push_back(callOf((entry + "/task/") += task));
    }
    return view;
  }

  // The program's process and every process that descends from it, by
  // the parent that each process's /proc/<pid>/stat names.
  std::vector<pid_t> processTree() const {
    std::multimap<pid_t, pid_t> children;
    for (const std::string& name : entriesOf("/proc")) {
      char* end = nullptr;
      const long process = std::strtol(name.c_str(), &end, 10);
      std::ifstream stat(("/proc/" + name) += "/stat");
      std::string line;
      if (process > 0 && *end == '\0' && std::getline(stat, line)) {
        // "<pid> (<name>) <state> <parent> ...": a name may hold ")".
        std::istringstream fields(line.substr(line.rfind(')') + 1));
        char state = 0;
        pid_t parent = 0;
        if (fields >> state >> parent) {
          children.emplace(parent, static_cast<pid_t>(process));
        }
      }
    }
    std::vector<pid_t> tree{pid_};
    for (std::size_t i = 0; i < tree.size(); ++i) {
      const auto range = children.equal_range(tree[i]);
      for (auto child = range.first; child != range.second; ++child) {
        tree.push_back(child->second);
      }
    }
    return tree;
  }

  pid_t pid_ = -1;
  Channel inputPipe_;   // the test's pipe to the program
  Channel outputPipe_;  // and its two from it
  Channel errorsPipe_;
  int input_ = -1;
  int output_ = -1;
  int errors_ = -1;
  int status_ = 0;
  bool exited_ = false;
  std::string lastWritten_;  // the end of all the output read so far
};

class InteractiveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A program that ends early must fail the test, not kill it.
    ASSERT_NE(signal(SIGPIPE, SIG_IGN), SIG_ERR);
    ASSERT_TRUE(dealer.started());
  }

  DealerProcess dealer;
};

// A dialogue, step by step: what is typed, or the input closed; then what
// the program writes, the transcript of the pass count from where the last
// step ended through the question named (none, or the rest of the run);
// and whether the program then waits for an answer, or ends with status 0
// and nothing on standard error.
constexpr const char* closed = nullptr;  // typed: the input is closed
constexpr const char* nothing = "";      // through: no output
constexpr const char* theEnd = nullptr;  // through: the rest of the run
enum Then { waits, ends };

struct Step {
  const char* typed;
  const char* through;
  Then then;
};

struct Dialogue {
  const char* name;
  int passes;
  std::vector<Step> steps;
};

void PrintTo(const Dialogue& dialogue, std::ostream* out) {
  *out << dialogue.name;
}

class DialogueTest : public InteractiveTest,
                     public ::testing::WithParamInterface<Dialogue> {};

TEST_P(DialogueTest, WritesEachQuestionThenWaitsOrEndsAsTheAnswersGo) {
  const std::string transcript =
      wholeFile(DECKDEALER_TRANSCRIPTS_DIR "/passes_" +
                std::to_string(GetParam().passes) + ".out");
  std::size_t at = 0;  // how far into the transcript the run has come
  for (const Step& step : GetParam().steps) {
    const std::string after = ::testing::PrintToString(
        step.typed == closed ? "(the input closed)" : step.typed);
    if (step.typed == closed) {
      dealer.closeInput();
    } else {
      dealer.type(step.typed);
    }
    std::size_t next = transcript.size();
    if (step.through != theEnd) {
      next = transcript.find(step.through, at);
      ASSERT_NE(next, std::string::npos)
          << "in the transcript: " << step.through;
      next += std::string(step.through).size();
    }
    const std::string expected = transcript.substr(at, next - at);
    const std::string written = dealer.readExpected(expected);
    const std::string writtenEnd =
        dealer.running()
            ? "(nothing more yet; still running: " + dealer.alive() + ")"
            : "(the program under test has ended)";
    ASSERT_TRUE(sameText(written, expected, writtenEnd.c_str()))
        << "after " << after;
    at = next;
    if (step.then == waits) {
      const std::string notWaiting = dealer.waits();
      ASSERT_EQ(notWaiting, "")
          << "deckdealer did not wait for an answer after " << after;
    } else {
      EXPECT_EQ(dealer.exitStatus(), 0);
      EXPECT_EQ(dealer.readToEnd(), "");
      EXPECT_EQ(dealer.readErrors(), "");
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Answers, DialogueTest,
    ::testing::Values(
        Dialogue{"whole_dialogue",
                 6,
                 {{"", shuffleQuestion, waits},
                  {"5\n", playersQuestion, waits},
                  {"2\n", cardsQuestion, waits},
                  {"3\n", secondPlayersQuestion, waits},
                  {"3\n", secondCardsQuestion, waits},
                  {"17\n", theEnd, ends}}},
        // An empty line is no answer: the program goes on waiting, silently.
        Dialogue{"empty_lines_are_no_answer",
                 0,
                 {{"", shuffleQuestion, waits},
                  {"\n\n", nothing, waits},
                  {"0\n", playersQuestion, waits},
                  {"\n", nothing, waits},
                  {"2\n", cardsQuestion, waits}}},
        // The second number answers the players' question at once.
        Dialogue{"two_answers_on_one_line",
                 13,
                 {{"", shuffleQuestion, waits},
                  {"12 3\n", cardsQuestion, waits},
                  {"2\n", secondPlayersQuestion, waits},
                  {"4\n", secondCardsQuestion, waits},
                  {"13\n", theEnd, ends}}},
        // A number at the very end waits for what ends it.
        Dialogue{"number_without_line_end",
                 8,
                 {{"", shuffleQuestion, waits},
                  {"7", nothing, waits},
                  {closed, theEnd, ends}}},
        // Once a read finds no number, no later question waits, although
        // the input stays open.
        Dialogue{"letters_at_the_shuffle_question",
                 0,
                 {{"", shuffleQuestion, waits}, {"abc\n", theEnd, ends}}},
        Dialogue{"letter_after_the_shuffle_answer",
                 5,
                 {{"", shuffleQuestion, waits}, {"4x\n", theEnd, ends}}},
        Dialogue{"letters_at_players",
                 6,
                 {{"", shuffleQuestion, waits},
                  {"5\n", playersQuestion, waits},
                  {"x\n", theEnd, ends}}},
        Dialogue{"letters_at_cards",
                 6,
                 {{"", shuffleQuestion, waits},
                  {"5\n", playersQuestion, waits},
                  {"2\n", cardsQuestion, waits},
                  {"many\n", theEnd, ends}}},
        Dialogue{"letters_at_second_players",
                 6,
                 {{"", shuffleQuestion, waits},
                  {"5\n", playersQuestion, waits},
                  {"2 3\n", secondPlayersQuestion, waits},
                  {"x\n", theEnd, ends}}},
        // The end of input at each question: the rest of the run, at once.
        Dialogue{"input_ends_at_the_shuffle_question",
                 0,
                 {{"", shuffleQuestion, waits}, {closed, theEnd, ends}}},
        Dialogue{"input_ends_at_players",
                 6,
                 {{"", shuffleQuestion, waits},
                  {"5\n", playersQuestion, waits},
                  {closed, theEnd, ends}}},
        Dialogue{"input_ends_at_cards",
                 6,
                 {{"", shuffleQuestion, waits},
                  {"5 2\n", cardsQuestion, waits},
                  {closed, theEnd, ends}}},
        Dialogue{"input_ends_at_second_players",
                 6,
                 {{"", shuffleQuestion, waits},
                  {"5 2 3\n", secondPlayersQuestion, waits},
                  {closed, theEnd, ends}}},
        Dialogue{"input_ends_at_second_cards",
                 6,
                 {{"", shuffleQuestion, waits},
                  {"5 2 3 3\n", secondCardsQuestion, waits},
                  {closed, theEnd, ends}}}),
    [](const ::testing::TestParamInfo<Dialogue>& info) {
      return std::string(info.param.name);
    });

// Where the kernel shows no thread's call, the dialogues check what is
// written and the silence after it, but cannot see the program wait: this
// test is then skipped, and ctest's report says so. A thread that is
// running is shown as such, and is no reason to skip.
using WaitTest = InteractiveTest;

TEST_F(WaitTest, IsSeenInTheCallThatTheProgramIsBlockedIn) {
  ASSERT_TRUE(sameText(dealer.readExpected(shuffleQuestion), shuffleQuestion));
  const DealerProcess::Verdict verdict = dealer.readsInput();
  if (verdict.shown == DealerProcess::Shown::unknown) {
    GTEST_SKIP() << verdict.why
                 << ", so the interactive tests cannot see deckdealer wait";
  }
  EXPECT_EQ(dealer.waits(), "") << "deckdealer did not wait for an answer "
                                   "after the shuffle question";
}

// Output or input that fails makes a run end with status 1 and one line on
// standard error; input that fails is taken as the end of input. Each row
// gives the program's two streams, what is typed where the input is the
// test's pipe, and which stream's failure is reported, with its error.
// Output to the pipe must be the whole run of input that ends at once.
struct FailingStream {
  const char* name;
  Stream input;
  Stream output;
  const char* typed;
  const char* failure;
  int error;
};

void PrintTo(const FailingStream& row, std::ostream* out) { *out << row.name; }

// A file whose size is capped where the listing ends (below).
constexpr char cappedOutput[] =
    DECKDEALER_SCRATCH_DIR "/interactive_capped_output";
constexpr rlim_t listingEnd = 0;  // the cap stands for the listing's end

class FailingStreamTest : public ::testing::TestWithParam<FailingStream> {
 protected:
  void SetUp() override { ASSERT_NE(signal(SIGPIPE, SIG_IGN), SIG_ERR); }
};

TEST_P(FailingStreamTest, EndsTheRunWithStatusOneAndOneLineOnStandardError) {
  const FailingStream& row = GetParam();
  // The whole output of a run whose input ends at once, as after "abc".
  const std::string whole =
      wholeFile(DECKDEALER_TRANSCRIPTS_DIR "/passes_0.out");
  Stream output = row.output;
  if (output.sizeLimit == listingEnd) {
    output.sizeLimit = whole.find(playersQuestion);
  }
  DealerProcess dealer(row.input, output);
  ASSERT_TRUE(dealer.started());
  if (row.input.kind == Stream::pipe) {
    dealer.type(row.typed);
    dealer.closeInput();
  }
  if (output.kind == Stream::pipe) {
    EXPECT_TRUE(sameText(dealer.readToEnd(), whole));
  }
  EXPECT_EQ(dealer.readErrors(), std::string("deckdealer: cannot ") +
                                     row.failure + ": " +
                                     std::strerror(row.error) + "\n");
  EXPECT_EQ(dealer.exitStatus(), 1);
  if (row.output.sizeLimit == listingEnd) {
    EXPECT_TRUE(
        sameText(wholeFile(cappedOutput), whole.substr(0, output.sizeLimit)));
  }
}

INSTANTIATE_TEST_SUITE_P(
    EachStream, FailingStreamTest,
    ::testing::Values(
        FailingStream{"output_to_a_full_device",
                      {},
                      {Stream::file, "/dev/full"},
                      "1\n2\n3\n3\n17\n",
                      "write standard output",
                      ENOSPC},
        FailingStream{"output_open_for_reading_alone",
                      {},
                      {Stream::wrongWayRound},
                      "1\n2\n3\n3\n17\n",
                      "write standard output",
                      EBADF},
        // After a read that finds no number, no question is flushed before
        // its answer, so the questions of the deal are still pending when
        // the run ends. With the output capped where the listing ends, only
        // the end of the run can find that they cannot be written.
        FailingStream{"output_that_fails_only_at_the_end_of_the_run",
                      {},
                      {Stream::file, cappedOutput, listingEnd},
                      "abc\n",
                      "write standard output",
                      EFBIG},
        FailingStream{"input_a_directory",
                      {Stream::file, "/"},
                      {},
                      nullptr,
                      "read standard input",
                      EISDIR},
        FailingStream{"input_open_for_writing_alone",
                      {Stream::wrongWayRound},
                      {},
                      nullptr,
                      "read standard input",
                      EBADF}),
    [](const ::testing::TestParamInfo<FailingStream>& info) {
      return std::string(info.param.name);
    });

}  // namespace
