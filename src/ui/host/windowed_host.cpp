#include "ui/host/windowed_host.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include "base/logging.h"
#include "base/one_shot.h"
#include "host/business_host.h"
#include "host/host.h"
#include "host/profile.h"
#include "host/settings_store.h"
#include "host/shell_host.h"
#include "plugins/shell.h"
#include "ui/host/await_dialog.h"
#include "ui/host/feedback_dialog.h"
#include "ui/host/main_window.h"
#include "ui/host/settings_dialog.h"
#include "ui/views/plain_text.h"

namespace zelvo {

namespace {

using T = ArgType;
using Member = QCoro::Task<MethodResult> (WindowedHost::*)(QVariantList);

// With its state as parameters: the host may go while a box is open.
QCoro::Task<MethodResult> callWindowed(QPointer<WindowedHost> host, Member member,
                                       QVariantList arguments) {
  if (!host)
    co_return MethodResult::failure(
        {QString::fromLatin1(host_error::kUnavailable), QStringLiteral("The window is gone."), {}});
  co_return co_await ((*host).*member)(std::move(arguments));
}

HostChannel::Handler bound(WindowedHost* host, Member member) {
  return [host = QPointer<WindowedHost>(host), member](QVariantList arguments) {
    return callWindowed(host, member, std::move(arguments));
  };
}

// Boxes belong to the window (which may take them down first); a finished box goes with the
// next turn of the event loop.
class DeleteLater {
 public:
  explicit DeleteLater(QObject* object) : object_(object) {}
  ~DeleteLater() {
    if (object_) object_->deleteLater();
  }
  DeleteLater(const DeleteLater&) = delete;
  DeleteLater& operator=(const DeleteLater&) = delete;

 private:
  QPointer<QObject> object_;
};

HostChannel::Handler done(std::function<void(const QVariantList&)> action) {
  return [action = std::move(action)](QVariantList arguments) -> QCoro::Task<MethodResult> {
    action(arguments);
    co_return MethodResult::success();
  };
}

QSize screenPixels() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return {0, 0};
  return (QSizeF(screen->size()) * screen->devicePixelRatio()).toSize();
}

// "*.*" means every file on the host the program was written for; here names need no dot.
QString filterPattern(QString pattern) {
  return pattern.replace(QLatin1String("*.*"), QLatin1String("*"));
}

}  // namespace

WindowedHost::WindowedHost(LinuxHost& host, MainWindow& window, QObject* parent)
    : QObject(parent), host_(host), window_(window) {
  connect(&window_, &MainWindow::closeRequested, this,
          [this] { raise(QStringLiteral("onCloseMainWindow")); });
  connect(&window_, &MainWindow::menuClicked, this,
          [this] { raise(QStringLiteral("onMainMenuClicked")); });
}

WindowedHost::~WindowedHost() = default;

