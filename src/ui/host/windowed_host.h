#pragma once

#include <QHash>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <functional>

#include <qcoro/qcorotask.h>

#include "platform/host.h"
#include "ui/host/settings_dialog.h"

namespace zelvo {

class LinuxHost;
class MainWindow;

// The host with a screen: on top of the headless host, the window's and the boxes' parts get
// real windows — the main window's size, title area and system commands, the question boxes,
// menus, the settings window and the file dialog — and the window's close button, menu button
// and menu entries reach the program as the host's signals. The other system facts are the
// headless host's, with the real screen's size.
//
// - install() after the headless host's install(); the destructor gives the headless parts
//   back.
// - Boxes are window-modal without nested event loops: their calls stay outstanding until the
//   user answers.
// - Single event thread.
class WindowedHost : public QObject, public Dialogs, public WindowControl, public SystemInfo {
  Q_OBJECT

 public:
  WindowedHost(LinuxHost& host, MainWindow& window, QObject* parent = nullptr);
  ~WindowedHost() override;

  void install();

  MainWindow& window() const { return window_; }
  // The settings window while it is open.
  SettingsDialog* settingsDialog() const { return settings_; }

  // Whether the desktop has a tray (the settings window offers keeping running only then).
  void setTrayAvailable(std::function<bool()> available) { trayAvailable_ = std::move(available); }

  // Dialogs
  QCoro::Task<ConfirmAnswer> confirm(ConfirmRequest request) override;
  void closeConfirm(QString name) override;
  QCoro::Task<bool> alert(QString message, QString buttonText) override;
  QCoro::Task<std::optional<QString>> input(QString prompt, QString hint,
                                            QString buttonText) override;
  void showSettings() override;
  void showMainMenu(bool transferPageShown) override;
  QCoro::Task<int> showMenu(QPointF at, QStringList itemIds) override;
  QCoro::Task<std::optional<QStringList>> openFiles(QList<FileFilter> filters, QString firstFolder,
                                                    bool multiple) override;

  // WindowControl
  void setContentSize(QSize size) override;
  QCoro::Task<std::optional<QSize>> windowSize() override;
  void setTopMargin(int margin) override;
  void show() override;
  void command(WindowCommand command) override;

  // SystemInfo
  QCoro::Task<QString> appVersion() override;
  QCoro::Task<QString> osVersion() override;
  QCoro::Task<QString> deviceCategory() override;
  QCoro::Task<QSize> screenSize() override;
  QCoro::Task<QString> releaseChannel() override;
  QCoro::Task<QString> promotionChannel() override;
  QCoro::Task<QString> nation() override;
  QCoro::Task<bool> wifiDirect() override;

 Q_SIGNALS:
  // A confirm box the program named is about to open, its texts and buttons set; it is deleted
  // once answered.
  void promptOpened(const QString& name, QMessageBox* box);
  // OK in the settings window changed a desktop switch.
  void desktopSettingsChanged();

 private:
  QCoro::Task<void> feedback();
  void openWebAddress(const QString& address);
  void showAbout();

  LinuxHost& host_;
  MainWindow& window_;
  // The headless parts this host stands in for, given back by the destructor.
  Host::Parts headless_;
  bool installed_ = false;
  QPointer<SettingsDialog> settings_;
  // Open confirm boxes by the name the program gave them.
  QHash<QString, QPointer<QMessageBox>> openPrompts_;
  // Feedback that was not sent, offered again when the form opens; never written anywhere.
  QString feedbackDraft_;
  std::function<bool()> trayAvailable_;
};

}  // namespace zelvo
