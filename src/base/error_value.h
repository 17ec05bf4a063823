#pragma once

#include <QString>

namespace zelvo {

// An error passed around as a value, never thrown. `name` is a stable identifier ("error-…").
class ErrorValue {
 public:
  ErrorValue(QString name, QString message)
      : name_(std::move(name)), message_(std::move(message)) {}
  virtual ~ErrorValue() = default;
  ErrorValue(const ErrorValue&) = default;
  ErrorValue& operator=(const ErrorValue&) = default;

  const QString& name() const { return name_; }
  const QString& message() const { return message_; }

  virtual QString className() const { return QStringLiteral("ErrorValue"); }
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
