/*
 * Reads the feed's XML into a subscription and picks the package meant for an installation. The
 * readers follow the nesting of the document, and each moves the one shared stream reader past its
 * own element. An incomplete entry in a list is dropped alone, while a missing field of the root
 * or malformed XML discards the whole subscription. Matching then works on the finished values
 * without the reader.
 */
#include "upgrade/upgrade_subscription.h"

#include <QXmlStreamReader>
#include <algorithm>

#include "upgrade/upgrade_file_version.h"

namespace zelvo {

namespace {

// Each reader below starts on its element's start and leaves the reader on its end, so a
// caller's loop over children stays in step whatever the element held.

std::optional<QString> attribute(const QXmlStreamReader& reader, QLatin1StringView name) {
  // By local name, like the elements.
  for (const QXmlStreamAttribute& a : reader.attributes()) {
    if (a.name() == name) return a.value().toString();
  }
  return std::nullopt;
}

// Text inside nested elements is joined in: "5.<b>1</b>" reads as "5.1". By default Qt would raise
// an error there, and the whole feed would be lost.
QString text(QXmlStreamReader& reader) {
  return reader.readElementText(QXmlStreamReader::IncludeChildElements);
}

// Hands every child element to `child`, which must read or skip it whole.
template <class F>
void forEachChild(QXmlStreamReader& reader, F child) {
  while (reader.readNextStartElement()) child(reader.name());
}

// The attributes are read first, because skipping moves the reader off the start element. Both
// must be present, but either may be empty, which leaves that end of the range open.
std::optional<UpgradeVersionScope> readScope(QXmlStreamReader& reader) {
  const std::optional<QString> maximum = attribute(reader, QLatin1StringView("maximum"));
  const std::optional<QString> minimum = attribute(reader, QLatin1StringView("minimum"));
  reader.skipCurrentElement();
  if (!maximum || !minimum) return std::nullopt;
  return UpgradeVersionScope{*maximum, *minimum};
}

// The children's names are not looked at; whatever has both attributes counts as a scope.
QList<UpgradeVersionScope> readScopes(QXmlStreamReader& reader) {
  QList<UpgradeVersionScope> scopes;
  forEachChild(reader, [&](QStringView) {
    if (std::optional<UpgradeVersionScope> scope = readScope(reader)) scopes.append(*scope);
  });
  return scopes;
}

QStringList readTexts(QXmlStreamReader& reader) {
  QStringList texts;
  forEachChild(reader, [&](QStringView) { texts.append(text(reader)); });
  return texts;
}

QList<qint64> readIntegers(QXmlStreamReader& reader) {
  QList<qint64> values;
  forEachChild(reader, [&](QStringView) {
    if (const std::optional<qint64> value = upgrade_text::decimalInteger(text(reader)))
      values.append(*value);
  });
  return values;
}

// A list whose element is absent stays empty and sets no limit. If an element occurs twice, the
// later one replaces the earlier.
UpgradeLocalFilter readFilter(QXmlStreamReader& reader) {
  UpgradeLocalFilter filter;
  forEachChild(reader, [&](QStringView name) {
    if (name == u"AppVersionScopes")
      filter.appVersionScopes = readScopes(reader);
    else if (name == u"OSVersionScopes")
      filter.osVersionScopes = readScopes(reader);
    else if (name == u"AppChannelScope")
      filter.appChannels = readTexts(reader);
    else if (name == u"OSLanguageScope")
      filter.osLanguages = readTexts(reader);
    else if (name == u"OSRegionScope")
      filter.osRegions = readIntegers(reader);
    else
      reader.skipCurrentElement();
  });
  return filter;
}

// The timestamp must be there, but its value is not used. The version is kept as text here and
// parsed only when it is compared.
std::optional<UpgradeWebPackage> readPackage(QXmlStreamReader& reader) {
  const bool stamped = attribute(reader, QLatin1StringView("timestamp")).has_value();
  std::optional<QString> version, md5, address;
  forEachChild(reader, [&](QStringView name) {
    if (name == u"Version")
      version = text(reader);
    else if (name == u"MD5")
      md5 = text(reader);
    else if (name == u"Address")
      address = text(reader);
    else
      reader.skipCurrentElement();
  });
  if (!stamped || !version || !md5 || !address) return std::nullopt;
  // Lowered to agree with fileMd5(), which gives lower-case digits.
  return UpgradeWebPackage{*version, md5->toLower(), *address};
}

// A target without a LocalFilter element is dropped, whereas an empty LocalFilter is kept and
// matches every installation.
std::optional<UpgradePublishTarget> readTarget(QXmlStreamReader& reader) {
  std::optional<UpgradeWebPackage> package;
  std::optional<UpgradeLocalFilter> filter;
  forEachChild(reader, [&](QStringView name) {
    if (name == u"WebPackage")
      package = readPackage(reader);
    else if (name == u"LocalFilter")
      filter = readFilter(reader);
    else
      reader.skipCurrentElement();
  });
  if (!package || !filter) return std::nullopt;
  return UpgradePublishTarget{*package, *filter};
}

// Keeps the feed's order, which matters because the first matching target wins.
QList<UpgradePublishTarget> readTargets(QXmlStreamReader& reader) {
  QList<UpgradePublishTarget> targets;
  forEachChild(reader, [&](QStringView) {
    if (std::optional<UpgradePublishTarget> target = readTarget(reader)) targets.append(*target);
  });
  return targets;
}

// The root's name is not checked, only its children. PublishTargets may be missing; the other four
// may not.
std::optional<UpgradeSubscription> readRoot(QXmlStreamReader& reader) {
  std::optional<QString> version, md5, forced, address;
  QList<UpgradePublishTarget> targets;
  forEachChild(reader, [&](QStringView name) {
    if (name == u"Version")
      version = text(reader);
    else if (name == u"MD5")
      md5 = text(reader);
    else if (name == u"Forced")
      forced = text(reader);
    else if (name == u"Address")
      address = text(reader);
    else if (name == u"PublishTargets")
      targets = readTargets(reader);
    else
      reader.skipCurrentElement();
  });
  // Forced has to be an integer, so "true" rejects the feed, but its value is not kept.
  if (!version || !md5 || !address || !forced || !upgrade_text::decimalInteger(*forced))
    return std::nullopt;
  return UpgradeSubscription{*version, md5->toLower(), *address, targets};
}

bool anyScopeMatches(const QList<UpgradeVersionScope>& scopes, const QString& version) {
  return std::any_of(scopes.cbegin(), scopes.cend(),
                     [&](const UpgradeVersionScope& scope) { return scope.matched(version); });
}

bool containsIgnoringCase(const QStringList& texts, const QString& text) {
  return texts.contains(text, Qt::CaseInsensitive);
}

}  // namespace

bool UpgradeVersionScope::matched(const QString& versionText) const {
  std::optional<UpgradeFileVersion> upper, lower;
  if (!maximum.isEmpty() && !(upper = UpgradeFileVersion::fromString(maximum))) return false;
  if (!minimum.isEmpty() && !(lower = UpgradeFileVersion::fromString(minimum))) return false;
  const std::optional<UpgradeFileVersion> version = UpgradeFileVersion::fromString(versionText);
  if (!version) return false;
  if (lower && *version < *lower) return false;
  if (upper && *version > *upper) return false;
  return true;
}

// Every list that has entries must match, and one matching entry is enough for a list. Empty lists
// are passed over, so a filter without entries accepts every installation.
bool UpgradeLocalFilter::matched(const UpgradeInstallation& installation) const {
  if (!appVersionScopes.isEmpty() && !anyScopeMatches(appVersionScopes, installation.appVersion))
    return false;
  if (!osVersionScopes.isEmpty() && !anyScopeMatches(osVersionScopes, installation.osVersion))
    return false;
  if (!appChannels.isEmpty() && !containsIgnoringCase(appChannels, installation.releaseChannel))
    return false;
  if (!osLanguages.isEmpty() && !containsIgnoringCase(osLanguages, installation.languageTag))
    return false;
  if (!osRegions.isEmpty() && !osRegions.contains(installation.region)) return false;
  return true;
}

UpgradeFeedRead UpgradeSubscription::read(const QString& xml) {
  // A byte order mark kept for the signature check is no part of the document.
  QXmlStreamReader reader(xml.startsWith(QChar(0xFEFF)) ? xml.mid(1) : xml);
  std::optional<UpgradeSubscription> subscription;
  // The result is held back until the rest of the document has been read.
  if (reader.readNextStartElement()) subscription = readRoot(reader);
  // What follows the root must be well-formed too.
  while (!reader.atEnd()) reader.readNext();
  // An error anywhere discards a root that was already read. Without an error, an empty
  // subscription means well-formed XML that lacked a required field.
  if (reader.hasError()) return {std::nullopt, reader.errorString()};
  return {subscription, {}};
}

// The first target whose filter fits decides, even if its version is not newer; later targets and
// the root's package are then not tried. fetchData() does the version check for that case.
std::optional<UpgradeWebPackage> UpgradeSubscription::matched(
    const UpgradeInstallation& installation) const {
  for (const UpgradePublishTarget& target : targets) {
    if (target.filter.matched(installation)) return target.package;
  }
  const std::optional<UpgradeFileVersion> own = UpgradeFileVersion::fromString(version);
  if (!own || *own == UpgradeFileVersion{0, 0, 0, 0}) return std::nullopt;
  const std::optional<UpgradeFileVersion> program =
      UpgradeFileVersion::fromString(installation.appVersion);
  // As in fetchData(), a program version that cannot be parsed does not rule the package out.
  if (program && !(*own > *program)) return std::nullopt;
  return UpgradeWebPackage{version, md5, address};
}

}  // namespace zelvo
