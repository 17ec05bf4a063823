/*
 * Runs one command of the command-line client and turns its outcome into an exit code. runCommand
 * fills a Context, lets setUp create and start the AppRoot, hands both options and context to the
 * function for the command, and awaits the root's stop before returning; feed-sign is answered
 * before any of that. Commands that wait (serve, send, discover) are coroutines on the Qt event
 * loop, so sockets, timers and signals go on being served until a OneShot completes. serve and
 * send drive the same transfer page, printed through a PagePrinter. What a command has to say goes
 * through the EventPrinter, mostly as a text line paired with a JSON event.
 */
#include "commands.h"

#include <unistd.h>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QNetworkInterface>
#include <QSocketNotifier>
#include <QTimer>
#include <cstdio>

#include "analytics/analytics.h"
#include "analytics/statistics.h"
#include "analytics/statistics_settings.h"
#include "analytics/upload_envelope.h"
#include "app/app_root.h"
#include "app/stop_signals.h"
#include "base/logging.h"
#include "base/one_shot.h"
#include "common/log_failure.h"
#include "common/utils.h"
#include "connecting/connect_service.h"
#include "connecting/peer_document_factory.h"
#include "connecting/transfer_connect_service.h"
#include "database/database_controller.h"
#include "database/database_error.h"
#include "database/transfer_table_queue.h"
#include "event_printer.h"
#include "feed_sign.h"
#include "file_system/storage_folder_error.h"
#include "host/autostart_entry.h"
#include "host/business_host.h"
#include "host/desktop_settings.h"
#include "host/feed_signature.h"
#include "host/host.h"
#include "host/host_paths.h"
#include "host/profile.h"
#include "host/settings_store.h"
#include "host/shell_host.h"
#include "host/trusted_devices.h"
#include "host_events/navigation.h"
#include "hotspot/hotspot_service.h"
#include "identity/app_settings.h"
#include "identity/application.h"
#include "page_printer.h"
#include "pages/transfer/transfer_page_controller.h"
#include "qr_pairing/qr_code_generator.h"
#include "qr_pairing/qr_symbol.h"
#include "storage/network_utility.h"
#include "storage/user_directory.h"
#include "terminal_qr.h"
#include "transfer/api/records/file_transfer_record.h"
#include "transfer/api/transfer_session.h"
#include "transfer/receive/partial_downloads.h"
#include "transfer/socket/discovery.h"
#include "transfer/socket/transfer_controller.h"
#include "transfer/webserver/web_file_server.h"
#include "upgrade/upgrade_settings.h"

namespace zelvo::cli {

namespace {

std::string s(const QString& text) { return text.toStdString(); }

// Completes on the first SIGINT or SIGTERM; later ones change nothing while the goodbye runs.
OneShot<void> stopSignal() {
  // Copies of a OneShot share one completion: the lambda completes its own copy, and the caller
  // awaits the returned one.
  OneShot<void> stop;
  auto* stopSignals = new StopSignals(QCoreApplication::instance());
  // Because the lambda owns its copy, a signal that arrives after the command has returned still
  // finds valid state.
  QObject::connect(stopSignals, &StopSignals::stopRequested, stopSignals,
                   [stop](int) mutable { stop.complete(); });
  return stop;
}

// The program's parts under the profile, with the user's choices of this run.
struct Context {
  // Null until setUp fills it, so host() and dataFolder() must not be called before then.
  std::unique_ptr<AppRoot> root;
  EventPrinter printer;
  LinuxHost& host() const { return root->host(); }
  const QString& dataFolder() const { return root->dataFolder(); }
};

// The commands that run as a client: they count as a start and report usage statistics when
// the user turned them on.
bool runsAsClient(const Options& options) {
  return options.command == QLatin1String("serve") || options.command == QLatin1String("send");
}

// Yields nullopt once everything runs, else the text to show the user. The root is created first,
// so even a refused choice leaves one behind for runCommand to stop.
QCoro::Task<std::optional<QString>> setUp(const Options& options, Context& context) {
  context.root = std::make_unique<AppRoot>(HostPaths::fromProfileOption(options.profile));
  // A static switch, shared by the connections of the whole process; it is set before anything
  // listens or connects.
  TransferConnectService::checkDigests = options.checkDigests;
  // Name and folder are settled before start(), which is skipped altogether when one of them is
  // refused.
  if (auto refused = context.root->applyChoices(options.name, options.receiveDir))
    co_return refused;
  co_return co_await context.root->start(runsAsClient(options));
}

// The first of `paths` that does not exist, if any. (The transfer page turns the rest into
// records: files as they are, folders as every file below them.)
std::optional<QString> missingPath(const QStringList& paths) {
  // An empty list yields nullopt, so serve without files to send passes the check.
  // QFileInfo::exists follows symbolic links: a link whose target is gone counts as missing.
  for (const QString& path : paths) {
    if (!QFileInfo::exists(path)) return path;
  }
  return std::nullopt;
}

// Absolute paths: the page resolves nothing against a working folder.
QStringList absolutePaths(const QStringList& paths) {
  QStringList out;
  // Relative paths are resolved against the folder the program was started in: run from /home/u,
  // "docs/a.txt" becomes "/home/u/docs/a.txt".
  for (const QString& path : paths) out << QFileInfo(path).absoluteFilePath();
  return out;
}

// ---- serve

// Reads one answer from the terminal without stopping the event loop.
QCoro::Task<ConfirmAnswer> askOnTerminal(ConfirmRequest request) {
  std::fflush(stdout);  // the events before the question come first
  // The question goes to stderr, which keeps it out of the events on stdout.
  std::fprintf(stderr, "%s [y]es / [n]o / [t]rust: ", request.message.toUtf8().constData());
  std::fflush(stderr);
  OneShot<ConfirmAnswer> answer;
  auto notifier = std::make_shared<QSocketNotifier>(STDIN_FILENO, QSocketNotifier::Read);
  // Shared with the lambda, since the line is collected over several activations.
  auto line = std::make_shared<QByteArray>();
  QObject::connect(notifier.get(), &QSocketNotifier::activated, [answer, notifier, line]() mutable {
    char c = 0;
    // One byte per activation: the notifier has just reported input, so this read does not hold up
    // the loop, and bytes left in the descriptor raise the notifier again. "yes" and its newline
    // take four rounds. Buffered stdio would pull in more than it returns and leave the notifier
    // with nothing to report.
    const ssize_t n = ::read(STDIN_FILENO, &c, 1);
    // A newline, end of input (0) and a read error (-1) all fall through and close the line.
    if (n == 1 && c != '\n') {
      line->append(c);
      return;
    }
    // Disabled before answering: a descriptor at end of input stays readable and would fire again
    // and again.
    notifier->setEnabled(false);
    // " YES " becomes "yes". Anything unrecognised, an empty line or end of input included,
    // completes with a default ConfirmAnswer instead of asking again. Trust is the same choice as
    // yes, with the second field set.
    const QByteArray text = line->trimmed().toLower();
    if (text == "y" || text == "yes")
      answer.complete({ConfirmChoice::First, false});
    else if (text == "t" || text == "trust")
      answer.complete({ConfirmChoice::First, true});
    else if (text == "n" || text == "no")
      answer.complete({ConfirmChoice::Second, false});
    else
      answer.complete({});
  });
  const ConfirmAnswer result = co_await answer;
  co_return result;
}

// Shows each connection as a transfer page, printed instead of drawn. The page switches the
// connect service off while it shows and resets the listener when it closes, as in the window.
class ServeNavigation : public Navigation {
 public:
  ServeNavigation(const Options& options, Context& context)
      : options_(options), context_(context) {}
  bool hasContext() const override { return true; }

