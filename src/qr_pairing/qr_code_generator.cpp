#include "qr_pairing/qr_code_generator.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QStringList>
#include <QUrl>

#include "base/variant_type.h"
#include "common/utils.h"
#include "hotspot/hotspot_service.h"
#include "identity/app_settings.h"
#include "identity/application.h"
#include "plugins/business_plugin.h"
#include "plugins/shell.h"
#include "storage/network_utility.h"

namespace zelvo {

namespace {

// The first element of a host list that is a map, with its text entries only (what the
// host's loosely typed lists are read as everywhere).
std::optional<QVariantMap> firstTextMap(const QVariant& list) {
  if (!variantIs<QVariantList>(list)) return std::nullopt;
  for (const QVariant& element : list.toList()) {
    if (!variantIs<QVariantMap>(element)) continue;
    QVariantMap texts;
    const QVariantMap map = element.toMap();
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
      if (variantIs<QString>(it.value())) texts.insert(it.key(), it.value());
    }
    return texts;
  }
  return std::nullopt;
}

QString authorityOf(const QString& webAddress) {
  QUrl url(app_settings::isHttpUrl(webAddress) ? webAddress : app_settings::kDefaultWebAddress);
  url.setUserInfo(QString());
  return url.authority(QUrl::FullyEncoded);
}

}  // namespace

QString QrCodeGenerator::encodeComponent(const QString& text) {
  static const char kHex[] = "0123456789ABCDEF";
  QString out;
  for (const char c : text.toUtf8()) {
    const auto byte = static_cast<unsigned char>(c);
    if ((byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
        (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' || byte == '_' || byte == '~') {
      out += QLatin1Char(c);
    } else if (byte == ' ') {
      out += QLatin1Char('+');
    } else {
      out += QLatin1Char('%');
      out += QLatin1Char(kHex[byte >> 4]);
      out += QLatin1Char(kHex[byte & 15]);
    }
  }
  return out;
}

QString QrCodeGenerator::ipEntries(const QVariantMap& adapters, bool* wireless) {
  QStringList entries;
  bool anyWireless = false;
  for (auto it = adapters.cbegin(); it != adapters.cend(); ++it) {
    if (!variantIs<QVariantMap>(it.value())) continue;
    const QVariantMap adapter = it.value().toMap();
    const auto address = firstTextMap(adapter.value(QStringLiteral("AddressList")));
    const auto gateway = firstTextMap(adapter.value(QStringLiteral("GatewayList")));
    const QString key = QStringLiteral("Address");
    if (!address || !gateway || !address->contains(key) || !gateway->contains(key)) continue;
    const QVariant flag = adapter.value(QStringLiteral("Wireless"));
    const bool isWireless = variantIs<bool>(flag) && flag.toBool();
    anyWireless = anyWireless || isWireless;
    entries << (isWireless ? QStringLiteral("2") : QStringLiteral("1")) + QLatin1Char(':') +
                   address->value(key).toString() + QLatin1Char(':') +
                   gateway->value(key).toString();
  }
  if (wireless) *wireless = anyWireless;
  return entries.join(QLatin1Char('#'));
}

int QrCodeGenerator::windowsVersionNumber(const QString& osVersion) {
  const QStringList parts = QString(osVersion + QLatin1Char('.')).split(QLatin1Char('.'));
  const auto number = [&parts](qsizetype i) {
    bool ok = false;
    const int value = parts.value(i).toInt(&ok);
    return ok ? value : 0;
  };
  return number(0) * 100 + number(1);
}

std::optional<QString> QrCodeGenerator::scramblePassword(const QString& name,
                                                         const QString& password) {
  if (name.isEmpty() || password.isEmpty()) return QString();
  const QByteArray nameBytes = name.toUtf8();
  const qsizetype at = nameBytes.size() & 7;
  if (at >= nameBytes.size()) return std::nullopt;
  const char key = nameBytes[at];
  QByteArray bytes = password.toUtf8();
  const qsizetype count = std::min<qsizetype>(password.size(), bytes.size());
  for (qsizetype i = 0; i < count; ++i) bytes[i] = static_cast<char>(bytes[i] ^ key);
  return QString::fromLatin1(bytes.toBase64());
}

QString QrCodeGenerator::build(const Inputs& inputs) {
  bool wireless = false;
  const QString ip = ipEntries(inputs.adapters, &wireless);
  const QString extra = inputs.verName + QStringLiteral("_win_") +
                        QString::number(windowsVersionNumber(inputs.osVersion)) + QLatin1Char('_') +
                        (wireless ? QLatin1Char('1') : QLatin1Char('0')) + QStringLiteral("_0");
  QList<QPair<QString, QString>> query = {
      {QStringLiteral("id"), inputs.userId},
      {QStringLiteral("na"), inputs.userName},
      {QStringLiteral("ip"), ip},
      {QStringLiteral("ma"), QString::number(inputs.nowMs % 10000)},
      {QStringLiteral("ex"), extra},
  };
  if (!inputs.wifiName.isEmpty()) query.append({QStringLiteral("ssid"), inputs.wifiName});
  if (!inputs.hotspot.name.isEmpty()) {
    // A name too short to carry the scrambling byte is left out with its password.
    if (const auto scrambled = scramblePassword(inputs.hotspot.name, inputs.hotspot.password)) {
      query.append({QStringLiteral("ap"), inputs.hotspot.name});
      query.append({QStringLiteral("aw"), *scrambled});
      query.append({QStringLiteral("as"), QStringLiteral("2")});
    }
  }
  QStringList pairs;
  for (const auto& [key, value] : query) {
    pairs << (value.isEmpty() ? encodeComponent(key)
                              : encodeComponent(key) + QLatin1Char('=') + encodeComponent(value));
  }
  QString text = QStringLiteral("http://") + authorityOf(inputs.webAddress) +
                 QStringLiteral("/device/?") + pairs.join(QLatin1Char('&'));
  // The "ip" entries read as written; nothing else is unescaped.
  text.replace(QLatin1String("%3A"), QLatin1String(":"));
  text.replace(QLatin1String("%23"), QLatin1String("#"));
  return text;
}

QCoro::Task<QString> QrCodeGenerator::make() {
  Inputs inputs;
  inputs.userId = co_await Application::statisticsId();
  inputs.userName = co_await BusinessPlugin::username();
  inputs.wifiName = NetworkUtility::wifiName().value_or(QString());
  inputs.hotspot = HotspotService::shared().hotspot().value_or(Hotspot::failure());
  inputs.adapters = co_await Shell::adapters();
  inputs.verName = co_await Application::verName();
  inputs.osVersion = co_await Shell::osVersion();
  const QVariant address = co_await Shell::regReadKey(app_settings::kWebAddressKey);
  if (variantIs<QString>(address)) inputs.webAddress = address.toString();
  inputs.nowMs = utils::nowMs();
  co_return build(inputs);
}

}  // namespace zelvo
