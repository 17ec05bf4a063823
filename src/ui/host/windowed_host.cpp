/*
 * Puts the main window behind the host's dialogs, window and system parts. install() swaps this
 * object in and keeps the earlier parts, which still answer most of the system questions; the
 * destructor puts them back. Most boxes are coroutines that create a child of the window, wait for
 * it and turn its outcome into an answer. The window, and with it the box or this object, may go
 * away during the wait, so guarded pointers are checked before either is touched again. Menu picks
 * and window events travel the other way, as signals of the host.
 */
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
#include "common/log_failure.h"
#include "host/host.h"
#include "host/profile.h"
#include "host/settings_store.h"
#include "ui/host/await_dialog.h"
#include "ui/host/feedback_dialog.h"
#include "ui/host/main_window.h"
#include "ui/host/settings_dialog.h"
#include "ui/views/plain_text.h"

namespace zelvo {

namespace {

// Boxes belong to the window (which may take them down first); a finished box goes with the
// next turn of the event loop.
class DeleteLater {
 public:
  // Held as a local of a coroutine, so the cleanup runs on whichever co_return is taken.
  explicit DeleteLater(QObject* object) : object_(object) {}
  ~DeleteLater() {
    // The guarded pointer is null if the window has already deleted the object, which would
    // otherwise be touched after its end.
    if (object_) object_->deleteLater();
  }
  DeleteLater(const DeleteLater&) = delete;
  DeleteLater& operator=(const DeleteLater&) = delete;

 private:
  QPointer<QObject> object_;
};

// QScreen gives its size in device-independent units: 1280 x 720 at a ratio of 1.5 becomes 1920 x
// 1080. Without a screen the answer is 0 x 0.
QSize screenPixels() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return {0, 0};
  return (QSizeF(screen->size()) * screen->devicePixelRatio()).toSize();
}

// "*.*" means every file on the host the program was written for; here names need no dot.
QString filterPattern(QString pattern) {
  // Works on the by-value parameter, so the caller's filter is unchanged. "*.png *.*" becomes
  // "*.png *".
  return pattern.replace(QLatin1String("*.*"), QLatin1String("*"));
}

}  // namespace

// Only forwards the window's signals to the host; the host's parts stay as they are until
// install().
WindowedHost::WindowedHost(LinuxHost& host, MainWindow& window, QObject* parent)
    : QObject(parent), host_(host), window_(window) {
  Host* events = &host_.host();
  connect(&window_, &MainWindow::closeRequested, events, &Host::closeRequested);
  connect(&window_, &MainWindow::menuClicked, events, &Host::mainMenuClicked);
}

WindowedHost::~WindowedHost() {
  // Without install() nothing was saved in headless_, and putting it back would overwrite the
  // host's real parts.
  if (installed_) host_.host().replace(headless_);
}

void WindowedHost::install() {
  // A second run would save this object as the earlier part, and questions such as appVersion()
  // would then forward to themselves without end.
  if (installed_) return;
  installed_ = true;
  // Has to be read before replace(), which puts this object in the place of those parts.
  headless_ = host_.host().parts();
  host_.host().replace({.dialogs = this, .window = this, .system = this});
}

// ---- the window

void WindowedHost::setContentSize(QSize size) { window_.setContentSize(size); }

QCoro::Task<std::optional<QSize>> WindowedHost::windowSize() {
  co_return QSize(window_.width(), window_.height());
}

void WindowedHost::setTopMargin(int margin) { window_.setViewMargin(margin); }

void WindowedHost::show() {
  // show() alone does not bring forward a window that is already visible behind others; raise()
  // and activateWindow() ask for that.
  window_.show();
  window_.raise();
  window_.activateWindow();
}

void WindowedHost::command(WindowCommand command) {
  switch (command) {
    case WindowCommand::Minimize:
      window_.showMinimized();
      return;
    case WindowCommand::Close:
      // A plain close() would come back as closeRequested or hide the window, and the program's
      // own decision to close would never take effect.
      window_.closeForGood();
      return;
  }
}

// ---- the facts: the headless host's, with the real screen