void WindowedHost::install() {
  HostChannel& business = host_.business().channel();
  business.on(QStringLiteral("confirm"),
              ArgSpec({T::Text, T::Text, T::Text, T::Text}, {T::Text, T::Text}),
              bound(this, &WindowedHost::confirm));
  business.on(QStringLiteral("closeConfirm"), {T::Text}, done([this](const QVariantList& args) {
                if (QMessageBox* box = openPrompts_.value(args[0].toString())) box->done(0);
              }));
  business.on(QStringLiteral("alert"), {T::Text, T::Text}, bound(this, &WindowedHost::alert));
  business.on(QStringLiteral("input"), {T::Text, T::Text, T::Text},
              bound(this, &WindowedHost::input));
  business.on(QStringLiteral("showSettings"), {},
              done([this](const QVariantList&) { showSettings(); }));
  business.on(QStringLiteral("showMainMenu"), {T::Bool},
              done([this](const QVariantList& args) { showMainMenu(args[0].toBool()); }));
  business.on(QStringLiteral("showCustomMenu"),
              {T::Number, T::Number, T::Integer, T::Integer, T::TextList},
              bound(this, &WindowedHost::showCustomMenu));
  business.on(
      QStringLiteral("setFlutterViewMargin"), {T::Integer, T::Integer, T::Integer, T::Integer},
      done([this](const QVariantList& args) { window_.setViewMargin(int(args[1].toLongLong())); }));

  HostChannel& shell = host_.shell().channel();
  shell.on(QStringLiteral("syscommand"), {T::Integer},
           done([this](const QVariantList& args) { syscommand(int(args[0].toLongLong())); }));
  shell.on(QStringLiteral("setWindowSize"), {T::Integer, T::Integer},
           done([this](const QVariantList& args) {
             window_.setContentSize(QSize(int(args[0].toLongLong()), int(args[1].toLongLong())));
           }));
  shell.onSync(QStringLiteral("windowSize"), {}, [this](const QVariantList&) {
    return MethodResult::success(QVariantMap{{QStringLiteral("width"), double(window_.width())},
                                             {QStringLiteral("height"), double(window_.height())}});
  });
  // The primary screen in device pixels (what a phone shows as the PC's screen); the headless
  // host answers 0.
  shell.onSync(QStringLiteral("screenWidth"), {},
               [](const QVariantList&) { return MethodResult::success(screenPixels().width()); });
  shell.onSync(QStringLiteral("screenHeight"), {},
               [](const QVariantList&) { return MethodResult::success(screenPixels().height()); });
  shell.on(QStringLiteral("showWindow"), {}, done([this](const QVariantList&) {
             window_.show();
             window_.raise();
             window_.activateWindow();
           }));
  shell.on(QStringLiteral("showOpenFileDialog2"), {T::TextList, T::Integer, T::TextOrNull, T::Bool},
           bound(this, &WindowedHost::showOpenFileDialog));
}

void WindowedHost::raise(const QString& method, QVariantList arguments) {
  [](BusinessHost* business, QString method, QVariantList arguments) -> QCoro::Task<void> {
    const MethodResult result = co_await business->raise(method, std::move(arguments));
    if (!result.ok()) qCWarning(lcHost) << method << "failed:" << result.error->toString();
  }(&host_.business(), method, std::move(arguments));
}

QCoro::Task<MethodResult> WindowedHost::confirm(QVariantList arguments) {
  auto* box = new QMessageBox(&window_);
  const DeleteLater cleanup(box);
  box->setObjectName(QStringLiteral("confirmBox"));
  box->setIcon(QMessageBox::NoIcon);
  box->setWindowTitle(arguments[0].toString());
  // The question may name a peer, which chose its own name.
  box->setTextFormat(Qt::PlainText);
  box->setText(arguments[1].toString());
  // Neither button is the escape button: closing the box any other way answers 0.
  QAbstractButton* first = box->addButton(arguments[2].toString(), QMessageBox::ActionRole);
  QAbstractButton* second = box->addButton(arguments[3].toString(), QMessageBox::ActionRole);
  box->setDefaultButton(static_cast<QPushButton*>(first));
  const QString tick = arguments.value(4).toString();
  if (!tick.isEmpty()) box->setCheckBox(new QCheckBox(tick, box));
  // Named by the program so that it can take the box down when its question goes away.
  const QString prompt = arguments.value(5).toString();
  if (!prompt.isEmpty()) openPrompts_.insert(prompt, box);
  QPointer<WindowedHost> self(this);
  QPointer<QMessageBox> guard(box);
  if (!prompt.isEmpty()) Q_EMIT promptOpened(prompt, box);
  co_await awaitDialog(box);
  if (self && !prompt.isEmpty()) openPrompts_.remove(prompt);
  if (!guard) co_return MethodResult::success(0);
  int answer = 0;
  if (box->clickedButton() == first) answer = 1;
  if (box->clickedButton() == second) answer = 2;
  if (answer != 0 && box->checkBox() && box->checkBox()->isChecked()) answer += 1000;
  co_return MethodResult::success(answer);
}

QCoro::Task<MethodResult> WindowedHost::alert(QVariantList arguments) {
  auto* box = new QMessageBox(&window_);
  const DeleteLater cleanup(box);
  box->setObjectName(QStringLiteral("alertBox"));
  box->setWindowTitle(qtTrId("commonAppName"));
  box->setTextFormat(Qt::PlainText);
  box->setText(arguments[0].toString());
  QAbstractButton* button = box->addButton(arguments[1].toString(), QMessageBox::ActionRole);
  QPointer<QMessageBox> guard(box);
  co_await awaitDialog(box);
  co_return MethodResult::success(guard && box->clickedButton() == button ? 1 : 0);
}

