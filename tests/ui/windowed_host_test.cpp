/*
 * Exercises the desktop host from both ends: a test calls BusinessPlugin or Shell as the program
 * would, then finds the resulting Qt widget and clicks, types into or closes it. Calls that need a
 * user's answer return a task, so a test keeps the task, operates the widget, and only then awaits
 * the result. Traffic the other way, from host to program, is caught by handlers that append
 * strings to a shared event list, which tests poll and clear between steps. Every test gets a
 * fresh profile directory, host and window, while the plugin handlers are static and are reset
 * after each one.
 */
#include <gtest/gtest.h>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include "analytics/statistics_settings.h"
#include "host/host.h"
#include "host/host_channel.h"
#include "host/profile.h"
#include "host/settings_store.h"
#include "host/shell_host.h"
#include "host/trusted_devices.h"
#include "identity/app_settings.h"
#include "plugins/business_plugin.h"
#include "plugins/shell.h"
#include "support/await.h"
#include "support/statistics_collector.h"
#include "ui/host/feedback_dialog.h"
#include "ui/host/main_window.h"
#include "ui/host/settings_dialog.h"
#include "ui/host/windowed_host.h"

namespace zelvo {
namespace {

using test::runAwait;
using test::waitUntil;

// The windowed host on a throw-away profile, driven through the program's side of the channels
// and through its real widgets.
class WindowedHostTest : public ::testing::Test {
 protected:
  // The order matters: WindowedHost is built on references to the host and the window, so the host
  // must exist and be installed first. The window is shown here because a child widget's
  // isVisible() is true only while its ancestors are visible, and the title band checks depend on
  // that.
  void SetUp() override {
    host = std::make_unique<LinuxHost>(HostPaths::forProfile(dir.path()));
    host->install();
    windowed = std::make_unique<WindowedHost>(*host, window);
    windowed->install();
    window.setView(new QWidget);
    window.show();
    // Each name is matched against the chain of ifs below, which picks the registration function;
    // a name added to this list without its own if would register nothing. The recorded string is
    // the name itself, so tests can look it up with events.contains.
    for (const char* event : {"onCloseMainWindow", "onMainMenuClicked", "onUpgradeCheck",
                              "onMainMenuClickedConnectPC", "onSettingsChanged"}) {
      const QString name = QString::fromLatin1(event);
      const auto count = [this, name] { events << name; };
      if (name == "onCloseMainWindow") BusinessPlugin::onCloseMainWindow(count);
      if (name == "onMainMenuClicked") BusinessPlugin::onMainMenuClicked(count);
      if (name == "onUpgradeCheck") BusinessPlugin::onUpgradeCheck(count);
      if (name == "onMainMenuClickedConnectPC") BusinessPlugin::onMainMenuClickedConnectPC(count);
      if (name == "onSettingsChanged") BusinessPlugin::onSettingsChanged(count);
    }
    // Text and e-mail are folded into one entry, so text "a" with e-mail "b" is stored as
    // "feedback:a|b". The feedback test searches for that prefix and then for the whole string.
    BusinessPlugin::onFeedbackCommited(
        [this](QString text, QString email) { events << "feedback:" + text + "|" + email; });
  }
  // Teardown runs in reverse of SetUp: the windowed host goes before the host it refers to. The
  // static resets matter because the handlers registered in SetUp capture this fixture, which is
  // destroyed after the test.
  void TearDown() override {
    windowed.reset();
    host.reset();
    BusinessPlugin::resetForTesting();
    Shell::resetForTesting();
  }

  // Polls the application's top-level widgets until a visible one has both the type W and the
  // object name. Returns null if none appears before the wait gives up, so callers assert on the
  // result before using it. The visibility check skips a hidden box left from an earlier step that
  // has not been deleted yet. If several match in one pass, the last one wins.
  template <class W>
  W* waitForTop(const char* objectName) {
    W* found = nullptr;
    waitUntil([&] {
      for (QWidget* top : QApplication::topLevelWidgets()) {
        auto* w = qobject_cast<W*>(top);
        if (w && w->isVisible() && w->objectName() == QLatin1String(objectName)) found = w;
      }
      return found != nullptr;
    });
    return found;
  }