QCoro::Task<QString> WindowedHost::appVersion() { return headless_.system->appVersion(); }
// Like its neighbours, this hands on the earlier part's task without awaiting it. It needs
// headless_, so install() must have run.
QCoro::Task<QString> WindowedHost::osVersion() { return headless_.system->osVersion(); }
QCoro::Task<QString> WindowedHost::deviceCategory() { return headless_.system->deviceCategory(); }
QCoro::Task<QString> WindowedHost::releaseChannel() { return headless_.system->releaseChannel(); }
QCoro::Task<QString> WindowedHost::promotionChannel() {
  return headless_.system->promotionChannel();
}
QCoro::Task<QString> WindowedHost::nation() { return headless_.system->nation(); }
QCoro::Task<bool> WindowedHost::wifiDirect() { return headless_.system->wifiDirect(); }

// The primary screen in device pixels (what a phone shows as the PC's screen).
QCoro::Task<QSize> WindowedHost::screenSize() { co_return screenPixels(); }

// ---- boxes and menus

QCoro::Task<ConfirmAnswer> WindowedHost::confirm(ConfirmRequest request) {
  auto* box = new QMessageBox(&window_);
  const DeleteLater cleanup(box);
  box->setObjectName(QStringLiteral("confirmBox"));
  box->setIcon(QMessageBox::NoIcon);
  box->setWindowTitle(request.title);
  // The question may name a peer, which chose its own name.
  box->setTextFormat(Qt::PlainText);
  box->setText(request.message);
  // Neither button is the escape button: closing the box any other way answers 0.
  QAbstractButton* first = box->addButton(request.firstButton, QMessageBox::ActionRole);
  QAbstractButton* second = box->addButton(request.secondButton, QMessageBox::ActionRole);
  // The cast holds because this form of addButton() creates a QPushButton. The base type is kept
  // for the comparison with clickedButton() below.
  box->setDefaultButton(static_cast<QPushButton*>(first));
  const QString tick = request.tickBoxText;
  if (!tick.isEmpty()) box->setCheckBox(new QCheckBox(tick, box));
  // Named by the program so that it can take the box down when its question goes away.
  const QString prompt = request.name;
  // A prompt without a name is not registered, so closeConfirm() cannot reach it.
  if (!prompt.isEmpty()) openPrompts_.insert(prompt, box);
  // The host and the box can each vanish during the wait, independently of one another, so each
  // has its own guard.
  QPointer<WindowedHost> self(this);
  QPointer<QMessageBox> guard(box);
  if (!prompt.isEmpty()) Q_EMIT promptOpened(prompt, box);
  co_await awaitDialog(box);
  // Done before the box is checked, so that a box taken down with the window leaves no entry
  // behind either.
  if (self && !prompt.isEmpty()) openPrompts_.remove(prompt);
  if (!guard) co_return ConfirmAnswer{};
  ConfirmAnswer answer;
  if (box->clickedButton() == first) answer.choice = ConfirmChoice::First;
  if (box->clickedButton() == second) answer.choice = ConfirmChoice::Second;
  // The tick counts only together with a pressed button. Without a tick box, checkBox() is null
  // and the answer is not remembered.
  answer.remember =
      answer.choice != ConfirmChoice::Dismissed && box->checkBox() && box->checkBox()->isChecked();
  co_return answer;
}

// Ends the box without a button press, so the waiting confirm() resumes with neither choice. An
// unknown or already finished name finds null and does nothing.
void WindowedHost::closeConfirm(QString name) {
  if (QMessageBox* box = openPrompts_.value(name)) box->done(0);
}

// QMessageBox makes a lone button its escape button as well, so pressing Escape counts as pressing
// it. The answer is false if the box went away with the window.
QCoro::Task<bool> WindowedHost::alert(QString message, QString buttonText) {
  auto* box = new QMessageBox(&window_);
  const DeleteLater cleanup(box);
  box->setObjectName(QStringLiteral("alertBox"));
  box->setWindowTitle(qtTrId("commonAppName"));
  box->setTextFormat(Qt::PlainText);
  box->setText(message);
  QAbstractButton* button = box->addButton(buttonText, QMessageBox::ActionRole);
  QPointer<QMessageBox> guard(box);
  co_await awaitDialog(box);
  co_return guard && box->clickedButton() == button;
}

