#include "analytics/statistics_upload.h"

#include <gtest/gtest.h>

#include <QNetworkProxy>
#include <QUrlQuery>

#include "analytics/statistics.h"
#include "analytics/statistics_event.h"
#include "analytics/statistics_recorder.h"
#include "analytics/upload_envelope.h"
#include "host/fake_command_runner.h"
#include "host/host.h"
#include "host/settings_store.h"
#include "host/shell_host.h"
#include "identity/application.h"
#include "plugins/business_plugin.h"
#include "plugins/shell.h"
#include "statistics_fixture.h"
#include "storage/platform_service.h"
#include "support/netns.h"
#include "support/statistics_collector.h"

ZELVO_ENTER_PRIVATE_NETWORK_AT_START()

namespace zelvo {
namespace {

using Answer = test::StatisticsCollector::Answer;
using Outcome = StatisticsUpload::Outcome;

// Stored rows, an uploader pointed at a collector that holds the private key, everything inside
// this process's own network namespace.
class StatisticsUploadTest : public test::StatisticsFixture {
 protected:
  void SetUp() override {
    ZELVO_REQUIRE_PRIVATE_NETWORK();
    StatisticsFixture::SetUp();
    QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
    ASSERT_TRUE(collector_.key().ok());
    ASSERT_TRUE(collector_.listen());
  }

  StatisticsOptions uploadOptions() const {
    StatisticsOptions o = options();
    o.urlPath = collector_.url();
    o.publicKeyDer = *UploadEnvelope::publicKeyFromBase64(collector_.key().publicKeyBase64());
    o.requestTimeout = std::chrono::milliseconds(300);
    return o;
  }

  // Stores `count` rows of two events each; their ids.
  QList<qint64> storeRows(int count) {
    for (int i = 0; i < count; ++i) {
      StatisticsBatch log;
      log.header = QStringLiteral(R"({"tellam_id":"TEST-ID","row":%1})").arg(i);
      for (int e = 0; e < 2; ++e) {
        StatisticsEvent event{1000 + e, StatisticsEvent::EventType::Custom,
                              QStringLiteral("E%1_%2").arg(i).arg(e), Json{{"n", e}}};
        log.events += statistics_line::eventLine(event);
      }
      EXPECT_TRUE(test::await(store_->saveItems(log)));
    }
    QList<qint64> ids;
    for (const StatisticsBatch& row : rows()) ids << row.id;
    return ids;
  }

  static QList<qint64> idsOf(const Json& batch) {
    QList<qint64> ids;
    for (const Json& item : batch) ids << item["id"].get<qint64>();
    return ids;
  }

  test::StatisticsCollector collector_;
};

TEST_F(StatisticsUploadTest, ConfirmedBatchesAreDecryptedIntactAndDeleted) {
  const QList<qint64> ids = storeRows(2);
  const QList<StatisticsBatch> before = rows();
  StatisticsUpload upload(uploadOptions(), store_.get());
  EXPECT_EQ(test::await(upload.runOnce()), Outcome::Confirmed);

  ASSERT_TRUE(collector_.problems().isEmpty()) << collector_.problems().join(", ").toStdString();
  ASSERT_EQ(collector_.batches().size(), 1);
  const Json& batch = collector_.batches().first();
  ASSERT_TRUE(batch.is_array());
  ASSERT_EQ(batch.size(), 2u);
  for (int i = 0; i < 2; ++i) {
    const Json& item = batch[i];
    std::vector<std::string> keys;
    for (auto it = item.begin(); it != item.end(); ++it) keys.push_back(it.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"header", "events", "lat", "lng", "id"}));
    EXPECT_EQ(item["id"], ids[i]);
    EXPECT_EQ(item["header"], *json::parse(before[i].header.toStdString()));
    EXPECT_TRUE(item["lat"].is_null() && item["lng"].is_null());
    // Each line carries its row's id before the separator.
    const QString events = json::toQString(item["events"].get<std::string>());
    const QStringList lines = events.split(statistics_line::kSeparator, Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2);
    for (const QString& line : lines)
      EXPECT_TRUE(line.endsWith(statistics_line::kField + QString::number(ids[i])))
          << line.toStdString();
  }

  const auto& request = collector_.server().requests().first();
  EXPECT_EQ(request.method, "POST");
  EXPECT_EQ(request.headers.value("accept-charset"), "UTF-8");
  EXPECT_EQ(QUrlQuery(QUrl(QString::fromUtf8(request.target)).query())
                .queryItemValue(QStringLiteral("length")),
            QString::number(request.body.size()));
  EXPECT_TRUE(rows().isEmpty());
}