  // Declared first and therefore destroyed last, so the profile directory outlives the host that
  // uses it.
  QTemporaryDir dir;
  std::unique_ptr<LinuxHost> host;
  // A widget held by value, so a QApplication must already exist when the fixture is constructed.
  MainWindow window;
  std::unique_ptr<WindowedHost> windowed;
  // Entries pile up in arrival order for the whole test. Clear the list before a step that waits
  // for an event an earlier step may already have recorded, or the wait ends at once.
  QStringList events;
};

TEST_F(WindowedHostTest, ConfirmAnswersByButtonAndTickBox) {
  struct Case {
    const char* name;
    QString tick;
    int button;  // 1, 2, or 0 to dismiss
    bool ticked;
    // The button number, plus 1000 if the box was ticked: button 2 with a tick gives 1002, and
    // without a tick gives 2. Dismissal gives 0.
    int answer;
  };
  const std::vector<Case> cases = {
      {"first", "", 1, false, 1},
      {"second", "", 2, false, 2},
      {"dismissed", "", 0, false, 0},
      {"first, ticked", "Trust it", 1, true, 1001},
      {"second, ticked", "Trust it", 2, true, 1002},
      {"first, not ticked", "Trust it", 1, false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The task is only held here; awaiting it before a button is pressed would wait for an answer
    // nobody has given yet.
    auto answer = BusinessPlugin::confirm("Zelvo", "Would you accept Pixel's connection request?",
                                          "Accept", "Decline", c.tick);
    QMessageBox* box = waitForTop<QMessageBox>("confirmBox");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), "Would you accept Pixel's connection request?");
    // The tick box must exist exactly when the case supplies a text for it.
    ASSERT_EQ(box->checkBox() != nullptr, !c.tick.isEmpty());
    if (box->checkBox()) {
      EXPECT_EQ(box->checkBox()->text(), c.tick);
      box->checkBox()->setChecked(c.ticked);
    }
    const QList<QAbstractButton*> buttons = box->buttons();
    ASSERT_EQ(buttons.size(), 2);
    if (c.button == 0) {
      QTest::keyClick(box, Qt::Key_Escape);
      // Escape may already have closed the box; reject covers the case where it is still showing,
      // so the dismissal happens either way.
      if (box->isVisible()) box->reject();
    } else {
      const QString label = c.button == 1 ? "Accept" : "Decline";
      for (QAbstractButton* b : buttons)
        if (b->text() == label) QTest::mouseClick(b, Qt::LeftButton);
    }
    EXPECT_EQ(runAwait(std::move(answer)), c.answer);
  }
}

// The program takes down a box it named when its question went away; the box answers 0.
TEST_F(WindowedHostTest, ANamedConfirmBoxIsTakenDownByItsName) {
  auto first = BusinessPlugin::confirm("Zelvo", "Would you accept Ana's connection request?",
                                       "Accept", "Decline", "Trust it", "trust-1");
  // QPointer turns null when the widget is deleted, so the later check can look at the box whether
  // it was hidden or destroyed.
  QPointer<QMessageBox> box = waitForTop<QMessageBox>("confirmBox");
  ASSERT_NE(box, nullptr);
  // Ticked on purpose: being taken down must still answer plain 0, with no 1000 added for the
  // tick.
  box->checkBox()->setChecked(true);
  runAwait(BusinessPlugin::closeConfirm("trust-other"));  // not this box
  EXPECT_TRUE(box->isVisible());
  runAwait(BusinessPlugin::closeConfirm("trust-1"));
  EXPECT_EQ(runAwait(std::move(first)), 0);
  EXPECT_TRUE(waitUntil([&] { return !box || !box->isVisible(); }));
  // Gone: its name takes nothing else down.
  runAwait(BusinessPlugin::closeConfirm("trust-1"));
}

TEST_F(WindowedHostTest, TheScreenSizeIsThePrimaryScreensInPixels) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  ASSERT_NE(screen, nullptr);
  // QScreen::size() is in device-independent units, so it is scaled to physical pixels and
  // rounded. A 1280x720 screen at ratio 1.5 gives 1920x1080.
  const QSize pixels = (QSizeF(screen->size()) * screen->devicePixelRatio()).toSize();
  ASSERT_GT(pixels.width(), 0);
  EXPECT_EQ(runAwait(Shell::screenWidth()), pixels.width());
  EXPECT_EQ(runAwait(Shell::screenHeight()), pixels.height());
}

