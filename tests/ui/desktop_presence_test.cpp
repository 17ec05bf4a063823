// Zelvo in the background: closing the window with "keep running" on, and the desktop's
// notifications, against a notification service double on a bus of the test's own (no real tray
// or session bus).
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMenu>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <optional>

#include "host/desktop_settings.h"
#include "host/host.h"
#include "host/profile.h"
#include "hostile_names.h"
#include "l10n/app_localizations.h"
#include "pages/transfer/transfer_activity.h"
#include "support/await.h"
#include "support/session_bus.h"
#include "ui/host/desktop_presence.h"
#include "ui/host/main_window.h"
#include "ui/host/windowed_host.h"

namespace zelvo {
namespace {

using namespace std::chrono_literals;
using test::waitUntil;

// The answer as 0 (dismissed), 1 (first button) or 2 (second button).
QCoro::Task<void> ask(QString name, QString peer, std::optional<int>* answer) {
  // Made before the co_await: g++ 12 cannot hold an initializer list across a suspension.
  QStringList arguments;
  arguments << peer;
  const QString question = l10n::format("dialogPeerRequestMessage", arguments);
  // The last field, the prompt's name, is the handle by which closeConfirm can withdraw the
  // question later.
  ConfirmRequest request{l10n::text("commonAppName"), question,  l10n::text("dialogAccept"),
                         l10n::text("dialogDecline"), QString(), name};
  auto asking = host().dialogs().confirm(std::move(request));
  // Callers do not await this coroutine; they poll `answer`, which stays empty while it is
  // suspended here. The optional they pass must therefore live until the answer is in, while the
  // two strings are taken by value and kept in the coroutine's frame.
  const ConfirmAnswer chosen = co_await std::move(asking);
  *answer = chosen.choice == ConfirmChoice::First    ? 1
            : chosen.choice == ConfirmChoice::Second ? 2
                                                     : 0;
}

QString unescaped(QString body) {
  // "&amp;" has to be replaced last. The text "&lt;" typed by a user arrives as "&amp;lt;";
  // undoing the ampersand first would make "&lt;" of it and then "<", which the user never typed.
  return body.replace(QLatin1String("&lt;"), QLatin1String("<"))
      .replace(QLatin1String("&gt;"), QLatin1String(">"))
      .replace(QLatin1String("&amp;"), QLatin1String("&"));
}

class DesktopPresenceTest : public ::testing::Test {
 protected:
  // Builds the host on a temporary profile, then the windowed host on top of it, then the presence
  // that uses both. The tray is passed as a function, so a test can change `tray` after the
  // presence has been made.
  void SetUp() override {
    host = std::make_unique<LinuxHost>(HostPaths::forProfile(dir.path()));
    host->install();
    windowed = std::make_unique<WindowedHost>(*host, window);
    windowed->install();
    presence = std::make_unique<DesktopPresence>(
        *host, window, *windowed, activity,
        DesktopPresence::Options{[this] { return tray; }, bus.ok() ? bus.address() : QString()});
    window.setView(new QWidget);
    QObject::connect(&host->host(), &Host::closeRequested, [this] { ++closeAsked; });
  }
  void TearDown() override {
    // The reverse of the order in SetUp: each object was given references to ones that are reset
    // after it. The window and the activity are members and outlive all three.
    presence.reset();
    windowed.reset();
    host.reset();
  }

  void setSwitch(const QString& name, bool on) {
    // Written to the host's own settings, where the presence must pick the change up without being
    // made again.
    ASSERT_TRUE(DesktopSettings::write(host->settings(), name, on));
  }
  void showActive() {
    window.show();
    window.activateWindow();
    // The window system grants activation some time after it is asked for, so this waits until Qt
    // reports the window as active.
    ASSERT_TRUE(waitUntil([this] { return QApplication::activeWindow() == &window; }));
  }
  QMessageBox* openBox() const {
    // Top-level widgets include hidden ones, so an answered box that has not been deleted yet is
    // passed over. The result is null when no box is showing.
    for (QWidget* top : QApplication::topLevelWidgets())
      if (auto* box = qobject_cast<QMessageBox*>(top); box && box->isVisible()) return box;
    return nullptr;
  }

