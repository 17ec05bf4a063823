#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include <qcoro/qcorotask.h>

#include "common/channel_call.h"
#include "common/method_channel.h"

namespace zelvo {

// A UI locale named by the host's language code: a language, and a script or a country where
// the code has one.
struct LocaleCode {
  QString language;
  QString script;   // "Hans" / "Hant", or empty
  QString country;  // "BR" / "HK", or empty

  QLocale toQLocale() const;
  friend bool operator==(const LocaleCode&, const LocaleCode&) = default;
};

// The program's side of the business channel: the user's profile, trusted devices, the host's
// boxes and menus, and the host's events.
//
// Every operation asks the host afresh. A null answer becomes the default named at the
// operation; an error answer, or an answer of another type, fails the task with
// ChannelCallError. The channel is created on the first use.
class BusinessPlugin {
 public:
  BusinessPlugin() = delete;

  // ---- program → host

  // This installation's user id; nullopt for null (the reader supplies "").
  static QCoro::Task<std::optional<QString>> userid();
  // Null gives "zelvo".
  static QCoro::Task<QString> username();
  // Null gives 1.
  static QCoro::Task<int> avatar();
  // One of the locale codes, or nullopt for null.
  static QCoro::Task<std::optional<QString>> language();
  // The folder for received files; nullopt for null (readers use "").
  static QCoro::Task<std::optional<QString>> receivedPath();
  // Null gives false.
  static QCoro::Task<bool> queryTrustedDevice(QString peerId);
  static QCoro::Task<bool> addTrustedDevice(QString peerId, QString peerName, qint64 peerAvatar,
                                            qint64 decidedAtMs);
  // 1 first button, 2 second, 0 dismissed; +1000 while the tick box (shown when `checkText` is
  // not empty) is ticked. Null gives 0.
  static QCoro::Task<int> confirm(QString title, QString message, QString okText,
                                  QString cancelText, QString checkText = {}, QString extra = {});
  // Takes down the open "confirm" box whose sixth text is `prompt`; that box answers 0. A box
  // already answered, or none, changes nothing.
  static QCoro::Task<void> closeConfirm(QString prompt);
  // 1 when the button was chosen; null gives 0.
  static QCoro::Task<int> alert(QString message, QString buttonText);
  // The entered text; nullopt for null.
  static QCoro::Task<std::optional<QString>> input(QString prompt, QString hint,
                                                   QString buttonText);
  static QCoro::Task<void> showSettings();
  static QCoro::Task<void> showMainMenu(bool transferPageShown);
  // Pops a menu of string-resource ids at (x, y); the 1-based chosen item, 0 for none or null.
  static QCoro::Task<int> showCustomMenu(int x, int y, QStringList itemIds);
  static QCoro::Task<void> setFlutterViewMargin(int left, int top, int right, int bottom);
  // True only when the host verified the feed; null gives false.
  static QCoro::Task<bool> verifyUpgradeConfig(QString feed);

  // The locale of the host's language code; nullopt when the host answers null or a code that
  // is not in the table (the UI then keeps its locale).
  static QCoro::Task<std::optional<LocaleCode>> currentLocale();
  // The table: exact, case-sensitive match of one of the 39 codes.
  static std::optional<LocaleCode> localeForCode(const QString& code);

  // ---- host → program
  // Each registration replaces the earlier handler of the same method. The host ignores the
  // result. A call whose arguments do not fit (count or type) fails without reaching the
  // handler.

  using EventHandler = std::function<void()>;
  static void onMainMenuClickedConnectPC(EventHandler handler);
  static void onMainMenuClicked(EventHandler handler);
  static void onCloseMainWindow(EventHandler handler);
  static void onUpgradeCheck(EventHandler handler);
  static void onFeedbackCommited(std::function<void(QString feedback, QString email)> handler);
  static void onSettingsChanged(EventHandler handler);
  // The command-line arguments of a second start of the program.
  static void alreadyRunning(std::function<void(QStringList arguments)> handler);

  // ---- wiring

  static MethodChannelMapper& channel();
  // Drops the channel (and with it every registered handler); the next use creates it on
  // `messenger`, or on the shared messenger when null.
  static void resetForTesting(MethodChannelMessenger* messenger = nullptr);
};

}  // namespace zelvo
