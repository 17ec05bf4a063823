#include <gtest/gtest.h>

#include <QStringList>

#include "database/file_model.h"
#include "database/transfer_model.h"

namespace zelvo {
namespace {

// QVariantMap keeps its keys sorted.
QStringList sorted(QStringList list) {
  list.sort();
  return list;
}

TEST(HistoryModels, MapsCarryEveryColumnWithNulls) {
  TransferModel transfer;
  transfer.id = QStringLiteral("R1");
  transfer.session = QStringLiteral("S1");
  const QVariantMap transferMap = transfer.toMap();
  EXPECT_EQ(transferMap.keys(),
            sorted({"id", "session", "mode", "state", "os", "host", "nickname", "metadataid",
                    "path", "name", "type", "size", "changetime", "timestamp", "source"}));
  for (const char* key : {"host", "nickname", "metadataid", "path", "name", "size", "changetime",
                          "timestamp", "source"}) {
    EXPECT_TRUE(transferMap.value(QString::fromLatin1(key)).isNull()) << key;
  }
  EXPECT_EQ(transferMap.value(QStringLiteral("mode")), QStringLiteral("send"));
  EXPECT_EQ(transferMap.value(QStringLiteral("state")), QStringLiteral("waiting"));
  EXPECT_EQ(transferMap.value(QStringLiteral("type")), QStringLiteral("file"));

  FileModel file;
  file.path = QStringLiteral("a");
  EXPECT_EQ(file.toMap().keys(), sorted({"path", "name", "type", "size", "duration", "changed",
                                         "modified", "author", "cover", "assetid"}));
  EXPECT_TRUE(file.toMap().value(QStringLiteral("author")).isNull());
}

TEST(HistoryModels, ReadingAMapRoundTripsAndIsLenientAboutType) {
  TransferModel transfer;
  transfer.id = QStringLiteral("R1");
  transfer.session = QStringLiteral("S1");
  transfer.mode = TransferType::receive();
  transfer.state = TransferState::transferring();
  transfer.type = MediaType::contact;
  transfer.size = 0;  // zero is a value, not null
  transfer.source = QStringLiteral("external");
  EXPECT_EQ(TransferModel::fromMap(transfer.toMap()), transfer);

  // Pairs a raw value for the "type" key with the type it should read as. Matching is exact, so
  // "VIDEO" falls back to file just like an empty string, a null or a number.
  struct Case {
    QVariant type;
    MediaType expected;
  };
  const Case cases[] = {
      {QStringLiteral("video"), MediaType::video},
      {QStringLiteral("VIDEO"), MediaType::file},
      {QStringLiteral(""), MediaType::file},
      {QVariant(), MediaType::file},
      {QVariant(3), MediaType::file},
  };
  for (const Case& c : cases) {
    // Starting from a complete map each time leaves the type as the only thing that can influence
    // the result.
    QVariantMap map = transfer.toMap();
    map.insert(QStringLiteral("type"), c.type);
    EXPECT_EQ(TransferModel::fromMap(map)->type, c.expected) << c.type.toString().toStdString();
    // Both models must agree on the fallback, though FileModel::fromMap returns a model directly
    // and the transfer version returns an optional.
    QVariantMap fileMap = FileModel().toMap();
    fileMap.insert(QStringLiteral("type"), c.type);
    EXPECT_EQ(FileModel::fromMap(fileMap).type, c.expected) << c.type.toString().toStdString();
  }
  // Absent keys read as nulls.
  QVariantMap sparse{{"mode", "send"}, {"state", "failure"}, {"id", "R2"}};
  const auto read = TransferModel::fromMap(sparse);
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->host, std::nullopt);
  EXPECT_EQ(read->size, std::nullopt);

  QVariantMap unknownMode = transfer.toMap();
  unknownMode.insert(QStringLiteral("mode"), QStringLiteral("upload"));
  // An unknown mode has no fallback, in contrast to an unknown type, so the whole row is rejected.
  EXPECT_FALSE(TransferModel::fromMap(unknownMode).has_value());
}

}  // namespace
}  // namespace zelvo