TEST_F(StatisticsUploadTest, UnconfirmedBatchesStayAndTheSameRowsGoAgainNextRun) {
  const struct {
    const char* what;
    Answer answer;
  } cases[] = {
      {"200 with a length that is not the envelope's", Answer::WrongLength},
      {"500", Answer::ServerError},
      {"no answer within the limit", Answer::Silent},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const QList<qint64> ids = storeRows(3);
    const int postsBefore = collector_.postCount();
    StatisticsUpload upload(uploadOptions(), store_.get());
    collector_.setAnswer(c.answer);

    auto first = upload.runOnce();
    if (c.answer == Answer::Silent) {
      // A tick while a run waits for its answer does nothing.
      ASSERT_TRUE(test::waitUntil([&] { return collector_.postCount() == postsBefore + 1; }));
      EXPECT_TRUE(upload.busy());
      EXPECT_EQ(test::await(upload.runOnce()), Outcome::Skipped);
    }
    EXPECT_EQ(test::await(std::move(first)), Outcome::Failed);
    EXPECT_EQ(collector_.postCount(), postsBefore + 1);
    EXPECT_FALSE(upload.busy());
    EXPECT_EQ(rows().size(), 3);

    collector_.setAnswer(Answer::Confirm);
    EXPECT_EQ(test::await(upload.runOnce()), Outcome::Confirmed);
    ASSERT_EQ(collector_.postCount(), postsBefore + 2);
    const auto& batches = collector_.batches();
    EXPECT_EQ(idsOf(batches[batches.size() - 2]), ids);
    EXPECT_EQ(batches[batches.size() - 2], batches.last());
    EXPECT_TRUE(rows().isEmpty());
  }
}

TEST_F(StatisticsUploadTest, AtMostFiftyOldestRowsPerRunAndNothingPostedWhenEmpty) {
  StatisticsUpload upload(uploadOptions(), store_.get());
  EXPECT_EQ(test::await(upload.runOnce()), Outcome::Empty);
  EXPECT_EQ(collector_.server().requestCount(), 0);

  const QList<qint64> ids = storeRows(53);
  EXPECT_EQ(test::await(upload.runOnce()), Outcome::Confirmed);
  EXPECT_EQ(idsOf(collector_.batches().last()), ids.mid(0, 50));
  EXPECT_EQ(test::await(upload.runOnce()), Outcome::Confirmed);
  EXPECT_EQ(idsOf(collector_.batches().last()), ids.mid(50));
  EXPECT_EQ(test::await(upload.runOnce()), Outcome::Empty);
  EXPECT_EQ(collector_.server().requestCount(), 2);
}

TEST_F(StatisticsUploadTest, AnEnvelopeThatCannotBeMadeKeepsTheRowsAndPostsNothing) {
  storeRows(1);
  StatisticsOptions o = uploadOptions();
  o.publicKeyDer = "not a key";
  StatisticsUpload upload(o, store_.get());
  EXPECT_EQ(test::await(upload.runOnce()), Outcome::Failed);
  EXPECT_EQ(collector_.server().requestCount(), 0);
  EXPECT_EQ(rows().size(), 1);
}

// The user's switch, through the host's settings store, as the program reads it.
class StatisticsSwitchTest : public StatisticsUploadTest {
 protected:
  void SetUp() override {
    StatisticsUploadTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    LinuxHost::Options hostOptions;
    hostOptions.facts = SystemFacts{QStringLiteral("1.2.3"), QStringLiteral("6.1"),
                                    QStringLiteral("desktop"), QStringLiteral("DE")};
    hostOptions.network.interfaces = [] { return QList<InterfaceInfo>{}; };
    host_ = std::make_unique<LinuxHost>(
        HostPaths::forProfile(folder() + QStringLiteral("/profile")),
        std::make_shared<test::FakeCommandRunner>(), MethodChannelMessenger::shared(), hostOptions);
    host_->install();
  }
  void TearDown() override {
    StatisticsUploadTest::TearDown();
    host_.reset();
    Shell::resetForTesting();
    BusinessPlugin::resetForTesting();
    Application::resetForTesting();
  }

  void setValue(const QString& name, const QVariant& value) {
    host_->settings().setValue(ShellHost::registryKey(Shell::kRegistryKey, name), value);
  }
  void switchOn() {
    setValue(StatisticsSettings::kUrlKey, collector_.url());
    setValue(StatisticsSettings::kPublicKeyKey, collector_.key().publicKeyBase64());
    setValue(StatisticsSettings::kEnabledKey, true);
  }

  std::unique_ptr<LinuxHost> host_;
};

// Every message of the program's categories with its level, while it lives.
class MessageLog {
 public:
  MessageLog() {
    current() = this;
    previous_ = qInstallMessageHandler(&MessageLog::handle);
  }
  ~MessageLog() {
    qInstallMessageHandler(previous_);
    current() = nullptr;
  }
  // The texts logged above debug.
  QStringList aboveDebug;

