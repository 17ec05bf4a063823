#pragma once

#include <QString>
#include <QtGlobal>

#include "common/json.h"

namespace zelvo {

// One collected usage event.
struct StatisticsEvent {
  enum class EventType { Custom };

  qint64 time = 0;  // milliseconds since 1970-01-01 UTC
  EventType type = EventType::Custom;
  QString name;
  // An object; its key order is the order of the parameter slots.
  Json params = Json::object();
};

// The text form of events in the store and in the upload.
namespace statistics_line {

inline constexpr QChar kField{0x01};
// Ends every event line: a field mark and a line feed.
inline const QString kSeparator = QStringLiteral("\x01\n");
// Parameter slots every line carries, unless an event has exactly one more parameter.
inline constexpr int kSlots = 31;

// The text of a parameter's value: texts as they are, null as the empty text, anything else in
// its JSON form (numbers in decimal, true/false).
QString valueText(const Json& value);

// time, "0", name, "", "0", the parameter slots (key, value), each field followed by 0x01, and
// the separator. An event with exactly kSlots + 1 parameters keeps them all; any other keeps at
// most kSlots and is padded with empty slots to kSlots.
QString eventLine(const StatisticsEvent& event);

// The stored lines of one row with the row id appended to each: every line (without its
// separator) followed by 0x01, the id in decimal and the separator.
QString withRowId(const QString& events, qint64 id);

}  // namespace statistics_line
}  // namespace zelvo
