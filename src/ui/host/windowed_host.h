#pragma once

#include <QHash>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <functional>

#include <qcoro/qcorotask.h>

#include "common/method_channel.h"
#include "ui/host/settings_dialog.h"

namespace zelvo {

class LinuxHost;
class MainWindow;

// The host with a screen: on top of the headless host's answers, the window methods of the two
// channels get real windows — the main window's size, title area and system commands, the
// question boxes, menus, the settings window and the file dialog — and the window's close
// button, menu button and menu entries reach the program as host events.
//
// - install() after the headless host's install(); the headless answers come back with
//   LinuxHost::install() again.
// - Boxes are window-modal without nested event loops: their calls stay outstanding until the
//   user answers.
// - Single event thread.
class WindowedHost : public QObject {
  Q_OBJECT

 public:
  WindowedHost(LinuxHost& host, MainWindow& window, QObject* parent = nullptr);
  ~WindowedHost() override;

  void install();

  MainWindow& window() const { return window_; }
  // The settings window while it is open.
  SettingsDialog* settingsDialog() const { return settings_; }

  // Host events toward the program.
  void raise(const QString& method, QVariantList arguments = {});

  // Whether the desktop has a tray (the settings window offers keeping running only then).
  void setTrayAvailable(std::function<bool()> available) { trayAvailable_ = std::move(available); }

 Q_SIGNALS:
  // A "confirm" box the program named (its sixth text) is about to open, its texts and buttons
  // set; it is deleted once answered.
  void promptOpened(const QString& name, QMessageBox* box);
  // OK in the settings window changed a desktop switch.
  void desktopSettingsChanged();

 private:
  QCoro::Task<MethodResult> confirm(QVariantList arguments);
  QCoro::Task<MethodResult> alert(QVariantList arguments);
  QCoro::Task<MethodResult> input(QVariantList arguments);
  QCoro::Task<MethodResult> showCustomMenu(QVariantList arguments);
  QCoro::Task<MethodResult> showOpenFileDialog(QVariantList arguments);
  QCoro::Task<void> feedback();
  void openWebAddress(const QString& address);
  void showMainMenu(bool transferPageShown);
  void showSettings();
  void showAbout();
  void syscommand(int code);

  LinuxHost& host_;
  MainWindow& window_;
  QPointer<SettingsDialog> settings_;
  // Open "confirm" boxes by the name the program gave them.
  QHash<QString, QPointer<QMessageBox>> openPrompts_;
  // Feedback that was not sent, offered again when the form opens; never written anywhere.
  QString feedbackDraft_;
  std::function<bool()> trayAvailable_;
};

}  // namespace zelvo