QCoro::Task<std::optional<QString>> WindowedHost::input(QString prompt, QString hint,
                                                        QString buttonText) {
  auto* dialog = new QInputDialog(&window_);
  const DeleteLater cleanup(dialog);
  dialog->setObjectName(QStringLiteral("inputBox"));
  dialog->setWindowTitle(qtTrId("commonAppName"));
  dialog->setLabelText(prompt);
  dialog->setOkButtonText(buttonText);
  dialog->setCancelButtonText(qtTrId("dialogCancel"));
  dialog->setInputMode(QInputDialog::TextInput);
  // The dialog creates its inner widgets on demand, so the labels are looked up only after the
  // text and the mode are set.
  for (QLabel* label : dialog->findChildren<QLabel*>()) plain_text::literal(label);
  // The line edit exists once the mode is set.
  if (auto* edit = dialog->findChild<QLineEdit*>()) {
    edit->setPlaceholderText(hint.isEmpty() ? qtTrId("hostInputHint") : hint);
  }
  QPointer<QInputDialog> guard(dialog);
  const int code = co_await awaitDialog(dialog);
  // Nothing is returned for a cancelled or vanished dialog; an accepted empty line comes back as
  // an empty string, so callers can tell the two apart.
  if (!guard || code != QDialog::Accepted) co_return std::nullopt;
  co_return dialog->textValue();
}

// The ids are translation keys, and the answer is the place of the picked one counted from 1, or 0
// for none.
QCoro::Task<int> WindowedHost::showMenu(QPointF position, QStringList ids) {
  auto* menu = new QMenu(&window_);
  const DeleteLater cleanup(menu);
  menu->setObjectName(QStringLiteral("customMenu"));
  // The lambdas hold copies that share one result, and the first complete() decides it. If the
  // second entry is picked, hiding the menu queues a 0, the action then completes with 2, and the
  // late 0 changes nothing.
  OneShot<int> chosen;
  for (int i = 0; i < ids.size(); ++i) {
    QAction* action = menu->addAction(qtTrId(ids[i].toUtf8().constData()));
    connect(action, &QAction::triggered, menu, [chosen, i]() mutable { chosen.complete(i + 1); });
  }
  // An action's triggered comes after the menu hides: "none" waits for the event loop.
  connect(menu, &QMenu::aboutToHide, menu, [chosen]() mutable {
    QTimer::singleShot(0, [chosen]() mutable { chosen.complete(0); });
  });
  // Covers a menu deleted while open, for instance with the window: without an answer the
  // coroutine would wait forever. No receiver is given because the menu itself is on its way out.
  connect(menu, &QObject::destroyed, [chosen]() mutable { chosen.complete(0); });
  // The position is in the program's view, which starts below the title area.
  const QPoint at(int(position.x()), int(position.y()) - window_.viewMargin());
  // With a margin of 40, the position (30, 100) has become (30, 60) in the view. Without a view
  // the window itself is the origin.
  QWidget* origin = window_.view() ? window_.view() : &window_;
  // popup() returns at once, so the wait is the co_await below and not a nested event loop.
  menu->popup(origin->mapToGlobal(at));
  const int answer = co_await chosen;
  co_return answer;
}