  QTemporaryDir dir;
  test::PrivateSessionBus bus;
  bool tray = true;
  std::unique_ptr<LinuxHost> host;
  MainWindow window;
  std::unique_ptr<WindowedHost> windowed;
  TransferActivity activity;
  std::unique_ptr<DesktopPresence> presence;
  int closeAsked = 0;
};

TEST_F(DesktopPresenceTest, ClosingHidesOnlyWhileKeepingRunningWhereThereIsATray) {
  struct Case {
    const char* what;
    bool keepRunning;
    bool trayThere;
    bool hides;
  };
  // The window hides just when both switches are true. In the other two rows it stays up and the
  // program is asked to close instead.
  const Case cases[] = {
      {"keep running with a tray", true, true, true},
      {"off: closing asks the program, as always", false, true, false},
      {"on, but the desktop has no tray", true, false, false},
  };
  // Watches across all the cases, so its count is a running total.
  QSignalSpy lastClosed(qApp, &QGuiApplication::lastWindowClosed);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    setSwitch(DesktopSettings::kKeepRunningKey, c.keepRunning);
    tray = c.trayThere;
    closeAsked = 0;
    // Needed in each round, because a case that hides leaves the window hidden for the next one.
    window.show();
    window.close();
    QCoreApplication::processEvents();
    if (c.hides) {
      EXPECT_FALSE(window.isVisible());
      EXPECT_EQ(closeAsked, 0);
      // Zelvo stays: no "last window closed" that would end the event loop.
      EXPECT_EQ(lastClosed.size(), 0);
      // The way back: the tray icon with its menu.
      ASSERT_NE(presence->trayIcon(), nullptr);
      QStringList items;
      for (const QAction* action : presence->trayMenu()->actions())
        if (!action->isSeparator()) items << action->text();
      EXPECT_EQ(items, (QStringList{qtTrId("desktopTrayOpen"), qtTrId("desktopTrayOpenReceived"),
                                    qtTrId("hostMenuQuit")}));
    } else {
      // Closing does not take the window down here: it sends a request, which may arrive later,
      // and leaves the decision to the program.
      EXPECT_TRUE(window.isVisible());
      EXPECT_TRUE(waitUntil([this] { return closeAsked == 1; }));
    }
  }
}

TEST_F(DesktopPresenceTest, TheTrustQuestionIsAnsweredFromItsNotice) {
  if (!bus.ok()) GTEST_SKIP() << bus.problem().toStdString();
  // On the bus before the first question is asked, so that the presence finds a service to send
  // its notice to.
  test::FakeNotificationServer server(bus.address());
  ASSERT_TRUE(server.ok());
  struct Case {
    const char* action;
    int answer;
  };
  int round = 0;
  for (const Case& c : {Case{"accept", 1}, Case{"decline", 2}}) {
    for (const QString& name : test::hostileNames()) {
      SCOPED_TRACE(std::string(c.action) + " " + name.toStdString());
      // The server keeps the notices of earlier rounds, so a new one is recognised by the count
      // going up by one.
      const std::size_t before = server.notices().size();
      std::optional<int> answer;
      // A fresh name for each round, so that no question can be confused with an earlier one.
      const QString prompt = QStringLiteral("trust-%1").arg(++round);
      ask(prompt, name, &answer);
      ASSERT_TRUE(waitUntil([&] { return server.notices().size() == before + 1; }));
      const auto notice = server.notices().back();
      // The body is plain text: the name's markup arrives as characters.
      EXPECT_FALSE(notice.body.contains(QLatin1Char('<')));
      EXPECT_EQ(unescaped(notice.body), l10n::format("dialogPeerRequestMessage", {name}));
      // Actions come as a flat list of key and label pairs. The first four entries are the two
      // answers in the order of the box's buttons; anything after them is left open.
      EXPECT_EQ(notice.actions.mid(0, 4),
                (QStringList{QStringLiteral("accept"), l10n::text("dialogAccept"),
                             QStringLiteral("decline"), l10n::text("dialogDecline")}));
      // The service returns the notice's id in its reply, and an action can be matched to its
      // question just when that id has arrived. The pause gives it time to.
      test::spin(50ms);
      server.invokeAction(notice.id, QString::fromLatin1(c.action));
      // The answer comes through the same coroutine as a click in the box would, so "accept" must
      // give 1 and "decline" 2.
      ASSERT_TRUE(waitUntil([&] { return answer.has_value(); }));
      EXPECT_EQ(*answer, c.answer);
      // The box is gone, and with it the notice.
      EXPECT_TRUE(waitUntil([&] { return server.closedIds().contains(notice.id); }));
    }
  }
}

TEST_F(DesktopPresenceTest, ANoticeGoesWhenItsQuestionIsAnsweredInTheWindowOrWithdrawn) {
  if (!bus.ok()) GTEST_SKIP() << bus.problem().toStdString();
  test::FakeNotificationServer server(bus.address());
  ASSERT_TRUE(server.ok());
  for (const bool inWindow : {true, false}) {
    SCOPED_TRACE(inWindow ? "answered in the window" : "the peer gave up");
    const std::size_t before = server.notices().size();
    std::optional<int> answer;
    const QString prompt = inWindow ? QStringLiteral("trust-window") : QStringLiteral("trust-gone");
    ask(prompt, QStringLiteral("Ann"), &answer);
    ASSERT_TRUE(waitUntil([&] { return server.notices().size() == before + 1; }));
    // Taken now, because it is this notice that must be seen closing after the question has ended.
    const uint id = server.notices().back().id;
    test::spin(50ms);
    if (inWindow) {
      QMessageBox* box = openBox();
      ASSERT_NE(box, nullptr);
      // The first button gives 1, the same result as the "accept" action of the notice.
      box->buttons().at(0)->click();
    } else {
      // Finds the question by its name and ends it without a choice, which `ask` reports as 0.
      host->host().dialogs().closeConfirm(prompt);
    }
    ASSERT_TRUE(waitUntil([&] { return answer.has_value(); }));
    EXPECT_EQ(*answer, inWindow ? 1 : 0);
    EXPECT_TRUE(waitUntil([&] { return server.closedIds().contains(id); }));
  }
}

TEST_F(DesktopPresenceTest, NoticesOnlyWhileTheWindowIsAwayAndTurnedOn) {
  if (!bus.ok()) GTEST_SKIP() << bus.problem().toStdString();
  test::FakeNotificationServer server(bus.address());
  ASSERT_TRUE(server.ok());
  struct Case {
    const char* what;
    bool windowActive;
    bool notifications;
    bool shown;
  };
  // The first row is the one that shows a notice. Each of the others breaks one condition: the
  // user is already looking at the window, or has turned notices off.
  const Case cases[] = {
      {"hidden, on", false, true, true},
      {"active window", true, true, false},
      {"hidden, turned off", false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    setSwitch(DesktopSettings::kNotificationsKey, c.notifications);
    if (c.windowActive) {
      showActive();
    } else {
      window.hide();
    }
    const std::size_t before = server.notices().size();
    // Files that arrived, one of them with a name that looks like markup.
    Q_EMIT activity.filesReceived(1, 2048, QStringLiteral("<i>report</i>.pdf"));
    // A fixed pause instead of a wait for the count, since two of the cases have to show that
    // nothing arrives.
    test::spin(300ms);
    ASSERT_EQ(server.notices().size(), before + (c.shown ? 1 : 0));
    if (!c.shown) continue;
    const auto notice = server.notices().back();
    EXPECT_EQ(notice.summary, l10n::text("desktopNotifyReceived"));
    // The file's name is escaped, so "<i>" shows as characters and does not turn the text italic.
    // Just the start is compared, because more text follows the line break.
    EXPECT_TRUE(notice.body.startsWith(QStringLiteral("&lt;i&gt;report&lt;/i&gt;.pdf\n")));
    EXPECT_TRUE(notice.actions.contains(DesktopPresence::kOpenReceivedAction));
  }
}

TEST_F(DesktopPresenceTest, NoNoticesWhereTheDesktopHasNoService) {
  if (!bus.ok()) GTEST_SKIP() << bus.problem().toStdString();
  // With the window hidden, a notice would be due. The bus is running, but no notification server
  // has been started on it.
  window.hide();
  std::optional<int> answer;
  ask(QStringLiteral("trust-alone"), QStringLiteral("Ann"), &answer);
  // The box still asks; nothing waits on the missing service.
  ASSERT_TRUE(waitUntil([this] { return openBox() != nullptr; }));
  // The second button gives 2, so the answer arrives in full without a service to carry the
  // notice.
  openBox()->buttons().at(1)->click();
  ASSERT_TRUE(waitUntil([&] { return answer.has_value(); }));
  EXPECT_EQ(*answer, 2);
}

}  // namespace
}  // namespace zelvo
