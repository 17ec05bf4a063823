/*
 * Reads and writes the user's profile in a shared settings store. Getters check the stored value
 * again on every read, so one that is missing, of the wrong type or out of range gives way to a
 * default. Those defaults come from the locale, the passwd entry or the downloads folder and are
 * not saved; the user id is the exception, made and stored on first read. Setters check their
 * input, write through at once and pass on the store's answer. Reading, setting and locale mapping
 * share one table of language codes.
 */
#include "host/profile.h"

#include <pwd.h>
#include <unistd.h>
#include <QDir>
#include <QUuid>

#include "host/settings_store.h"

namespace zelvo {

namespace {

const QString kUserId = QStringLiteral("profile/userId");
const QString kUserName = QStringLiteral("profile/userName");
const QString kAvatar = QStringLiteral("profile/avatar");
const QString kLanguage = QStringLiteral("profile/language");
const QString kReceivedPath = QStringLiteral("profile/receivedPath");

// QUuid::fromString also takes the braced form of 38 characters, so the length check keeps just
// the bare one. The all-zero UUID counts as null and is refused too.
bool isUuidText(const QString& text) {
  return text.size() == 36 && !QUuid::fromString(text).isNull();
}

}  // namespace

Profile::Profile(std::shared_ptr<SettingsStore> store, HostPaths paths, QLocale systemLocale)
    : store_(std::move(store)), paths_(std::move(paths)), systemLocale_(systemLocale) {}

QString Profile::userId() {
  const QVariant stored = store_->value(kUserId);
  if (stored.typeId() == QMetaType::QString && isUuidText(stored.toString()))
    return stored.toString();
  // Without braces the text has the 36 characters isUuidText() asks for; a braced id would fail
  // the next read and be replaced every time.
  QString id = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
  store_->setValue(kUserId, id);
  return id;
}

QString Profile::userName() const {
  const QVariant stored = store_->value(kUserName);
  if (stored.typeId() == QMetaType::QString && !stored.toString().isEmpty())
    return stored.toString();
  return systemUserName();
}

int Profile::avatar() const {
  const QVariant stored = store_->value(kAvatar);
  // The store hands integers back as qint64, so an avatar set as the int 7 returns as LongLong; a
  // test for Int would miss it.
  if (stored.typeId() == QMetaType::LongLong) {
    const qint64 v = stored.toLongLong();
    // The range is checked before narrowing: 2147483648 gives the default 1 instead of wrapping.
    if (v >= 0 && v <= std::numeric_limits<int>::max()) return static_cast<int>(v);
  }
  return 1;
}

QString Profile::language() const {
  const QVariant stored = store_->value(kLanguage);
  if (stored.typeId() == QMetaType::QString && languageCodes().contains(stored.toString()))
    return stored.toString();
  return languageCodeFor(systemLocale_);
}

QString Profile::receivedPath() const {
  const QVariant stored = store_->value(kReceivedPath);
  if (stored.typeId() == QMetaType::QString && QDir::isAbsolutePath(stored.toString()))
    return stored.toString();
  return paths_.downloads + QStringLiteral("/Zelvo");
}

bool Profile::setUserName(const QString& name) {
  if (name.trimmed().isEmpty()) return false;
  return store_->setValue(kUserName, name);
}

bool Profile::setAvatar(int avatar) {
  if (avatar < 0) return false;
  return store_->setValue(kAvatar, avatar);
}

// Removing the key, not storing the system's code, lets language() work it out from the locale
// again.
bool Profile::useSystemLanguage() { return store_->remove(kLanguage); }

// The exact opposite of the test in language(): a stored code outside the table also counts as
// following the system. Change both together.
bool Profile::languageIsSystem() const {
  const QVariant stored = store_->value(kLanguage);
  return stored.typeId() != QMetaType::QString || !languageCodes().contains(stored.toString());
}

bool Profile::setLanguage(const QString& code) {
  if (!languageCodes().contains(code)) return false;
  return store_->setValue(kLanguage, code);
}

bool Profile::setReceivedPath(const QString& path) {
  if (path.isEmpty() || !QDir::isAbsolutePath(path)) return false;
  return store_->setValue(kReceivedPath, QDir::cleanPath(path));
}

const QStringList& Profile::languageCodes() {
  static const QStringList codes = {
      QStringLiteral("ar"),      QStringLiteral("bg"),      QStringLiteral("cs"),
      QStringLiteral("da"),      QStringLiteral("de"),      QStringLiteral("el"),
      QStringLiteral("en"),      QStringLiteral("es"),      QStringLiteral("et"),
      QStringLiteral("fi"),      QStringLiteral("fr"),      QStringLiteral("he"),
      QStringLiteral("pt"),      QStringLiteral("hr"),      QStringLiteral("hu"),
      QStringLiteral("id"),      QStringLiteral("it"),      QStringLiteral("ja"),
      QStringLiteral("ko"),      QStringLiteral("lt"),      QStringLiteral("lv"),
      QStringLiteral("ms"),      QStringLiteral("nb"),      QStringLiteral("nl"),
      QStringLiteral("pl"),      QStringLiteral("pt-br"),   QStringLiteral("ro"),
      QStringLiteral("ru"),      QStringLiteral("sk"),      QStringLiteral("sl"),
      QStringLiteral("sr"),      QStringLiteral("sv"),      QStringLiteral("th"),
      QStringLiteral("tr"),      QStringLiteral("uk"),      QStringLiteral("vi"),
      QStringLiteral("zh-hans"), QStringLiteral("zh-hant"), QStringLiteral("zh-hk")};
  return codes;
}

QString Profile::languageCodeFor(const QLocale& locale) {
  switch (locale.language()) {
    case QLocale::Chinese:
      // Must come before the script test, which a Hong Kong locale in traditional script would
      // also meet and so end as "zh-hant".
      if (locale.territory() == QLocale::HongKong) return QStringLiteral("zh-hk");
      if (locale.script() == QLocale::TraditionalChineseScript ||
          locale.territory() == QLocale::Taiwan || locale.territory() == QLocale::Macau)
        return QStringLiteral("zh-hant");
      return QStringLiteral("zh-hans");
    case QLocale::Portuguese:
      return locale.territory() == QLocale::Brazil ? QStringLiteral("pt-br") : QStringLiteral("pt");
    case QLocale::NorwegianBokmal:
    case QLocale::NorwegianNynorsk:
      // One Norwegian table serves both written forms.
      return QStringLiteral("nb");
    default:
      break;
  }
  // A language without a two-letter code gives an empty text here, which is not in the table and
  // so becomes "en".
  const QString code = QLocale::languageToCode(locale.language(), QLocale::ISO639Part1);
  return languageCodes().contains(code) ? code : QStringLiteral("en");
}

QString Profile::systemUserName() {
  // getpwuid_r: the plain call shares one static buffer with every other caller.
  long size = sysconf(_SC_GETPW_R_SIZE_MAX);
  // sysconf answers -1 when the system names no limit.
  if (size <= 0) size = 16384;
  // The strings in `entry` point into this buffer, so it must live until they are copied into
  // QStrings.
  QByteArray buffer(static_cast<qsizetype>(size), Qt::Uninitialized);
  passwd entry{};
  passwd* found = nullptr;
  // A user id without an entry also returns 0 and leaves `found` null, so both tests are needed.
  if (getpwuid_r(getuid(), &entry, buffer.data(), static_cast<size_t>(buffer.size()), &found) ==
          0 &&
      found != nullptr) {
    // GECOS: "Full Name,room,work phone,home phone,other".
    const QString gecos = QString::fromLocal8Bit(found->pw_gecos ? found->pw_gecos : "");
    // A field such as ",12,," has an empty first part, and the login name is used instead.
    QString fullName = gecos.section(QLatin1Char(','), 0, 0).trimmed();
    if (!fullName.isEmpty()) return fullName;
    QString login = QString::fromLocal8Bit(found->pw_name ? found->pw_name : "");
    if (!login.isEmpty()) return login;
  }
  const QString user = qEnvironmentVariable("USER");
  return user.isEmpty() ? QStringLiteral("zelvo") : user;
}

}  // namespace zelvo
