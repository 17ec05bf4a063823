#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>
#include <chrono>
#include <optional>

#include <qcoro/qcorotask.h>

#include "common/channel_call.h"
#include "common/method_channel.h"

namespace zelvo {

// The main window's size as the host reports it.
struct WindowSize {
  double width = 0;
  double height = 0;
  friend bool operator==(const WindowSize&, const WindowSize&) = default;
};

// The PC's hotspot as the host reports it ("wifiHotspotState").
struct WifiHotspotState {
  // The access point is up.
  bool active = false;
  // Its network name, when active.
  QString ssid;
  // The Wi-Fi adapter that carries it, or would.
  QString adapter;
  // The network that adapter is on instead, else empty.
  QString network;
  // Devices that join the hotspot can reach this PC's other networks through it.
  bool sharesConnection = false;
  friend bool operator==(const WifiHotspotState&, const WifiHotspotState&) = default;
};

// The program's side of the shell channel: facts about the machine and the build, network
// adapters and Wi-Fi, the settings store ("registry"), starting programs and documents, the
// window, the file dialog, packed resources and special folders.
//
// A null answer becomes the default named at the operation; an error answer, or an answer of
// another type, fails the task with ChannelCallError. The channel is created on the first use;
// nothing is registered on it for calls from the host.
class Shell {
 public:
  Shell() = delete;

  // The key path under which every stored value of the program lives.
  static const QString kRegistryKey;
  // The wait before the one retry of startWifi.
  static constexpr std::chrono::milliseconds kStartWifiRetryDelay{4000};

  // ---- facts fetched once: the first read asks, every read gets that answer (failures too)

  static QCoro::Task<QString> appVersion();        // null gives ""
  static QCoro::Task<QString> osVersion();         // null gives ""
  static QCoro::Task<QString> deviceCategory();    // null gives ""
  static QCoro::Task<int> screenWidth();           // null gives 0
  static QCoro::Task<int> screenHeight();          // null gives 0
  static QCoro::Task<QString> releaseChannel();    // null gives ""
  static QCoro::Task<QString> promotionChannel();  // null gives ""
  static QCoro::Task<QString> nation();            // null gives ""
  static QCoro::Task<bool> supportWifiDirect();    // null gives false

  // ---- operations, asked afresh on every call

  // Adapter key → map of the adapter's properties; null gives an empty map.
  static QCoro::Task<QVariantMap> adapters();
  // Starts the hosted network. A null answer on a radio without Wi-Fi Direct is retried once
  // after kStartWifiRetryDelay; the answer of the last request is the result (nullopt = null).
  static QCoro::Task<std::optional<QVariantMap>> startWifi(QString name, QString password);
  static QCoro::Task<void> stopWifi();
  // Whether the hotspot is up, and what else its adapter is on; null gives the default state.
  static QCoro::Task<WifiHotspotState> wifiHotspotState();
  // The SSIDs the adapter sees; null gives an empty list.
  static QCoro::Task<QStringList> scanWifi(QString adapterKey);
  // True when the adapter was told to join; null gives false.
  static QCoro::Task<bool> joinWifi(QString adapterKey, QString ssid, QString password);
  // Leaves the phone's network joined, giving the adapter back to the network it was on.
  static QCoro::Task<void> leaveWifi();
  // Null gives an empty list.
  static QCoro::Task<QStringList> connectedWlanNetworkSSID();
  // True when no Wi-Fi adapter can host a network; null gives false.
  static QCoro::Task<bool> isNotWirelessAdapter();
  // The stored value under kRegistryKey; null (an invalid QVariant) when absent.
  static QCoro::Task<QVariant> regReadKey(QString valueName);
  // `value` is a text or an integer; null gives false.
  static QCoro::Task<bool> regWriteKey(QString valueName, QVariant value);
  // The folder of a CSIDL code, without trailing separator; nullopt for null.
  static QCoro::Task<std::optional<QString>> specialFolderPath(int csidl);
  // The shell's execute with a verb ("open", "cplopen"); null gives false.
  static QCoro::Task<bool> execute(QString operation, QString file,
                                   std::optional<QString> parameters = std::nullopt);
  // Not awaited: a failure is logged.
  static void syscommand(int code);
  static void setWindowSize(int width, int height);
  static void showWindow();
  // Nullopt for null and for a map that lacks "width" or "height".
  static QCoro::Task<std::optional<WindowSize>> windowSize();
  // Chosen full paths; nullopt for null (cancelled).
  static QCoro::Task<std::optional<QStringList>> showOpenFileDialog2(QStringList filters, int flags,
                                                                     QString firstFolder,
                                                                     bool multiple);
  // Nullopt when the host has no such resource.
  static QCoro::Task<std::optional<QByteArray>> loadResourceData(QString name);

  // ---- wiring

  static MethodChannelMapper& channel();
  // Drops the channel and the fetched facts and restores the retry delay; the next use creates
  // the channel on `messenger`, or on the shared messenger when null.
  static void resetForTesting(MethodChannelMessenger* messenger = nullptr);
  static void setStartWifiRetryDelayForTesting(std::chrono::milliseconds delay);
};

// A Windows CSIDL code naming a special folder; path() asks the host for it.
class SpecialFolder {
 public:
  constexpr explicit SpecialFolder(int code) : code_(code) {}
  constexpr int code() const { return code_; }
  QCoro::Task<std::optional<QString>> path() const;

  static const SpecialFolder CSIDL_PERSONAL;          // documents
  static const SpecialFolder CSIDL_LOCAL_APPDATA;     // local app data
  static const SpecialFolder CSIDL_COMMON_DOCUMENTS;  // shared documents
  static const SpecialFolder CSIDL_COMMON_PICTURES;   // shared pictures

  friend bool operator==(const SpecialFolder&, const SpecialFolder&) = default;

 private:
  int code_;
};

inline constexpr SpecialFolder SpecialFolder::CSIDL_PERSONAL{5};
inline constexpr SpecialFolder SpecialFolder::CSIDL_LOCAL_APPDATA{28};
inline constexpr SpecialFolder SpecialFolder::CSIDL_COMMON_DOCUMENTS{46};
inline constexpr SpecialFolder SpecialFolder::CSIDL_COMMON_PICTURES{54};

// A WM_SYSCOMMAND code for the main window; send() passes it to the host, not awaited.
class WindowCommand {
 public:
  constexpr explicit WindowCommand(int code) : code_(code) {}
  constexpr int code() const { return code_; }
  void send() const;

  static const WindowCommand SC_MINIMIZE;  // 0xF020
  static const WindowCommand SC_CLOSE;     // 0xF060

  friend bool operator==(const WindowCommand&, const WindowCommand&) = default;

 private:
  int code_;
};

inline constexpr WindowCommand WindowCommand::SC_MINIMIZE{61472};
inline constexpr WindowCommand WindowCommand::SC_CLOSE{61536};

}  // namespace zelvo
