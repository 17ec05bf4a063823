#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

#include <qcoro/qcorotask.h>

namespace zelvo {

// The home page's controller: sets the program up when the page first shows, keeps the user's
// name and avatar, and answers the window's close and menu events while it is the page on top.
//
// - The set-up itself (history, statistics, services) is the composition root's, handed in as
//   `setUp`, so the page runs the same in tests with a set-up of their own.
// - Update ids: "userInfoId" (name, avatar), "statusId" (the state line).
// - Single event thread.
class HomeController : public QObject {
  Q_OBJECT

 public:
  enum class Status { Initializing, Ready, Failed };

  using SetUp = std::function<QCoro::Task<bool>()>;
  explicit HomeController(SetUp setUp = {}, QObject* parent = nullptr);
  ~HomeController() override;

  Status status() const { return status_; }
  // The catalogue key of the state line.
  const char* statusKey() const;
  const QString& userName() const { return userName_; }
  int avatar() const { return avatar_; }

  void onInitState();
  void onDispose();

  // The user row: the host's settings window.
  void onTapUserName();

 Q_SIGNALS:
  void updateRequested(const QStringList& ids);

 private:
  QCoro::Task<void> start();
  QCoro::Task<void> readUser();

  SetUp setUp_;
  Status status_ = Status::Initializing;
  QString userName_;
  int avatar_ = 0;
  bool started_ = false;
};

}  // namespace zelvo
