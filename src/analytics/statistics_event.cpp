#include "analytics/statistics_event.h"

#include <QStringList>

namespace zelvo::statistics_line {

QString valueText(const Json& value) {
  if (value.is_null()) return {};
  if (value.is_string()) return json::toQString(value.get<std::string>());
  return json::toQString(json::dump(value));
}

QString eventLine(const StatisticsEvent& event) {
  QString line;
  const auto field = [&line](const QString& text) {
    line += text;
    line += kField;
  };
  field(QString::number(event.time));
  field(QStringLiteral("0"));
  field(event.name);
  field(QString());
  field(QStringLiteral("0"));

  const qsizetype count = event.params.is_object() ? qsizetype(event.params.size()) : 0;
  const qsizetype kept = count == kSlots + 1 ? count : std::min<qsizetype>(count, kSlots);
  qsizetype written = 0;
  if (count > 0) {
    for (auto it = event.params.begin(); it != event.params.end() && written < kept; ++it) {
      field(json::toQString(it.key()));
      field(valueText(it.value()));
      ++written;
    }
  }
  for (; written < kSlots; ++written) {
    field(QString());
    field(QString());
  }
  line += kSeparator;
  return line;
}

QString withRowId(const QString& events, qint64 id) {
  QStringList lines = events.split(kSeparator);
  // The text ends with a separator, so the last piece is empty.
  if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
  const QString suffix = kField + QString::number(id) + kSeparator;
  QString out;
  for (const QString& line : lines) out += line + suffix;
  return out;
}

}  // namespace zelvo::statistics_line
