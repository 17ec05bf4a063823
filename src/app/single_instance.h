#pragma once

#include <QLocalServer>
#include <QObject>
#include <QString>
#include <QStringList>

namespace zelvo {

// One running instance per user and profile. The first start listens on a local socket named
// after both; a later start hands its arguments over it and exits. A socket left behind by a
// crashed instance is taken over.
class SingleInstance : public QObject {
  Q_OBJECT

 public:
  // `profileDir` empty for the standard locations.
  explicit SingleInstance(const QString& profileDir, QObject* parent = nullptr);

  static QString socketName(const QString& profileDir);

  // True when a running instance took the arguments (this one should then exit).
  bool forward(const QStringList& arguments, int timeoutMs = 2000);
  // Becomes the running instance; false when the socket cannot be made.
  bool listen();
  const QString& name() const { return name_; }

 Q_SIGNALS:
  // A later start's arguments.
  void argumentsReceived(const QStringList& arguments);

 private:
  void read(class QLocalSocket* socket);

  QString name_;
  QLocalServer server_;
};

}  // namespace zelvo
