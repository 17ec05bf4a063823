#pragma once

#include <QString>
#include <array>

namespace zelvo {

// What the host reports of its own window, as the pages and services hear it.
enum class NativeEvent {
  iconChanged,
  userNameChanged,
  close,
  menu,
  connectPc,
  languageChanged,
  upgradeCheck,
  feedback,
};

inline constexpr std::array<NativeEvent, 8> kAllNativeEvents{
    NativeEvent::iconChanged,  NativeEvent::userNameChanged, NativeEvent::close,
    NativeEvent::menu,         NativeEvent::connectPc,       NativeEvent::languageChanged,
    NativeEvent::upgradeCheck, NativeEvent::feedback,
};

// "NativeEvent." + the member name.
QString toString(NativeEvent event);

// close, menu and connectPc belong to the page on top: only the last listener hears them.
bool isDeliveredToLastListenerOnly(NativeEvent event);

}  // namespace zelvo
