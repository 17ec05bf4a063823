/*
 * Gives each host window event its printable name and its delivery rule. PlatformMediator::raise()
 * branches on the rule: one handler, or a signal to everyone.
 */
#include "host_events/native_event.h"

namespace zelvo {

QString toString(NativeEvent event) {
  const char* name = "";
  // No default label, so compilers that check enum switches can report a member without a name.
  switch (event) {
    case NativeEvent::iconChanged:
      name = "iconChanged";
      break;
    case NativeEvent::userNameChanged:
      name = "userNameChanged";
      break;
    case NativeEvent::close:
      name = "close";
      break;
    case NativeEvent::menu:
      name = "menu";
      break;
    case NativeEvent::connectPc:
      name = "connectPc";
      break;
    case NativeEvent::languageChanged:
      name = "languageChanged";
      break;
    case NativeEvent::upgradeCheck:
      name = "upgradeCheck";
      break;
    case NativeEvent::feedback:
      name = "feedback";
      break;
  }
  return QStringLiteral("NativeEvent.") + QLatin1String(name);
}

// An event not listed here is broadcast, and PlatformMediator::own() asserts against it.
bool isDeliveredToLastListenerOnly(NativeEvent event) {
  return event == NativeEvent::close || event == NativeEvent::menu ||
         event == NativeEvent::connectPc;
}

}  // namespace zelvo
