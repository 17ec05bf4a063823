#include "transfer/socket/peer.h"

#include <optional>

#include "base/logging.h"

namespace zelvo {

namespace {

// A decimal integer with an optional sign and surrounding blanks, as the peers' own parsers take
// it; nothing on overflow.
std::optional<std::int64_t> parseDecimal(const QString& text) {
  bool ok = false;
  const qlonglong value = text.trimmed().toLongLong(&ok, 10);
  if (!ok) return std::nullopt;
  return value;
}

}  // namespace

std::int64_t Peer::parseValidVersion() const {
  if (const std::optional<std::int64_t> value = parseDecimal(osVer)) return *value;
  if (const std::optional<std::int64_t> joined =
          parseDecimal(osVer.split(QLatin1Char('.')).join(QString())))
    return *joined;
  qCInfo(lcTransfer).noquote() << QStringLiteral("_parseValidVerson: Error osVer = ") + osVer;
  return 0;
}

Peer Peer::fromMessage(const UserPresenceMessage& presence) {
  const UserPresenceFields& f = presence.fields();
  Peer u;
  u.id = presence.from();
  u.address = f.ip;
  u.httpPort = f.port;
  u.deviceModel = f.deviceModel;
  u.osType = f.osType;
  u.osVer = QString::number(f.osVer);
  u.deviceCategory = f.deviceCategory;
  u.releaseChannel = f.releaseChannel;
  u.status = f.status
                 ? QString::fromLatin1(userStatusText(*f.status).data(),
                                       static_cast<qsizetype>(userStatusText(*f.status).size()))
                 : QString();
  u.screenWidth = f.screenWidth;
  u.screenHeight = f.screenHeight;
  u.appId = f.appId;
  u.appVer = f.appVer;
  u.name = f.userName;
  u.userIcon = f.userIcon;
  u.features = f.features;
  u.extraInfo = f.extraInfo;
  return u;
}

UserStatus Peer::userStatus() const {
  return userStatusFromText(status.toStdString()).value_or(UserStatus::IDLE);
}

UserPresenceMessage Peer::presenceMessage(const PresenceOptions& options) const {
  UserPresenceFields f;
  f.ip = address;
  f.osType = osType;
  f.status = options.status.value_or(userStatus());
  f.presence = true;
  f.screenHeight = screenHeight;
  f.nickname = name;
  f.userIcon = userIcon;
  f.appId = appId;
  f.forceResponse = options.response;
  f.screenWidth = screenWidth;
  f.osVer = parseValidVersion();
  f.releaseChannel = releaseChannel;
  f.port = options.httpPort.value_or(httpPort);
  f.deviceCategory = deviceCategory;
  f.deviceModel = deviceModel;
  f.appVer = appVer;
  f.features = options.features.value_or(features);
  f.userName = name;
  f.extraInfo = extraInfo;
  return UserPresenceMessage(id, options.to, std::move(f));
}

}  // namespace zelvo
