#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "host/settings_store.h"

namespace zelvo {
namespace {

class SettingsStoreTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir.isValid()); }
  QString file() const { return dir.path() + QStringLiteral("/sub/settings.ini"); }
  // A fresh store on the same file, as after a restart.
  std::unique_ptr<SettingsStore> reopen() const { return std::make_unique<SettingsStore>(file()); }

  QTemporaryDir dir;
};

TEST_F(SettingsStoreTest, ValuesKeepTheirTypeAcrossARestart) {
  const QList<QVariant> values = {
      QVariant(42),
      QVariant(qint64(1712345678901)),
      QVariant(qint64(-7)),
      QVariant(QStringLiteral("42")),  // a text of digits stays a text
      QVariant(QString()),
      QVariant(QStringLiteral("@Int(5)")),  // looks like our own tags
      QVariant(QStringLiteral("@@x")),
      QVariant(QStringLiteral("@Variant(junk)")),
      QVariant(QStringLiteral("true")),
      QVariant(QString::fromUtf8("Zoë 日本 \"q\" ; = [x] \\n")),
      QVariant(true),
      QVariant(false),
      QVariant(QByteArray("\x00\x01\xff", 3)),
  };
  {
    SettingsStore store(file());  // the folder does not exist yet
    for (qsizetype i = 0; i < values.size(); ++i)
      ASSERT_TRUE(store.setValue(QStringLiteral("v/") + QString::number(i), values[i])) << i;
  }
  ASSERT_TRUE(QFile::exists(file()));
  const auto store = reopen();
  for (qsizetype i = 0; i < values.size(); ++i) {
    const QVariant read = store->value(QStringLiteral("v/") + QString::number(i));
    const QVariant& want = values[i];
    if (want.typeId() == QMetaType::Int || want.typeId() == QMetaType::LongLong) {
      EXPECT_EQ(read.typeId(), QMetaType::LongLong) << i;
      EXPECT_EQ(read.toLongLong(), want.toLongLong()) << i;
    } else {
      EXPECT_EQ(read.typeId(), want.typeId()) << i;
      EXPECT_EQ(read, want) << i;
    }
  }
  EXPECT_FALSE(store->value(QStringLiteral("v/absent")).isValid());
}

TEST_F(SettingsStoreTest, RefusesTypesItCannotKeep) {
  SettingsStore store(file());
  EXPECT_FALSE(store.setValue(QStringLiteral("d"), QVariant(1.5)));
  EXPECT_FALSE(store.setValue(QStringLiteral("l"), QVariantList{1}));
  EXPECT_FALSE(store.setValue(QStringLiteral("n"), QVariant()));
  EXPECT_FALSE(store.contains(QStringLiteral("d")));
}

TEST_F(SettingsStoreTest, AnyTextIsOneKeyPart) {
  const QStringList texts = {
      QStringLiteral("a"),         QStringLiteral("a/b"),
      QStringLiteral("a\\b"),      QStringLiteral("/"),
      QStringLiteral("\\"),        QStringLiteral(".."),
      QStringLiteral("."),         QString(),
      QStringLiteral("%"),         QStringLiteral("%41"),
      QStringLiteral("A"),         QStringLiteral("a b=c;d"),
      QStringLiteral("[General]"), QString::fromUtf8("ü/日本"),
      QStringLiteral("a//b"),
  };
  {
    SettingsStore store(file());
    for (qsizetype i = 0; i < texts.size(); ++i) {
      const QString part = SettingsStore::keyPart(texts[i]);
      EXPECT_EQ(SettingsStore::fromKeyPart(part), texts[i]);
      EXPECT_FALSE(part.contains(QLatin1Char('/')) || part.contains(QLatin1Char('\\')));
      ASSERT_TRUE(
          store.setValue(SettingsStore::key({QStringLiteral("g"), part, QStringLiteral("v")}),
                         QVariant(qint64(i))));
    }
  }
  // Every text got a key of its own, one level below "g", and reads back its own value.
  const auto store = reopen();
  QStringList groups = store->childGroups(QStringLiteral("g"));
  EXPECT_EQ(groups.size(), texts.size());
  for (qsizetype i = 0; i < texts.size(); ++i) {
    const QString key = SettingsStore::key(
        {QStringLiteral("g"), SettingsStore::keyPart(texts[i]), QStringLiteral("v")});
    EXPECT_EQ(store->value(key), QVariant(qint64(i))) << texts[i].toStdString();
    EXPECT_TRUE(groups.removeOne(SettingsStore::keyPart(texts[i])));
  }
}

TEST_F(SettingsStoreTest, RemoveDropsAWholeGroup) {
  SettingsStore store(file());
  ASSERT_TRUE(store.setValue(QStringLiteral("g/x/a"), 1));
  ASSERT_TRUE(store.setValue(QStringLiteral("g/y/a"), 2));
  ASSERT_TRUE(store.remove(QStringLiteral("g/x")));
  EXPECT_EQ(reopen()->childGroups(QStringLiteral("g")), QStringList{QStringLiteral("y")});
}

TEST_F(SettingsStoreTest, UnwritableFileIsReported) {
  // The settings file's folder is a plain file: nothing can be written.
  QFile blocker(dir.path() + QStringLiteral("/sub"));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  SettingsStore store(file());
  EXPECT_FALSE(store.setValue(QStringLiteral("a"), 1));
}

}  // namespace
}  // namespace zelvo