TEST_F(WindowedHostTest, InputAnswersTheTextOrNothing) {
  auto typed = BusinessPlugin::input("Enter hotspot password :", "Find it", "OK");
  QInputDialog* dialog = waitForTop<QInputDialog>("inputBox");
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->findChild<QLineEdit*>()->placeholderText(), "Find it");
  dialog->setTextValue("secret12");
  dialog->accept();
  EXPECT_EQ(runAwait(std::move(typed)), std::optional<QString>("secret12"));

  auto cancelled = BusinessPlugin::input("Enter hotspot password :", "Find it", "OK");
  dialog = waitForTop<QInputDialog>("inputBox");
  ASSERT_NE(dialog, nullptr);
  // Text is entered before cancelling so that an answer leaking the typed text would fail the
  // check below.
  dialog->setTextValue("typed but cancelled");
  dialog->reject();
  const std::optional<QString> none = runAwait(std::move(cancelled));
  // Both no value and an empty string count as cancelled.
  EXPECT_TRUE(!none || none->isEmpty());
}

TEST_F(WindowedHostTest, AlertAnswersOneForItsButton) {
  auto answer = BusinessPlugin::alert("Time out, Please retry", "Retry");
  QMessageBox* box = waitForTop<QMessageBox>("alertBox");
  ASSERT_NE(box, nullptr);
  QTest::mouseClick(box->buttons().first(), Qt::LeftButton);
  EXPECT_EQ(runAwait(std::move(answer)), 1);
}

TEST_F(WindowedHostTest, WindowSizeMarginAndSystemCommands) {
  Shell::setWindowSize(800, 547);
  // The resize is not assumed to be done when setWindowSize returns, so the size is polled before
  // it is read back through Shell.
  ASSERT_TRUE(waitUntil([&] { return window.size() == QSize(800, 547); }));
  const auto size = runAwait(Shell::windowSize());
  ASSERT_TRUE(size.has_value());
  EXPECT_EQ(int(size->width), 800);
  EXPECT_EQ(int(size->height), 547);

  runAwait(BusinessPlugin::setFlutterViewMargin(0, 0, 0, 0));
  EXPECT_FALSE(window.titleBand()->isVisible());
  // The second margin sets the height of the title band: 40 shows it 40 high, and 0 in the call
  // before hides it.
  runAwait(BusinessPlugin::setFlutterViewMargin(0, 40, 0, 0));
  EXPECT_TRUE(window.titleBand()->isVisible());
  EXPECT_EQ(window.titleBand()->height(), 40);

  // The window's own close button only asks the program.
  window.close();
  ASSERT_TRUE(waitUntil([&] { return events.contains("onCloseMainWindow"); }));
  // The close request has reached the program by now, yet the window must stay up until the
  // program sends SC_CLOSE.
  EXPECT_TRUE(window.isVisible());
  // The program agrees.
  WindowCommand::SC_CLOSE.send();
  ASSERT_TRUE(waitUntil([&] { return !window.isVisible(); }));
}

TEST_F(WindowedHostTest, MenuButtonAndMainMenuRaiseHostEvents) {
  QTest::mouseClick(window.menuButton(), Qt::LeftButton);
  ASSERT_TRUE(waitUntil([&] { return events.contains("onMainMenuClicked"); }));

  const std::vector<std::pair<const char*, const char*>> entries = {
      {"hostMenuCheckUpdates", "onUpgradeCheck"},
      {"hostMenuConnectPC", "onMainMenuClickedConnectPC"},
      {"hostMenuQuit", "onCloseMainWindow"},
  };
  for (const auto& [entry, event] : entries) {
    SCOPED_TRACE(entry);
    // Drops the events of earlier rounds so that the wait below can only be met by this entry.
    events.clear();
    runAwait(BusinessPlugin::showMainMenu(false));
    QMenu* menu = waitForTop<QMenu>("mainMenu");
    ASSERT_NE(menu, nullptr);
    QAction* chosen = nullptr;
    // Entries are found by translated text. qtTrId returns the id itself when no translation is
    // loaded, so the lookup does not depend on the language.
    for (QAction* a : menu->actions())
      if (a->text() == qtTrId(entry)) chosen = a;
    ASSERT_NE(chosen, nullptr);
    chosen->trigger();
    // Triggering an action from code does not close its popup, so the menu is closed by hand;
    // otherwise the next round could pick up this one.
    menu->close();
    ASSERT_TRUE(waitUntil([&] { return events.contains(event); }));
  }

  // While a connection shows, connecting to another PC is not offered.
  runAwait(BusinessPlugin::showMainMenu(true));
  QMenu* menu = waitForTop<QMenu>("mainMenu");
  ASSERT_NE(menu, nullptr);
  // Passes whether the entry is disabled or left out altogether.
  for (QAction* a : menu->actions())
    if (a->text() == qtTrId("hostMenuConnectPC")) {
      EXPECT_FALSE(a->isEnabled());
    }
  menu->close();
}