QCoro::Task<MethodResult> WindowedHost::input(QVariantList arguments) {
  auto* dialog = new QInputDialog(&window_);
  const DeleteLater cleanup(dialog);
  dialog->setObjectName(QStringLiteral("inputBox"));
  dialog->setWindowTitle(qtTrId("commonAppName"));
  dialog->setLabelText(arguments[0].toString());
  dialog->setOkButtonText(arguments[2].toString());
  dialog->setCancelButtonText(qtTrId("dialogCancel"));
  dialog->setInputMode(QInputDialog::TextInput);
  for (QLabel* label : dialog->findChildren<QLabel*>()) plain_text::literal(label);
  // The line edit exists once the mode is set.
  if (auto* edit = dialog->findChild<QLineEdit*>()) {
    const QString hint = arguments[1].toString();
    edit->setPlaceholderText(hint.isEmpty() ? qtTrId("hostInputHint") : hint);
  }
  QPointer<QInputDialog> guard(dialog);
  const int code = co_await awaitDialog(dialog);
  if (!guard || code != QDialog::Accepted) co_return MethodResult::success();
  co_return MethodResult::success(dialog->textValue());
}

QCoro::Task<MethodResult> WindowedHost::showCustomMenu(QVariantList arguments) {
  const QStringList ids = arguments[4].toStringList();
  auto* menu = new QMenu(&window_);
  const DeleteLater cleanup(menu);
  menu->setObjectName(QStringLiteral("customMenu"));
  OneShot<int> chosen;
  for (int i = 0; i < ids.size(); ++i) {
    QAction* action = menu->addAction(qtTrId(ids[i].toUtf8().constData()));
    connect(action, &QAction::triggered, menu, [chosen, i]() mutable { chosen.complete(i + 1); });
  }
  // An action's triggered comes after the menu hides: "none" waits for the event loop.
  connect(menu, &QMenu::aboutToHide, menu, [chosen]() mutable {
    QTimer::singleShot(0, [chosen]() mutable { chosen.complete(0); });
  });
  connect(menu, &QObject::destroyed, [chosen]() mutable { chosen.complete(0); });
  // The position is in the program's view, which starts below the title area.
  const QPoint at(int(arguments[0].toDouble()),
                  int(arguments[1].toDouble()) - window_.viewMargin());
  QWidget* origin = window_.view() ? window_.view() : &window_;
  menu->popup(origin->mapToGlobal(at));
  const int answer = co_await chosen;
  co_return MethodResult::success(answer);
}

QCoro::Task<MethodResult> WindowedHost::showOpenFileDialog(QVariantList arguments) {
  const QStringList filters = arguments[0].toStringList();
  QStringList nameFilters;
  for (int i = 0; i + 1 < filters.size(); i += 2) {
    const QString description =
        filters[i] == QLatin1String("All Files") ? qtTrId("hostAllFiles") : filters[i];
    nameFilters << QStringLiteral("%1 (%2)").arg(description, filterPattern(filters[i + 1]));
  }
  auto* dialog = new QFileDialog(&window_, qtTrId("hostFileDialogTitle"), arguments[2].toString());
  const DeleteLater cleanup(dialog);
  dialog->setObjectName(QStringLiteral("openFileDialog"));
  dialog->setFileMode(arguments[3].toBool() ? QFileDialog::ExistingFiles
                                            : QFileDialog::ExistingFile);
  dialog->setAcceptMode(QFileDialog::AcceptOpen);
  if (!nameFilters.isEmpty()) dialog->setNameFilters(nameFilters);
  QPointer<QFileDialog> guard(dialog);
  const int code = co_await awaitDialog(dialog);
  if (!guard || code != QDialog::Accepted) co_return MethodResult::success();
  co_return MethodResult::success(dialog->selectedFiles());
}

