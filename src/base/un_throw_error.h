#pragma once

#include <QString>

namespace zelvo {

// An error passed around as a value, never thrown. `name` is a stable identifier ("error-…").
class UnThrowError {
 public:
  UnThrowError(QString name, QString message)
      : name_(std::move(name)), message_(std::move(message)) {}
  virtual ~UnThrowError() = default;
  UnThrowError(const UnThrowError&) = default;
  UnThrowError& operator=(const UnThrowError&) = default;

  const QString& name() const { return name_; }
  const QString& message() const { return message_; }

  virtual QString className() const { return QStringLiteral("UnThrowError"); }
  // "<Class>: name = <name> message = <message>"
  QString toString() const {
    return className() + QStringLiteral(": name = ") + name_ + QStringLiteral(" message = ") +
           message_;
  }

 private:
  QString name_;
  QString message_;
};

}  // namespace zelvo