TEST_F(WindowedHostTest, CustomMenuAnswersTheChosenItem) {
  auto chosen = BusinessPlugin::showCustomMenu(
      30, 100, {"STRID_MENU_OPEN", "STRID_MENU_OPENLOCATION", "STRID_MENU_DELETE"});
  QMenu* menu = waitForTop<QMenu>("customMenu");
  ASSERT_NE(menu, nullptr);
  ASSERT_EQ(menu->actions().size(), 3);
  EXPECT_EQ(menu->actions()[2]->text(), qtTrId("STRID_MENU_DELETE"));
  // Answers count from 1, so the action at index 1 yields 2, which leaves 0 for a menu closed
  // without a choice. The close that follows the trigger must not turn the 2 into 0.
  menu->actions()[1]->trigger();
  menu->close();
  EXPECT_EQ(runAwait(std::move(chosen)), 2);

  auto none = BusinessPlugin::showCustomMenu(30, 100, {"STRID_MENU_OPEN"});
  menu = waitForTop<QMenu>("customMenu");
  ASSERT_NE(menu, nullptr);
  menu->close();
  EXPECT_EQ(runAwait(std::move(none)), 0);
}

TEST_F(WindowedHostTest, SettingsWindowChangesTheProfileAndTellsTheProgram) {
  // Two devices are added so that removing the selected one must leave exactly one.
  host->trustedDevices().add({"PHONE-1", "Pixel", 2, 0});
  host->trustedDevices().add({"PHONE-2", "iPhone", 4, 0});
  runAwait(BusinessPlugin::showSettings());
  ASSERT_TRUE(waitUntil([&] { return windowed->settingsDialog() != nullptr; }));
  SettingsDialog* settings = windowed->settingsDialog();
  settings->userNameEdit()->setText("Workstation");
  settings->avatarGroup()->button(6)->click();
  // Languages are selected by their item data, not by their shown name; index 0, used further
  // down, stands for following the system.
  settings->languageBox()->setCurrentIndex(settings->languageBox()->findData("de"));
  settings->trustedList()->setCurrentRow(0);
  QTest::mouseClick(settings->removeButton(), Qt::LeftButton);
  QTest::mouseClick(settings->okButton(), Qt::LeftButton);
  // The profile is read only after this event, so the checks below also require the new values to
  // be in place by the time the program is told.
  ASSERT_TRUE(waitUntil([&] { return events.contains("onSettingsChanged"); }));
  EXPECT_EQ(host->profile().userName(), "Workstation");
  EXPECT_EQ(host->profile().avatar(), 6);
  EXPECT_EQ(host->profile().language(), "de");
  EXPECT_EQ(host->trustedDevices().all().size(), 1);

  // Back to the system's language; an empty name is not offered.
  runAwait(BusinessPlugin::showSettings());
  ASSERT_TRUE(waitUntil([&] { return windowed->settingsDialog() != nullptr; }));
  settings = windowed->settingsDialog();
  // A name made only of spaces counts as empty and disables OK; restoring a real name is what
  // makes the click below possible.
  settings->userNameEdit()->setText("  ");
  EXPECT_FALSE(settings->okButton()->isEnabled());
  settings->userNameEdit()->setText("Workstation");
  settings->languageBox()->setCurrentIndex(0);
  // The first save left an onSettingsChanged entry, which would satisfy the next wait before the
  // second save happened.
  events.clear();
  QTest::mouseClick(settings->okButton(), Qt::LeftButton);
  ASSERT_TRUE(waitUntil([&] { return events.contains("onSettingsChanged"); }));
  EXPECT_TRUE(host->profile().languageIsSystem());
}

TEST_F(WindowedHostTest, TheStatisticsSwitchIsOffByDefaultAndWritesTheSettingTheProgramReads) {
  const QString key =
      ShellHost::registryKey(ShellHost::kProgramKeyPath, StatisticsSettings::kEnabledKey);
  // The order carries the test. With true first, the switch must start unchecked, which proves the
  // default is off; with false second, it must start checked, which proves the dialog reads back
  // what the first pass saved.
  for (const bool on : {true, false}) {
    SCOPED_TRACE(on);
    runAwait(BusinessPlugin::showSettings());
    ASSERT_TRUE(waitUntil([&] { return windowed->settingsDialog() != nullptr; }));
    SettingsDialog* settings = windowed->settingsDialog();
    EXPECT_EQ(settings->statisticsBox()->isChecked(), !on);
    settings->statisticsBox()->setChecked(on);
    events.clear();
    QTest::mouseClick(settings->okButton(), Qt::LeftButton);
    // The program reads the statistics again on the settings' change.
    ASSERT_TRUE(waitUntil([&] { return events.contains("onSettingsChanged"); }));
    // The same value is read twice, from the host's store and through the registry call the
    // program uses, so both sides must agree on the key.
    EXPECT_EQ(host->settings().value(key), QVariant(on));
    EXPECT_EQ(runAwait(Shell::regReadKey(StatisticsSettings::kEnabledKey)), QVariant(on));
  }
}

