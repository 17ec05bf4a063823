/*
 * Runs a dbus-daemon for one test and puts a recording notification service on it. The bus
 * constructor goes step by step through folder, configuration, process and address; a step that
 * fails leaves its reason in problem_ and the address empty, which ok() reports as false. The
 * address the daemon prints is what a FakeNotificationServer connects to, so the bus has to be up
 * first.
 */
#include "support/session_bus.h"

#include <QDBusConnection>
#include <QFile>

namespace zelvo::test {

PrivateSessionBus::PrivateSessionBus() {
  if (!dir_.isValid()) {
    problem_ = QStringLiteral("no temporary folder");
    return;
  }
  const QString config = dir_.filePath(QStringLiteral("bus.conf"));
  QFile file(config);
  if (!file.open(QIODevice::WriteOnly)) {
    problem_ = QStringLiteral("cannot write the bus configuration");
    return;
  }
  // No <servicedir>: a name is there only while the test owns it.
  file.write(
      QStringLiteral(
          "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
          " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
          "<busconfig>\n"
          "  <type>session</type>\n"
          "  <listen>unix:path=%1</listen>\n"
          "  <auth>EXTERNAL</auth>\n"
          "  <policy context=\"default\">\n"
          "    <allow send_destination=\"*\" eavesdrop=\"true\"/>\n"
          "    <allow eavesdrop=\"true\"/>\n"
          "    <allow own=\"*\"/>\n"
          "  </policy>\n"
          "</busconfig>\n")
          .arg(dir_.filePath(QStringLiteral("bus")))
          .toUtf8());
  // Closing flushes the buffered text, so the daemon started below finds the whole configuration.
  file.close();
  daemon_.setProgram(QStringLiteral("dbus-daemon"));
  // With --nofork the daemon stays the direct child of this process, so that terminate() and
  // kill() reach it.
  daemon_.setArguments({QStringLiteral("--config-file=") + config, QStringLiteral("--nofork"),
                        QStringLiteral("--print-address")});
  daemon_.start();
  if (!daemon_.waitForStarted(5000)) {
    problem_ = QStringLiteral("dbus-daemon did not start (is it installed?)");
    return;
  }
  // Output can come in pieces, so this waits for a full line; each piece that arrives starts a new
  // 5 second wait. A timeout or an early exit ends the loop, and with nothing to read the address
  // stays empty.
  while (!daemon_.canReadLine() && daemon_.waitForReadyRead(5000)) {
  }
  address_ = QString::fromUtf8(daemon_.readLine()).trimmed();
  if (address_.isEmpty()) problem_ = QStringLiteral("dbus-daemon printed no address");
}

PrivateSessionBus::~PrivateSessionBus() {
  if (daemon_.state() != QProcess::NotRunning) {
    daemon_.terminate();
    if (!daemon_.waitForFinished(3000)) daemon_.kill();
    daemon_.waitForFinished(1000);
  }
}

FakeNotificationServer::FakeNotificationServer(const QString& address) {
  // Qt keeps connections by name for the whole process, so each fake needs its own name to get a
  // connection of its own.
  static int counter = 0;
  connectionName_ = QStringLiteral("fake-notifications-%1").arg(++counter);
  QDBusConnection bus = QDBusConnection::connectToBus(address, connectionName_);
  // The object is registered before the service name, so a client that sees the name appear can
  // call the object at once.
  ok_ = bus.isConnected() &&
        bus.registerObject(QStringLiteral("/org/freedesktop/Notifications"), this,
                           QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals) &&
        bus.registerService(QStringLiteral("org.freedesktop.Notifications"));
}

FakeNotificationServer::~FakeNotificationServer() {
  QDBusConnection::disconnectFromBus(connectionName_);
}

void FakeNotificationServer::invokeAction(uint id, const QString& key) {
  Q_EMIT ActionInvoked(id, key);
}

uint FakeNotificationServer::Notify(const QString& appName, uint, const QString&,
                                    const QString& summary, const QString& body,
                                    const QStringList& actions, const QVariantMap& hints, int) {
  // The replaced id is ignored: each call gets a new id and its own record, so two calls return 1
  // and 2.
  const uint id = nextId_++;
  notices_.push_back({id, appName, summary, body, actions, hints});
  return id;
}

void FakeNotificationServer::CloseNotification(uint id) {
  closed_ << id;
  // Reason 3 is the notification specification's value for a notice closed by this call.
  Q_EMIT NotificationClosed(id, 3);
}

QStringList FakeNotificationServer::GetCapabilities() {
  return {QStringLiteral("actions"), QStringLiteral("body"), QStringLiteral("body-markup")};
}

}  // namespace zelvo::test