 private:
  static MessageLog*& current() {
    static MessageLog* log = nullptr;
    return log;
  }
  static void handle(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (current() && type != QtDebugMsg && context.category &&
        QByteArray(context.category).startsWith("zelvo."))
      current()->aboveDebug << text;
  }
  QtMessageHandler previous_ = nullptr;
};

TEST_F(StatisticsSwitchTest, OffByDefaultNothingIsStoredOrSent) {
  test::await(Analytics::setup(folder()));
  EXPECT_FALSE(Analytics::collecting());
  Statistics::connectResultEvent(true, QStringLiteral("qrcode"), QStringLiteral("lan"), 0);
  test::spin(std::chrono::milliseconds(100));
  EXPECT_TRUE(rows().isEmpty());

  // On, but without a URL and key: still only logged.
  setValue(StatisticsSettings::kEnabledKey, true);
  test::await(Analytics::setup(folder()));
  EXPECT_FALSE(Analytics::collecting());
}

TEST_F(StatisticsSwitchTest, OnCollectsWithThisMachinesHeaderAndOffDeletesWhatWasStored) {
  switchOn();
  test::await(Analytics::setup(folder()));
  ASSERT_TRUE(Analytics::collecting());
  Statistics::connectResultEvent(true, QStringLiteral("qrcode"), QStringLiteral("lan"), 0);
  test::await(Analytics::flush());
  auto stored = rows();
  ASSERT_EQ(stored.size(), 1);
  const auto header = json::parse(stored[0].header.toStdString());
  ASSERT_TRUE(header);
  EXPECT_EQ((*header)["os_name"], "linux");
  EXPECT_EQ((*header)["os_ver"], "6.1");
  EXPECT_EQ((*header)["app_ver_name"], "1.2.3");
  EXPECT_EQ((*header)["country"], "de");
  EXPECT_EQ((*header)["tellam_id"], (*header)["device_id"]);
  EXPECT_FALSE((*header)["tellam_id"].get<std::string>().empty());

  // The uploader the set-up made posts to the configured collector.
  EXPECT_EQ(test::await(Analytics::uploader()->runOnce()), Outcome::Confirmed);
  ASSERT_EQ(collector_.batches().size(), 1);
  EXPECT_TRUE(rows().isEmpty());

  Statistics::connectResultEvent(false, QStringLiteral("lan"), QStringLiteral("ap"), 0);
  test::await(Analytics::flush());
  ASSERT_EQ(rows().size(), 1);

  setValue(StatisticsSettings::kEnabledKey, false);
  test::await(Analytics::setup(folder()));
  EXPECT_FALSE(Analytics::collecting());
  EXPECT_TRUE(rows().isEmpty());
  Statistics::connectResultEvent(true, QStringLiteral("qrcode"), QStringLiteral("lan"), 0);
  test::spin(std::chrono::milliseconds(100));
  EXPECT_TRUE(rows().isEmpty());
  EXPECT_EQ(collector_.postCount(), 1);
}

TEST_F(StatisticsSwitchTest, FeedbackTravelsOnlyWhileCollectingAndIsNeverLoggedAboveDebug) {
  const QString text = QStringLiteral("the radar froze after 7f3a");
  const QString email = QStringLiteral("ann@mail.example");
  const QVariantList feedback{text, email};
  MessageLog log;

  test::await(Analytics::setup(folder()));
  ASSERT_FALSE(Analytics::collecting());
  EXPECT_FALSE(Statistics::feedbackEvent(feedback));
  test::spin(std::chrono::milliseconds(100));
  EXPECT_TRUE(rows().isEmpty());

  switchOn();
  test::await(Analytics::setup(folder()));
  ASSERT_TRUE(Analytics::collecting());
  const struct {
    const char* what;
    QVariant value;
  } refused[] = {
      {"one text", QVariantList{text}},
      {"three texts", QVariantList{text, email, email}},
      {"a number inside", QVariantList{text, 3}},
      {"null", QVariant()},
      {"a text", text},
  };
  for (const auto& c : refused) {
    SCOPED_TRACE(c.what);
    EXPECT_FALSE(Statistics::feedbackEvent(c.value));
  }
  EXPECT_TRUE(Statistics::feedbackEvent(feedback));
  test::await(Analytics::flush());
  const auto stored = rows();
  ASSERT_EQ(stored.size(), 1);
  EXPECT_TRUE(stored[0].events.contains("VE_Click"));
  EXPECT_TRUE(stored[0].events.contains(text));

  for (const QString& line : log.aboveDebug) {
    EXPECT_FALSE(line.contains(text)) << line.toStdString();
    EXPECT_FALSE(line.contains(email)) << line.toStdString();
  }
}

}  // namespace
}  // namespace zelvo