  void openTransferPage(std::shared_ptr<SocketTransferController> controller) override {
    // The new page is wired up, listed and initialised in this order, and only then are the files
    // of --send offered on it.
    auto page = std::make_unique<TransferPageController>(
        controller, TransferPageController::Environment::of(&ConnectService::shared(), this));
    // Taken before the page moves into pages_. It stays valid when that vector grows, since
    // growing moves the unique_ptr and not the page itself.
    TransferPageController* raw = page.get();
    auto printer = std::make_unique<PagePrinter>(context_.printer, *raw,
                                                 PagePrinter::styleFor(context_.printer));
    printer->printConnected();
    // From the event loop: the controller is still reporting its end when this is asked.
    QObject::connect(
        raw, &TransferPageController::closeRequested, raw, [this, raw] { close(raw); },
        Qt::QueuedConnection);
    // Listed before the page starts working: close() and closeAll() know only the pages they find
    // here.
    pages_.push_back(Shown{std::move(page), std::move(printer)});
    raw->onInitState();
    // This function is no coroutine and cannot await the offer, so the task is handed to
    // logFailure and the page is open while the files are still being offered.
    if (!options_.sendPaths.isEmpty()) logFailure(offer(raw), lcTransfer(), "serve --send:");
  }

  // Every connection says goodbye: the ones still shown, and the ones whose page went but whose
  // goodbye still runs (a stop right after a peer left must not cut it off).
  QCoro::Task<void> closeAll() {
    // The controllers are copied out first. Each co_await below returns to the event loop, where
    // close() may erase from pages_ and append to closing_, which would invalidate iterators into
    // them.
    std::vector<std::shared_ptr<SocketTransferController>> open;
    for (const auto& shown : pages_) open.push_back(shown.page->transferController);
    for (const auto& gone : closing_) {
      // The lock fails when the controller has already been destroyed, and then there is no
      // goodbye left to wait for.
      if (auto controller = gone.lock()) open.push_back(std::move(controller));
    }
    // One after the other; the shared pointers in `open` keep each controller alive until its
    // turn.
    for (const auto& controller : open) co_await controller->close();
  }

 private:
  struct Shown {
    // Declared before the printer, which refers to it: members are destroyed in reverse order, so
    // the printer goes first.
    std::unique_ptr<TransferPageController> page;
    std::unique_ptr<PagePrinter> printer;
  };

  void close(TransferPageController* page) {
    const auto found = std::find_if(pages_.begin(), pages_.end(), [page](const Shown& shown) {
      return shown.page.get() == page;
    });
    // Close requests are queued, so a second one can arrive after the first has removed the entry;
    // it finds nothing and changes nothing.
    if (found == pages_.end()) return;
    found->printer->printDisconnected();
    // Entries of destroyed controllers are swept out at each close, which keeps the list short in
    // a serve that runs for a long time.
    std::erase_if(closing_, [](const auto& gone) { return gone.expired(); });
    // Held weakly: the list lets closeAll() find a goodbye still running, without itself keeping
    // the controller alive.
    closing_.push_back(found->page->transferController);
    page->onDispose();
    // Deleted from the event loop: this runs inside the page's own signal.
    found->printer.release()->deleteLater();
    found->page.release()->deleteLater();
    // Both pointers were released above, so erasing the entry destroys neither object. Deferred
    // deletions run in the order they were posted: the printer first, then the page it refers to.
    pages_.erase(found);
  }