TEST_F(WindowedHostTest, FeedbackWithoutStatisticsSendsNothingKeepsTheTextAndOffersTheWebsite) {
  host->settings().setValue(
      ShellHost::registryKey(ShellHost::kProgramKeyPath, app_settings::kWebAddressKey),
      QStringLiteral("https://maker.example/help"));
  QList<QVariantList> opened;
  // Handles execute on the shell channel by recording the arguments and reporting success, so the
  // website click can be checked from its arguments. The list is a local captured by reference, so
  // the handler must not run once the test body has ended.
  host->shell().channel().on(
      QStringLiteral("execute"),
      ArgSpec({ArgType::Text, ArgType::Text, ArgType::TextOrNull, ArgType::TextOrNull}),
      [&opened](QVariantList args) -> QCoro::Task<MethodResult> {
        opened << args;
        co_return MethodResult::success(true);
      });
  const QString text = QStringLiteral("The radar froze");

  // Goes through the main menu as a user would and returns the visible form, or null if the menu
  // or the form does not appear.
  const auto openFeedback = [&]() -> FeedbackDialog* {
    runAwait(BusinessPlugin::showMainMenu(false));
    QMenu* menu = waitForTop<QMenu>("mainMenu");
    if (!menu) return nullptr;
    for (QAction* a : menu->actions())
      if (a->text() == qtTrId("hostMenuFeedback")) a->trigger();
    menu->close();
    return waitForTop<FeedbackDialog>("feedbackDialog");
  };
  FeedbackDialog* form = openFeedback();
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->mode(), FeedbackDialog::Mode::keep);
  // In keep mode there is no send button at all, rather than a disabled one.
  EXPECT_EQ(form->sendButton(), nullptr);
  ASSERT_NE(form->websiteButton(), nullptr);
  form->textEdit()->setPlainText(text);
  QTest::mouseClick(form->copyButton(), Qt::LeftButton);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), text);
  QTest::mouseClick(form->websiteButton(), Qt::LeftButton);
  ASSERT_TRUE(waitUntil([&] { return !opened.isEmpty(); }));
  // Only the verb and the address are compared; the two remaining arguments may be null and are
  // left open.
  EXPECT_EQ(opened.first().mid(0, 2), (QVariantList{"open", "https://maker.example/help"}));
  form->reject();
  // Nothing can be waited for when the point is that no event comes, so the event loop gets 50 ms
  // in which a late one could still arrive.
  test::spin(std::chrono::milliseconds(50));
  EXPECT_FALSE(events.join(' ').contains("feedback:"));

  // The text is still there the next time, and with statistics on (an address and a key) the
  // same form sends it.
  test::TestRsaKey key(1024);
  // Writes under the program's key path, the same place the program's own registry reads resolve
  // to.
  const auto set = [this](const QString& name, const QVariant& value) {
    host->settings().setValue(ShellHost::registryKey(ShellHost::kProgramKeyPath, name), value);
  };
  set(StatisticsSettings::kUrlKey, QStringLiteral("https://stats.example/c"));
  set(StatisticsSettings::kPublicKeyKey, key.publicKeyBase64());
  set(StatisticsSettings::kEnabledKey, true);
  // Opened again after the settings are written, because the mode is expected to follow them: keep
  // before, send now.
  form = openFeedback();
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->mode(), FeedbackDialog::Mode::send);
  // The earlier form was rejected rather than accepted, and its text must still come back.
  EXPECT_EQ(form->textEdit()->toPlainText(), text);
  form->emailEdit()->setText("ann@mail.example");
  QTest::mouseClick(form->sendButton(), Qt::LeftButton);
  ASSERT_TRUE(waitUntil([&] { return events.join(' ').contains("feedback:"); }));
  EXPECT_TRUE(events.contains("feedback:" + text + "|ann@mail.example"));
}

}  // namespace
}  // namespace zelvo