QCoro::Task<std::optional<QStringList>> WindowedHost::openFiles(QList<FileFilter> filters,
                                                                QString firstFolder,
                                                                bool multiple) {
  QStringList nameFilters;
  for (const FileFilter& filter : filters) {
    const QString description = filter.description == QLatin1String("All Files")
                                    ? qtTrId("hostAllFiles")
                                    : filter.description;
    // QFileDialog takes the patterns from the brackets, as in "Images (*.png)". Both values go
    // into one arg() call, so a "%2" inside a description is not replaced.
    nameFilters << QStringLiteral("%1 (%2)").arg(description, filterPattern(filter.pattern));
  }
  auto* dialog = new QFileDialog(&window_, qtTrId("hostFileDialogTitle"), firstFolder);
  const DeleteLater cleanup(dialog);
  dialog->setObjectName(QStringLiteral("openFileDialog"));
  dialog->setFileMode(multiple ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
  dialog->setAcceptMode(QFileDialog::AcceptOpen);
  // With no filters given, the dialog keeps its own default.
  if (!nameFilters.isEmpty()) dialog->setNameFilters(nameFilters);
  QPointer<QFileDialog> guard(dialog);
  const int code = co_await awaitDialog(dialog);
  if (!guard || code != QDialog::Accepted) co_return std::nullopt;
  co_return dialog->selectedFiles();
}

void WindowedHost::showMainMenu(bool transferPageShown) {
  auto* menu = new QMenu(&window_);
  menu->setObjectName(QStringLiteral("mainMenu"));
  // No coroutine waits for this menu, so it deletes itself on closing; its actions report directly
  // to this object.
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->addAction(qtTrId("hostMenuSettings"), this, [this] { showSettings(); });
  QAction* connectPc = menu->addAction(qtTrId("hostMenuConnectPC"), this,
                                       [this] { Q_EMIT host_.host().connectPcRequested(); });
  // A connection already shows: connecting to another PC would have to end it first.
  connectPc->setEnabled(!transferPageShown);
  menu->addAction(qtTrId("hostMenuCheckUpdates"), this,
                  [this] { Q_EMIT host_.host().upgradeCheckRequested(); });
  menu->addAction(qtTrId("hostMenuFeedback"), this, [this] { feedback(); });
  menu->addAction(qtTrId("hostMenuAbout"), this, [this] { showAbout(); });
  menu->addSeparator();
  // Quit takes the same signal as the window's close button but does not pass through
  // closeEvent(), so it never just hides the window.
  menu->addAction(qtTrId("hostMenuQuit"), this, [this] { Q_EMIT host_.host().closeRequested(); });
  QToolButton* button = window_.menuButton();
  const QPoint below = button->isVisible()
                           ? button->mapToGlobal(QPoint(button->width(), button->height()))
                           : window_.mapToGlobal(QPoint(window_.width(), 0));
  // Lines the menu's right edge up with the button's: with the button ending at x = 390 and a menu
  // 200 wide, the menu starts at 190. While the title band is hidden, the window's top right
  // corner is used.
  menu->popup(below - QPoint(menu->sizeHint().width(), 0));
}

void WindowedHost::showSettings() {
  // A second request brings the open dialog forward, so two forms never hold competing edits.
  if (settings_) {
    settings_->raise();
    settings_->activateWindow();
    return;
  }
  // While no tray check has been set, a tray is taken to be there.
  auto* dialog = new SettingsDialog(host_.profile(), host_.trustedDevices(), host_.settings(),
                                    &window_, !trayAvailable_ || trayAvailable_());
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  settings_ = dialog;
  // apply() must come first, as it sets what desktopChanged() returns. The dialog is still valid
  // here because deletion on close goes through the event loop.
  connect(dialog, &QDialog::accepted, this, [this, dialog] {
    if (dialog->apply()) Q_EMIT host_.host().settingsChanged();
    if (dialog->desktopChanged()) Q_EMIT desktopSettingsChanged();
  });
  dialog->open();
}

void WindowedHost::showAbout() {
  auto* dialog = new AboutDialog(&window_);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->open();
}

// The menu starts this and drops the task; a QCoro task runs on without its holder, so this object
// may be gone when the form closes.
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
  // If either is gone, the draft stays as it was before the form opened, or went away with this
  // object.
  if (!self || !guard) co_return;
  // In keep mode even an accepted form falls through to the draft, because nothing was sent.
  if (mode == FeedbackDialog::Mode::send && code == QDialog::Accepted) {
    feedbackDraft_.clear();
    Q_EMIT host_.host().feedbackCommitted(dialog->feedback(), dialog->email());
    co_return;
  }
  // Kept for the next opening of the form, in memory only.
  feedbackDraft_ = dialog->textEdit()->toPlainText();
}

// The address is passed as a parameter, by value, and lives in the coroutine's frame. A capture
// would die with the temporary lambda at the end of the statement, while the opening may still be
// running.
void WindowedHost::openWebAddress(const QString& address) {
  // The desktop's "open", as the program's own links use it.
  [](QString address) -> QCoro::Task<void> {
    auto opening = valueOr(host().desktop().open(address), false, lcHost(), "open");
    const bool opened = co_await std::move(opening);
    if (!opened) qCInfo(lcHost) << "the maker's web address could not be opened";
  }(address);
}

}  // namespace zelvo