  QCoro::Task<void> offer(TransferPageController* page) {
    // The peer may leave while send() is awaited, and close() then has the page deleted. The
    // QPointer turns null in that case, where a plain pointer would dangle.
    QPointer<TransferPageController> guard(page);
    const bool sent = co_await page->send(absolutePaths(options_.sendPaths));
    // A page that is gone has already been reported as disconnected, so only one still there gets
    // the error.
    if (guard && !sent)
      context_.printer.error(QStringLiteral("nothing could be offered to the peer"));
  }

  // Options and context are kept by reference and must outlive this object; both belong to the
  // caller of serve(), where the navigation is a local.
  const Options& options_;
  Context& context_;
  std::vector<Shown> pages_;
  std::vector<std::weak_ptr<SocketTransferController>> closing_;
};

QCoro::Task<int> serve(const Options& options, Context& context) {
  // Checked once, before anything listens, although the paths are offered anew on every
  // connection.
  if (const auto missing = missingPath(options.sendPaths)) {
    context.printer.error(QStringLiteral("no such file: %1").arg(*missing));
    co_return kExitUsage;
  }
  BusinessHost& business = context.host().business();
  // "all" accepts, "ask" puts the question to the user, and everything else refuses. "ask" with
  // stdin from a pipe or a file also ends in refusal, as nobody is there to type an answer.
  if (options.accept == QLatin1String("all")) {
    business.setConfirmPolicy(ConfirmPolicy::Accept);
  } else if (options.accept == QLatin1String("ask") && ::isatty(STDIN_FILENO)) {
    business.setConfirmPrompt(askOnTerminal);
  } else {
    // Trusted peers never reach the box; everybody else is refused.
    business.setConfirmPolicy(ConfirmPolicy::Refuse);
  }
  ServeNavigation navigation(options, context);
  ConnectService& service = ConnectService::shared();
  // The service gets a plain pointer to a local, so each return below first sets it back to
  // nullptr. It is set before listening starts, so that the first connection already has somewhere
  // to open its page.
  service.setNavigation(&navigation);
  // Hooked up before listening starts, so that a signal during start-up already asks for the
  // orderly end below.
  OneShot<void> stop = stopSignal();
  context.root->startListening();
  const auto server = TransferConnectService::shared().server.get();
  // startListening() is not asked for a result here; failure shows in the server instead, either
  // as no server or as one without a listening address.
  if (!server || server->listeningAddresses().isEmpty()) {
    context.printer.error(QStringLiteral("cannot listen on port %1").arg(kControlPort));
    // Undoes the two steps above in the same order as the normal end.
    context.root->stopListening();
    service.setNavigation(nullptr);
    co_return kExitFailed;
  }
  QStringList addresses;
  for (const auto& address : server->listeningAddresses()) addresses << address.toString();
  // The addresses are reported twice: joined by commas in the text, and as an array in the JSON
  // event, so that a script need not split a string.
  Json list = Json::array();
  for (const auto& a : addresses) list.push_back(s(a));
  context.printer.print(QStringLiteral("serving on %1 port %2")
                            .arg(addresses.join(QStringLiteral(", ")))
                            .arg(kControlPort),
                        Json{{"event", "serving"}, {"addresses", list}, {"port", kControlPort}});
  // Serving happens during this wait: connections arrive through the event loop and open their
  // pages on `navigation`.
  co_await stop;
  // The order matters: connections say goodbye first, then the listener goes, and last the service
  // forgets the navigation, which dies with this function.
  co_await navigation.closeAll();
  context.root->stopListening();
  service.setNavigation(nullptr);
  context.printer.print(QStringLiteral("stopped"), Json{{"event", "stopped"}});
  co_return kExitOk;
}

// ---- send

// The local address on the target's subnet, or "" to let the system choose.
QString localAddressTowards(const QString& target) {
  // Picks the first local IPv4 address whose subnet holds the target. For an entry with prefix
  // length 24, the first 24 bits of both addresses must be equal. If several interfaces match, the
  // first one listed wins; an IPv6 target matches none and yields "".
  const QHostAddress peer(target);
  for (const QNetworkInterface& iface : QNetworkInterface::allInterfaces()) {
    for (const QNetworkAddressEntry& entry : iface.addressEntries()) {
      if (entry.ip().protocol() != QAbstractSocket::IPv4Protocol) continue;
      if (peer.isInSubnet(entry.ip(), entry.prefixLength())) return entry.ip().toString();
    }
  }
  return {};
}

QCoro::Task<int> send(const Options& options, Context& context) {
  // Paths and address are checked before the file server starts, so a usage error leaves nothing
  // to undo here.
  if (const auto missing = missingPath(options.positional)) {
    context.printer.error(QStringLiteral("no such file: %1").arg(*missing));
    co_return kExitUsage;
  }
  // QHostAddress only parses literal addresses and looks nothing up, so a host name is refused
  // here as well.
  if (QHostAddress(options.to).isNull()) {
    context.printer.error(QStringLiteral("not an IP address: %1").arg(options.to));
    co_return kExitUsage;
  }
  // Started before the user is made, because its port is part of what localUser tells the peer.
  const int filePort = context.root->startFileServer();
  // An address given by the user wins over the guess. It may still be empty after this, when no
  // local subnet holds the target.
  const QString from = options.from.isEmpty() ? localAddressTowards(options.to) : options.from;
  const Peer localUser = co_await Application::makeUser(from, QString::number(filePort));

  // The config is needed before connecting, but the peer's model is known only afterwards. So the
  // config gets this OneShot, which is completed once connect() has succeeded.
  OneShot<QString> peerModel;
  const TransferConfig config = TransferConnectService::makeConfig(peerModel);
  auto controller = std::make_shared<PeerTransferController>(config, localUser, false);
  // connect() returns only true or false; this tells a peer that said no from one that was never
  // reached.
  OneShot<void> refused;
  // Taken before connect(), so that the statistics event can cover the whole attempt.
  const qint64 connectStartMs = utils::nowMs();
  const bool connected = co_await controller->connect(options.to, refused, from);
  // Failed attempts count too, which is why this stands before the early return.
  Statistics::connectResultEvent(connected, QStringLiteral("lan"), QStringLiteral("lan"),
                                 connectStartMs);
  if (!connected) {
    context.printer.error(refused.isCompleted()
                              ? QStringLiteral("%1 refused the connection").arg(options.to)
                              : QStringLiteral("cannot reach %1").arg(options.to));
    co_return kExitFailed;
  }
  peerModel.complete(controller->target.deviceModel);

  // The page listens to the controller from here on: only now is the peer's address known for
  // downloading, and what the peer offered meanwhile was kept for it.
  TransferPageController::Environment environment;
  // There is no Navigation object in this command, so the environment only gets a callback saying
  // that a context exists.
  environment.hasNavigationContext = [] { return true; };
  TransferPageController page(controller, std::move(environment));
  // Declared after the page it refers to, and therefore destroyed before it.
  PagePrinter printer(context.printer, page, PagePrinter::styleFor(context.printer));
  printer.printConnected();
  // The single thing this command waits for. The page asking to close, the last record ending and
  // a stop signal all complete it, and whichever comes first ends the wait.
  OneShot<void> over;
  QObject::connect(&page, &TransferPageController::closeRequested, &page,
                   [over]() mutable { over.complete(); });
  // Done when every record ended: ours, and any the peer offered meanwhile.
  auto allEnded = [&printer, over]() mutable {
    // Without the test for more than 0, the comparison 0 >= 0 would end the command before a
    // record is known. With 3 known and 2 ended it goes on waiting; the third end makes it 3 >= 3.
    if (printer.knownCount() > 0 && printer.endedCount() >= printer.knownCount()) over.complete();
  };
  printer.onRecordEnded = allEnded;
  OneShot<void> stop = stopSignal();
  // A signal only ends the wait, so the goodbye and the summary below still run. Stopped after 1
  // of 3 files, the command prints "1 of 3 file(s) done" and returns kExitFailed.
  stop.onCompleted([over]() mutable { over.complete(); });
  // Comes after the close signal and the record callback are connected, so that whatever it sets
  // off is noticed.
  page.onInitState();

  // False means that no offer was made. With no record known and the connection gone, the peer
  // left too early; otherwise the fault is put down to the files or the announcement.
  if (!co_await page.send(absolutePaths(options.positional))) {
    context.printer.error(printer.knownCount() == 0 && !controller->connection
                              ? QStringLiteral("the connection ended before the files were offered")
                              : QStringLiteral("nothing to send: the folders hold no files, or the "
                                               "session could not be announced"));
    // The connection is already open at this point, so even this failure says goodbye and disposes
    // of the page.
    co_await controller->close();
    page.onDispose();
    co_return kExitFailed;
  }
  // Looks at the counts once by hand: everything may have ended while send() was still awaited,
  // with no further record end to trigger the check.
  allEnded();
  co_await over;
  const int total = printer.knownCount();
  // Settled before close(), so that whatever closing does to the records cannot change the exit
  // code. Files the peer offered count as well as our own.
  const bool allFinished = printer.finishedCount() == total;
  co_await controller->close();
  printer.printDisconnected();
  page.onDispose();
  context.printer.print(
      QStringLiteral("%1 of %2 file(s) done").arg(printer.finishedCount()).arg(total),
      Json{{"event", "done"}, {"finished", printer.finishedCount()}, {"total", total}});
  co_return allFinished ? kExitOk : kExitFailed;
}

// ---- discover

class DiscoveryPrinter : public DiscoveryDelegate {
 public:
  explicit DiscoveryPrinter(const EventPrinter& printer) : printer_(printer) {}
  void onDiscovered(const UserPresenceMessage& message, const QHostAddress& localAddress) override {
    const Peer peer = Peer::fromMessage(message);
    // The repeated broadcasts bring repeated answers, and one peer may answer over several
    // interfaces; only its first presence message is printed. A peer that changes its name or
    // address later in the run is not shown again.
    if (!message.fields().presence || seen_.contains(peer.id)) return;
    seen_.insert(peer.id);
    printer_.print(
        QStringLiteral("%1\t%2\t%3\t%4 (via %5)")
            .arg(peer.id, peer.name, peer.deviceModel, peer.address, localAddress.toString()),
        Json{{"event", "discovered"},
             {"id", s(peer.id)},
             {"name", s(peer.name)},
             {"model", s(peer.deviceModel)},
             {"address", s(peer.address)},
             {"local", s(localAddress.toString())}});
  }

