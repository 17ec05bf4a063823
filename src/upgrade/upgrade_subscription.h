#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace zelvo {

// What the feed's selection looks at: this installation.
struct UpgradeInstallation {
  QString appVersion;
  QString releaseChannel;
  // "en", "pt-BR", "zh-Hans"; empty when the host names no known language.
  QString languageTag;
  QString osVersion;
  qint64 region = 0;
};

// A range of versions; an empty bound is open, both bounds are inclusive.
struct UpgradeVersionScope {
  QString maximum;
  QString minimum;

  // False for a version text that does not parse, and always false when a non-empty bound does
  // not parse.
  bool matched(const QString& versionText) const;
};

// Which installations a publish target is meant for. Every non-empty list must match; an empty
// one places no condition.
struct UpgradeLocalFilter {
  QList<UpgradeVersionScope> appVersionScopes;
  QList<UpgradeVersionScope> osVersionScopes;
  QStringList appChannels;  // compared ignoring case
  QStringList osLanguages;  // compared ignoring case
  QList<qint64> osRegions;

  bool matched(const UpgradeInstallation& installation) const;
};

// One installer: its version, the MD5 of its bytes (lower case) and where to fetch it.
struct UpgradeWebPackage {
  QString version;
  QString md5;
  QString address;

  friend bool operator==(const UpgradeWebPackage&, const UpgradeWebPackage&) = default;
};

struct UpgradePublishTarget {
  UpgradeWebPackage package;
  UpgradeLocalFilter filter;
};

struct UpgradeFeedRead;

// The update feed: the newest installer for everyone, and targets for groups of installations.
//
// Read from XML by local names (prefixes ignored), children in any order; a child given twice
// replaces the earlier one, except the entries of a list. An element lacking what it needs does
// not count: a target is dropped, a root without "Version", "MD5", "Address" and an integer
// "Forced" gives no subscription.
struct UpgradeSubscription {
  QString version;
  QString md5;
  QString address;
  QList<UpgradePublishTarget> targets;

  // A leading byte order mark (U+FEFF) is skipped.
  static UpgradeFeedRead read(const QString& xml);

  // The package of the first target whose filter matches (no version test here); else the
  // subscription's own, when its version parses, is not 0.0.0.0 and is higher than the
  // program's (when the program's parses).
  std::optional<UpgradeWebPackage> matched(const UpgradeInstallation& installation) const;
};

struct UpgradeFeedRead {
  std::optional<UpgradeSubscription> subscription;
  // The parser's message when the text is not well-formed XML; empty otherwise.
  QString xmlError;
};

}  // namespace zelvo