void WindowedHost::showMainMenu(bool transferPageShown) {
  auto* menu = new QMenu(&window_);
  menu->setObjectName(QStringLiteral("mainMenu"));
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->addAction(qtTrId("hostMenuSettings"), this, [this] { showSettings(); });
  QAction* connectPc = menu->addAction(qtTrId("hostMenuConnectPC"), this, [this] {
    raise(QStringLiteral("onMainMenuClickedConnectPC"));
  });
  // A connection already shows: connecting to another PC would have to end it first.
  connectPc->setEnabled(!transferPageShown);
  menu->addAction(qtTrId("hostMenuCheckUpdates"), this,
                  [this] { raise(QStringLiteral("onUpgradeCheck")); });
  menu->addAction(qtTrId("hostMenuFeedback"), this, [this] { feedback(); });
  menu->addAction(qtTrId("hostMenuAbout"), this, [this] { showAbout(); });
  menu->addSeparator();
  menu->addAction(qtTrId("hostMenuQuit"), this,
                  [this] { raise(QStringLiteral("onCloseMainWindow")); });
  QToolButton* button = window_.menuButton();
  const QPoint below = button->isVisible()
                           ? button->mapToGlobal(QPoint(button->width(), button->height()))
                           : window_.mapToGlobal(QPoint(window_.width(), 0));
  menu->popup(below - QPoint(menu->sizeHint().width(), 0));
}

void WindowedHost::showSettings() {
  if (settings_) {
    settings_->raise();
    settings_->activateWindow();
    return;
  }
  auto* dialog = new SettingsDialog(host_.profile(), host_.trustedDevices(), host_.settings(),
                                    &window_, !trayAvailable_ || trayAvailable_());
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  settings_ = dialog;
  connect(dialog, &QDialog::accepted, this, [this, dialog] {
    if (dialog->apply()) raise(QStringLiteral("onSettingsChanged"));
    if (dialog->desktopChanged()) Q_EMIT desktopSettingsChanged();
  });
  dialog->open();
}

void WindowedHost::showAbout() {
  auto* dialog = new AboutDialog(&window_);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->open();
}

QCoro::Task<void> WindowedHost::feedback() {
  QPointer<WindowedHost> self(this);
  const SettingsStore& store = host_.settings();
  // The text can only travel as a statistics event: without statistics it goes nowhere.
  const auto mode = storedStatisticsSettings(store).active() ? FeedbackDialog::Mode::send
                                                             : FeedbackDialog::Mode::keep;
  auto* dialog = new FeedbackDialog(mode, storedWebAddress(store), &window_);
  const DeleteLater cleanup(dialog);
  dialog->textEdit()->setPlainText(feedbackDraft_);
  connect(dialog, &FeedbackDialog::openWebsiteRequested, this, &WindowedHost::openWebAddress);
  QPointer<FeedbackDialog> guard(dialog);
  const int code = co_await awaitDialog(dialog);
  if (!self || !guard) co_return;
  if (mode == FeedbackDialog::Mode::send && code == QDialog::Accepted) {
    feedbackDraft_.clear();
    raise(QStringLiteral("onFeedbackCommited"), {dialog->feedback(), dialog->email()});
    co_return;
  }
  // Kept for the next opening of the form, in memory only.
  feedbackDraft_ = dialog->textEdit()->toPlainText();
}

void WindowedHost::openWebAddress(const QString& address) {
  // The shell's "open", as the program's own links use it.
  [](std::weak_ptr<ShellHost> weak, QString address) -> QCoro::Task<void> {
    const std::shared_ptr<ShellHost> shell = weak.lock();
    if (!shell) co_return;
    // Made before the co_await: g++ 12 cannot hold an initializer list across a suspension.
    QVariantList arguments;
    arguments << QStringLiteral("open") << address << QVariant() << QVariant();
    auto opening = shell->call(QStringLiteral("execute"), std::move(arguments));
    const MethodResult result = co_await std::move(opening);
    if (!result.ok() || !result.value.toBool())
      qCInfo(lcHost) << "the maker's web address could not be opened";
  }(host_.shell().weak_from_this(), address);
}

void WindowedHost::syscommand(int code) {
  if (code == WindowCommand::SC_MINIMIZE.code()) {
    window_.showMinimized();
  } else if (code == WindowCommand::SC_CLOSE.code()) {
    window_.closeForGood();
  } else {
    qCInfo(lcHost) << "system command" << code << "is not supported";
  }
}

}  // namespace zelvo