 private:
  const EventPrinter& printer_;
  QSet<QString> seen_;
};

QCoro::Task<int> discover(const Options& options, Context& context) {
  DiscoveryPrinter printer(context.printer);
  Discovery& discovery = Discovery::shared();
  // Registered before the service starts, so that no early answer is missed. The delegate is a
  // pointer to a local, so both ways out of this function remove it.
  discovery.addDelegate(&printer);
  const bool running = discovery.startService(
      [](QHostAddress localAddress, QString to) -> QCoro::Task<std::optional<UserPresenceMessage>> {
        // This lambda is itself a coroutine. Its arguments are taken by value and so live on in
        // its frame across the co_await; it captures nothing, since captures stay in the lambda
        // object and are not copied to that frame.
        const Peer user = co_await Application::makeUser(localAddress.toString());
        Peer::PresenceOptions presence;
        presence.to = to;
        co_return user.presenceMessage(presence);
      });
  if (!running) {
    discovery.removeDelegate(&printer);
    context.printer.error(QStringLiteral("no network address to discover on"));
    co_return kExitFailed;
  }
  // Ask often: peers answer a broadcast, and a datagram may be lost.
  QTimer ticker;
  QObject::connect(&ticker, &QTimer::timeout, [&discovery] { discovery.broadcast(); });
  // The ticker first fires after a full second, so the first question is sent by hand: a run of 3
  // seconds asks at about 0, 1 and 2 seconds.
  discovery.broadcast();
  ticker.start(1000);
  OneShot<void> done;
  // The timer is not cancelled when a signal ends the run early; its lambda holds a copy of
  // `done`, so firing late does no harm.
  QTimer::singleShot(options.seconds * 1000, [done]() mutable { done.complete(); });
  OneShot<void> stop = stopSignal();
  stop.onCompleted([done]() mutable { done.complete(); });
  co_await done;
  // No more questions are sent once the service is about to stop, and the printer is taken off
  // before it goes out of scope.
  ticker.stop();
  discovery.removeDelegate(&printer);
  discovery.stopService();
  // Finding nobody is a valid result, not a failure.
  co_return kExitOk;
}

// ---- trust, history

int trust(const Options& options, Context& context) {
  TrustedDevices& trusted = context.host().trustedDevices();
  // QList::value() yields an empty string when the argument is missing, where operator[] would
  // require it to exist.
  const QString action = options.positional.value(0);
  if (action == QLatin1String("list")) {
    for (const TrustedDevice& device : trusted.all()) {
      // The text shows local time in ISO form; the JSON event keeps the raw milliseconds, which do
      // not depend on the time zone.
      const QString when = QDateTime::fromMSecsSinceEpoch(device.timeMs).toString(Qt::ISODate);
      context.printer.print(QStringLiteral("%1\t%2\t%3").arg(device.id, device.name, when),
                            Json{{"event", "trusted"},
                                 {"id", s(device.id)},
                                 {"name", s(device.name)},
                                 {"avatar", device.avatar},
                                 {"time", device.timeMs}});
    }
    return kExitOk;
  }
  const QString id = options.positional.value(1);
  if (action == QLatin1String("add")) {
    // Without a name, the id serves as the name.
    const QString name = options.positional.value(2, id);
    if (!trusted.add({id, name, 0, QDateTime::currentMSecsSinceEpoch()})) {
      context.printer.error(QStringLiteral("could not store %1").arg(id));
      return kExitFailed;
    }
    return kExitOk;
  }
  // Every action other than list and add arrives here and removes, so a new action needs its own
  // branch above. The lookup comes first so that an unknown id gets its own message.
  if (!trusted.contains(id)) {
    context.printer.error(QStringLiteral("not a trusted device: %1").arg(id));
    return kExitFailed;
  }
  return trusted.remove(id) ? kExitOk : kExitFailed;
}

QCoro::Task<int> history(const Options& options, Context& context) {
  QList<TransferModel> rows;
  try {
    // A database error becomes a message and an exit code here, instead of an exception leaving
    // the command.
    rows = co_await DatabaseController::shared()->transfer()->list(options.limit);
  } catch (const std::exception& error) {
    context.printer.error(QStringLiteral("cannot read the history: %1").arg(error.what()));
    co_return kExitFailed;
  }
  // Downloads that broke off and are kept to be continued, by the row of their last attempt.
  QHash<QString, PartialDownload> partials;
  const QString tempFolder = co_await UserDirectory::fileTemp();
  // Without a temporary folder there are no kept parts to look up, and rows simply show their
  // stored state.
  if (!tempFolder.isEmpty()) {
    const PartialDownloads store(PartialDownloads::folderIn(tempFolder));
    // Keyed by record id for the lookup below; if two parts name the same record, the later one in
    // the list replaces the earlier.
    for (PartialDownload& partial : store.list()) partials.insert(partial.recordId, partial);
  }
  for (const TransferModel& row : rows) {
    // A row without a timestamp counts as 0 and so shows the start of 1970.
    const QString when =
        QDateTime::fromMSecsSinceEpoch(row.timestamp.value_or(0)).toString(Qt::ISODate);
    const auto partial = partials.constFind(row.id);
    // A kept part alone is not enough: a row that finished or was cancelled keeps that state even
    // if a part is still on disk. With 4096 bytes kept out of 10240, the text reads "interrupted
    // (4096 of 10240 bytes kept)".
    const bool interrupted = partial != partials.cend() && row.state != TransferState::finished() &&
                             row.state != TransferState::cancelled();
    const QString state = interrupted ? QStringLiteral("interrupted (%1 of %2 bytes kept)")
                                            .arg(partial->kept)
                                            .arg(partial->identity.size)
                                      : row.state.text();
    // Absent columns become "" or 0, so these keys are present in every event. Only "kept" depends
    // on the row.
    Json event{{"event", "history"},
               {"id", s(row.id)},
               {"session", s(row.session)},
               {"mode", s(row.mode.text())},
               {"state", s(interrupted ? QStringLiteral("interrupted") : row.state.text())},
               {"peer", s(row.nickname.value_or(QString()))},
               {"name", s(row.name.value_or(QString()))},
               {"path", s(row.path.value_or(QString()))},
               {"size", row.size.value_or(0)},
               {"time", row.timestamp.value_or(0)}};
    if (interrupted) event["kept"] = partial->kept;
    context.printer.print(QStringLiteral("%1\t%2\t%3\t%4\t%5\t%6")
                              .arg(when, row.mode.text(), state, row.nickname.value_or(QString()),
                                   row.name.value_or(QString()), row.path.value_or(QString())),
                          std::move(event));
  }
  co_return kExitOk;
}

// ---- config

// The settings zelvo-cli shows and changes: the profile's (kept by the host's profile) and the
// values under the program's key that the program reads.
const QStringList& configKeys() {
  // Serves as the order of `config list` and as the gate for get and set. A key added here is
  // treated as a plain string under the program's key, unless configValue and setConfigValue give
  // it a branch of its own.
  static const QStringList keys = {
      QStringLiteral("profile/userName"), QStringLiteral("profile/avatar"),
      QStringLiteral("profile/language"), QStringLiteral("profile/receivedPath"),
      app_settings::kWebAddressKey,       StatisticsSettings::kEnabledKey,
      StatisticsSettings::kUrlKey,        StatisticsSettings::kPublicKeyKey,
      UpgradeSettings::kUrlKey,           UpgradeSettings::kPublicKeyKey,
      DesktopSettings::kKeepRunningKey,   DesktopSettings::kStartAtLoginKey,
      DesktopSettings::kNotificationsKey,
  };
  return keys;
}

// Values the program reads live under its own key, as the host's "registry" keeps them.
QString programKey(const QString& name) {
  return ShellHost::registryKey(ShellHost::kProgramKeyPath, name);
}

// Profile keys are answered by the Profile, "desktop/" keys by DesktopSettings, and the rest from
// the raw store.
QString configValue(const QString& name, Context& context) {
  Profile& profile = context.host().profile();
  SettingsStore& store = context.host().settings();
  if (name == QLatin1String("profile/userName")) return profile.userName();
  if (name == QLatin1String("profile/avatar")) return QString::number(profile.avatar());
  if (name == QLatin1String("profile/language")) return profile.language();
  if (name == QLatin1String("profile/receivedPath")) return profile.receivedPath();
  if (name.startsWith(QLatin1String("desktop/"))) {
    const DesktopSettings desktop = DesktopSettings::read(store);
    // The last arm takes every other "desktop/" name, so a further desktop key needs its own arm
    // before it.
    const bool on = name == DesktopSettings::kKeepRunningKey    ? desktop.keepRunning
                    : name == DesktopSettings::kStartAtLoginKey ? desktop.startAtLogin
                                                                : desktop.notifications;
    return on ? QStringLiteral("true") : QStringLiteral("false");
  }
  const QVariant stored = store.value(programKey(name));
  // A switch that is unset or cannot be read shows as false.
  if (name == StatisticsSettings::kEnabledKey)
    return StatisticsSettings::switchValue(stored).value_or(false) ? QStringLiteral("true")
                                                                   : QStringLiteral("false");
  // Shows the address in force when none is stored; the other text keys show an empty value then.
  if (name == app_settings::kWebAddressKey && stored.typeId() != QMetaType::QString)
    return app_settings::kDefaultWebAddress;
  // A value of another type is not converted: a stored number prints as empty.
  return stored.typeId() == QMetaType::QString ? stored.toString() : QString();
}

// nullopt when stored, else why not.
std::optional<QString> setConfigValue(const QString& name, const QString& value, Context& context) {
  Profile& profile = context.host().profile();
  SettingsStore& store = context.host().settings();
  // Puts the key in front of the reason, as in "profile/avatar: not a number of 0 or more". It
  // returns an optional so that it can stand opposite std::nullopt in the conditional expressions
  // below.
  const auto refused = [&](const QString& why) {
    return std::optional<QString>(QStringLiteral("%1: %2").arg(name, why));
  };
  if (name == QLatin1String("profile/userName"))
    return profile.setUserName(value) ? std::nullopt : refused(QStringLiteral("not a name"));
  if (name == QLatin1String("profile/avatar")) {
    bool ok = false;
    const int avatar = value.toInt(&ok);
    // toInt() gives 0 for text such as "12x", so `ok` is tested first; otherwise a typing error
    // would be stored as avatar 0.
    return ok && profile.setAvatar(avatar) ? std::nullopt
                                           : refused(QStringLiteral("not a number of 0 or more"));
  }
  if (name == QLatin1String("profile/language"))
    return profile.setLanguage(value) ? std::nullopt
                                      : refused(QStringLiteral("unknown language code"));
  if (name == QLatin1String("profile/receivedPath")) {
    // Stored as an absolute path, since later runs may start in another folder. The test for empty
    // is needed because QDir("") means the current folder. mkpath() also succeeds for a folder
    // that exists already.
    const QString dir = QDir(value).absolutePath();
    return !value.isEmpty() && QDir().mkpath(dir) && profile.setReceivedPath(dir)
               ? std::nullopt
               : refused(QStringLiteral("cannot use this folder"));
  }
  if (name.startsWith(QLatin1String("desktop/"))) {
    const std::optional<bool> on = DesktopSettings::switchValue(value);
    if (!on) return refused(QStringLiteral("wants true or false"));
    // This switch has an effect outside the store. The autostart entry is changed first, and if
    // that fails the stored setting stays as it was.
    if (name == DesktopSettings::kStartAtLoginKey) {
      // The windowed client beside this program, hidden, on this profile.
      QStringList command{QCoreApplication::applicationDirPath() + QStringLiteral("/zelvo"),
                          QStringLiteral("--hidden")};
      const QString profileDir = context.host().paths().profileDir;
      // Without a profile folder the option is left out, since `--profile` needs a value after it.
      if (!profileDir.isEmpty()) command << QStringLiteral("--profile") << profileDir;
      if (*on ? !autostart::write(command) : !autostart::remove())
        return refused(QStringLiteral("the autostart entry cannot be changed"));
    }
    return DesktopSettings::write(store, name, *on) ? std::nullopt
                                                    : refused(QStringLiteral("not stored"));
  }
  const QString key = programKey(name);
  if (name == StatisticsSettings::kEnabledKey) {
    const std::optional<bool> on = StatisticsSettings::switchValue(value);
    if (!on) return refused(QStringLiteral("wants true or false"));
    // Stored as a boolean, not as the text the user typed.
    return store.setValue(key, *on) ? std::nullopt : refused(QStringLiteral("not stored"));
  }
  // An empty value takes the key out of the store, which is how a setting is reset. This comes
  // before the format checks, which are meant for values to be kept.
  if (value.isEmpty()) {
    store.remove(key);
    return std::nullopt;
  }
  if ((name == StatisticsSettings::kUrlKey || name == app_settings::kWebAddressKey ||
       name == UpgradeSettings::kUrlKey) &&
      !app_settings::isHttpUrl(value))
    return refused(QStringLiteral("wants an http or https URL"));
  if (name == StatisticsSettings::kPublicKeyKey && !UploadEnvelope::publicKeyFromBase64(value))
    return refused(QStringLiteral("wants the base64 of an RSA SubjectPublicKeyInfo"));
  if (name == UpgradeSettings::kPublicKeyKey && !FeedSignature::publicKeyFromBase64(value))
    return refused(QStringLiteral("wants the base64 of an Ed25519 SubjectPublicKeyInfo"));
  return store.setValue(key, value.trimmed()) ? std::nullopt
                                              : refused(QStringLiteral("not stored"));
}

void printConfig(const QString& name, Context& context) {
  // Read back through configValue, so defaults show as well. In the JSON event the value is a
  // string even for switches and numbers: "true", not true.
  const QString value = configValue(name, context);
  context.printer.print(name + QLatin1Char('\t') + value,
                        Json{{"event", "config"}, {"key", s(name)}, {"value", s(value)}});
}

QCoro::Task<int> config(const Options& options, Context& context) {
  const QString action = options.positional.value(0);
  if (action == QLatin1String("list")) {
    for (const QString& key : configKeys()) printConfig(key, context);
    co_return kExitOk;
  }
  const QString name = options.positional.value(1);
  // Checked before get and set alike, so neither ever reaches the store with a name outside the
  // list.
  if (!configKeys().contains(name)) {
    context.printer.error(
        QStringLiteral("unknown key: %1 (zelvo-cli config --help lists them)").arg(name));
    co_return kExitUsage;
  }
  if (action == QLatin1String("get")) {
    printConfig(name, context);
    co_return kExitOk;
  }
  // Whatever is neither list nor get is taken as a set.
  if (const auto problem = setConfigValue(name, options.positional.value(2), context)) {
    context.printer.error(*problem);
    co_return kExitUsage;
  }
  // Applied at once: switching statistics off deletes what was collected.
  if (name.startsWith(QLatin1String("statistics/")))
    co_await Analytics::setup(context.dataFolder());
  co_return kExitOk;
}

// ---- hotspot, qr

void printHotspot(const EventPrinter& printer, const HotspotService& service) {
  using Status = HotspotService::Status;
  const auto down = [&printer](const QString& why, const char* reason,
                               Json extra = Json::object()) {
    // `reason` is a fixed word for scripts, apart from the sentence for people; `extra` is merged
    // in for a state that has more to tell, such as the network's name.
    Json event{{"event", "hotspot"}, {"state", "down"}, {"reason", reason}};
    event.update(extra);
    printer.print(QStringLiteral("hotspot down: %1").arg(why), event);
  };
  // There is no default case, so a compiler that checks enum switches can point out a status added
  // later.
  switch (service.status()) {
    case Status::Up: {
      // The fallback avoids reading an empty optional if the service reports Up without giving
      // details.
      const Hotspot hotspot = service.hotspot().value_or(Hotspot::failure());
      printer.print(
          QStringLiteral("hotspot up: %1, password %2").arg(hotspot.name, hotspot.password),
          Json{{"event", "hotspot"},
               {"state", "up"},
               {"ssid", s(hotspot.name)},
               {"password", s(hotspot.password)}});
      return;
    }
    case Status::NoWifiAdapter:
      down(QStringLiteral("no Wi-Fi adapter can be an access point"), "no-wifi-adapter");
      return;
    case Status::ConnectedToNetwork:
      down(QStringLiteral("the Wi-Fi adapter is on the network %1 (zelvo-cli hotspot start takes "
                          "it over)")
               .arg(service.network()),
           "connected", Json{{"network", s(service.network())}});
      return;
    case Status::Failed:
      down(QStringLiteral("the Wi-Fi adapter could not start it"), "failed");
      return;
    case Status::SharingNotAccepted:
      down(QStringLiteral("devices that join it could reach this PC's other networks through it "
                          "(zelvo-cli hotspot allow-sharing agrees to that)"),
           "sharing-not-accepted");
      return;
    case Status::Off:
      down(QStringLiteral("not running"), "off");
      return;
  }
}

QCoro::Task<int> hotspot(const Options& options, Context& context) {
  HotspotService& service = HotspotService::shared();
  const QString action = options.positional.value(0);
  if (action == QLatin1String("start")) {
    co_await service.create(HotspotService::CreateMode::OnRequest);
    printHotspot(context.printer, service);
    // The attempt itself is not judged: the exit code comes from the status after it, and
    // printHotspot has already named the reason for a failure.
    co_return service.status() == HotspotService::Status::Up ? kExitOk : kExitFailed;
  }
  if (action == QLatin1String("allow-sharing")) {
    co_await service.acceptSharing();
    // Refreshed after the agreement, so that the status printed below already reflects it.
    co_await service.refresh();
  } else if (action == QLatin1String("stop")) {
    co_await service.destroy();
    // Only Off counts as stopped; any other status afterwards is reported as a failure.
    if (service.status() != HotspotService::Status::Off) {
      context.printer.error(QStringLiteral("the hotspot could not be stopped"));
      co_return kExitFailed;
    }
  } else {
    co_await service.refresh();
  }
  printHotspot(context.printer, service);
  // For a mere status request, a hotspot that is down is an answer and not an error.
  co_return kExitOk;
}

QCoro::Task<int> qr(Context& context) {
  QString payload;
  try {
    // What the window learns at start-up: the Wi-Fi network, and a hotspot an earlier run made.
    co_await NetworkUtility::setup();
    co_await HotspotService::shared().refresh();
    payload = co_await QrCodeGenerator::make();
  } catch (const std::exception& error) {
    context.printer.error(QStringLiteral("cannot build the QR code: %1").arg(error.what()));
    co_return kExitFailed;
  }
  // The symbol is built before anything is printed, so a text that does not fit leaves no
  // half-finished output.
  const std::optional<QrSymbol> symbol = QrSymbol::encode(payload.toUtf8());
  if (!symbol) {
    context.printer.error(QStringLiteral("the QR code text is too long: %1").arg(payload));
    co_return kExitFailed;
  }
  context.printer.print(payload, Json{{"event", "qr"}, {"payload", s(payload)}});
  // The drawing goes out through write() and not print(), because its lines are no events.
  for (const QString& line : drawQrSymbol(*symbol)) context.printer.write(line + QLatin1Char('\n'));
  co_return kExitOk;
}

}  // namespace

// Options are taken by value: the commands hold references to them across their waits, and this
// coroutine's frame keeps them alive until the command has ended.
QCoro::Task<int> runCommand(Options options) {
  // A maker's tool: no profile, host or history.
  if (options.command == QLatin1String("feed-sign"))
    co_return feedSign(options, EventPrinter(options.json));
  Context context{nullptr, EventPrinter(options.json)};
  if (const auto problem = co_await setUp(options, context)) {
    context.printer.error(*problem);
    // Stopping takes a co_await, which a destructor cannot do, so it is done here and at the end
    // before `context` goes out of scope.
    if (context.root) co_await context.root->stop();
    co_return kExitFailed;
  }
  // Remains the result if no branch below matches the command.
  int code = kExitFailed;
  if (options.command == QLatin1String("serve"))
    code = co_await serve(options, context);
  else if (options.command == QLatin1String("send"))
    code = co_await send(options, context);
  else if (options.command == QLatin1String("discover"))
    code = co_await discover(options, context);
  else if (options.command == QLatin1String("trust"))
    code = trust(options, context);
  else if (options.command == QLatin1String("history"))
    code = co_await history(options, context);
  else if (options.command == QLatin1String("config"))
    code = co_await config(options, context);
  else if (options.command == QLatin1String("hotspot"))
    code = co_await hotspot(options, context);
  else if (options.command == QLatin1String("qr"))
    code = co_await qr(context);
  co_await context.root->stop();
  co_return code;
}

}  // namespace zelvo::cli
