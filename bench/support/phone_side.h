#pragma once

// The phone of the benchmarks that receive from one, in a second network namespace joined to
// ours by a veth pair: nginx serving the file bodies the way a phone's file server does
// ("/download?metadataid=NAME"), and the control connection that dials the PC, says hello and
// announces the files.
#include <QString>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

#include "support/fake_phone.h"
#include "support/netns.h"

namespace zelvo::bench {

struct ServedFile {
  QString name;
  qint64 size = 0;
};

// `count` files of `size` bytes, named f0.bin, f1.bin, ...
std::vector<ServedFile> numberedFiles(int count, qint64 size);

// nginx in the phone's namespace serving `files` (contents made from a pattern). `problem` says
// why it could not start; nginx comes from $ZELVO_NGINX (`./dev bench` unpacks Debian's package).
class PhoneSide {
 public:
  static constexpr quint16 kPort = 18090;  // inside the phone's own namespace

  PhoneSide(test::PeerNamespace& peer, const std::vector<ServedFile>& files);
  ~PhoneSide();
  PhoneSide(const PhoneSide&) = delete;
  PhoneSide& operator=(const PhoneSide&) = delete;

  std::string problem;
  QString url(const QString& name) const;

 private:
  QTemporaryDir dir_;
  test::PeerNamespace* peer_;
  pid_t nginx_ = -1;
};

// The phone's control connection to a PC listening at the veth address of our namespace.
class ScriptedPhone {
 public:
  // Dials until the PC answers the phone's presence (at most about 10 s); nullopt when it never
  // did.
  static std::unique_ptr<ScriptedPhone> dial(test::PeerNamespace& peer, const QString& phoneId);

  const QString& pcId() const { return pcId_; }
  // One session of `files`, announced in item messages of 8.
  void announce(const std::vector<ServedFile>& files, const QString& sid);
  void keepAlive() { socket_->sendKeepAlive(); }

 private:
  std::unique_ptr<test::FakePhone> socket_;
  QString phoneId_;
  QString pcId_;
};

struct CliReceiveResult {
  double seconds = 0;  // from the first announcement to the last "finished" line
  double firstFileSeconds = 0;
  double peakRssMiB = 0;
  double cpuSeconds = 0;  // the program's, user and system, over `seconds`
  int historyFinished = 0;
  std::string problem;  // empty when every file arrived and the history holds each
};

// One run of `zelvo-cli serve` on a fresh profile receiving `files` from a scripted phone.
// `beforeAnnounce` runs once the program is up and the phone connected, just before the timing
// starts.
CliReceiveResult receiveWithCli(test::PeerNamespace& peer, const std::vector<ServedFile>& files,
                                const QString& phoneId,
                                const std::function<void()>& beforeAnnounce = {});

// The receiving program's VmHWM.
double peakRssMiB(qint64 pid);
// CPU time a process has used so far, user and system, all its threads.
double cpuSeconds(qint64 pid);
// Writes the dirty pages of the file system holding `folder` to the disk, so the next run does
// not share the disk with the one before.
void settleDisk(const QString& folder);

// Writes and deletes a scratch file of `bytes` beside `folder`'s contents, so the next run
// writes into page-cache pages that are ready. Where the machine is a virtual one that hands
// free memory back to its host (free page reporting), a page that sat free for a couple of
// seconds costs a trip to the host at its next use: whichever run came after an idle gap paid
// for that, and writing 1 GiB took from 0.17 s to 1 s. Memory freed from a program's own pages
// does not help; page-cache pages do.
void warmPageCache(const QString& folder, qint64 bytes);

double median(std::vector<double> values);
// The load averages over 1, 5 and 15 minutes, as "1.00 2.00 3.00".
std::string loadAverage();
// zelvo-cli beside the benchmarks (or $ZELVO_CLI).
QString cliPath();
// A QCoreApplication when the benchmark has none yet.
void ensureApp(const char* name);
// What every benchmark that receives from a phone needs first: an application named `name`, this
// process in a private network, zelvo-cli built and the phone's namespace made. Null, with the
// reason in `problem`, when one of them is missing.
std::unique_ptr<test::PeerNamespace> phoneNamespace(const char* name, std::string& problem);

}  // namespace zelvo::bench
