#pragma once

#include <QString>
#include <stdexcept>

namespace zelvo {

// A failed database job, thrown to the coroutine that awaits it. The message is the text the SQL
// driver gave (or a short reason of ours when the job never reached the database).
class DatabaseError : public std::runtime_error {
 public:
  explicit DatabaseError(const QString& message)
      : std::runtime_error(message.toStdString()), message_(message) {}

  const QString& message() const { return message_; }

 private:
  QString message_;
};

}  // namespace zelvo
