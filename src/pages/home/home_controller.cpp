#include "pages/home/home_controller.h"

#include <QPointer>

#include "base/logging.h"
#include "common/log_failure.h"
#include "l10n/app_localizations.h"
#include "plugins/business_plugin.h"
#include "plugins/shell.h"
#include "service/platform_mediator.h"
#include "upgrade/upgrade_service.h"

namespace zelvo {

HomeController::HomeController(SetUp setUp, QObject* parent)
    : QObject(parent), setUp_(std::move(setUp)) {}

HomeController::~HomeController() { onDispose(); }

const char* HomeController::statusKey() const {
  switch (status_) {
    case Status::Initializing: return "scanPCTips_Initializing";
    case Status::Ready: return "scanPCTips_Hotspot_waiting";
    case Status::Failed: return "scanPCTips_Initialization_failed";
  }
  return "scanPCTips_Initializing";
}

void HomeController::onInitState() {
  if (started_) return;
  started_ = true;
  PlatformMediator& mediator = PlatformMediator::shared();
  // On the home page the window closes without a question.
  mediator.own(NativeEvent::close, this,
               [](const QVariant&) { WindowCommand::SC_CLOSE.send(); });
  mediator.own(NativeEvent::menu, this, [](const QVariant&) {
    logFailure(BusinessPlugin::showMainMenu(false), lcPages(), "main menu:");
  });
  connect(&mediator, &PlatformMediator::nativeEvent, this,
          [this](NativeEvent event, const QVariant&) {
            if (event == NativeEvent::userNameChanged || event == NativeEvent::iconChanged)
              logFailure(readUser(), lcPages(), "user:");
            if (event == NativeEvent::languageChanged)
              logFailure(l10n::followHostLanguage(), lcPages(), "language:");
          });
  logFailure(start(), lcPages(), "home set-up:");
}

void HomeController::onDispose() {
  if (!started_) return;
  PlatformMediator& mediator = PlatformMediator::shared();
  mediator.release(NativeEvent::close, this);
  mediator.release(NativeEvent::menu, this);
  disconnect(&mediator, nullptr, this, nullptr);
  started_ = false;
}

void HomeController::onTapUserName() {
  logFailure(BusinessPlugin::showSettings(), lcPages(), "settings:");
}

QCoro::Task<void> HomeController::start() {
  QPointer<HomeController> self(this);
  co_await l10n::followHostLanguage();
  if (!self) co_return;
  co_await readUser();
  if (!self) co_return;
  const bool ready = setUp_ ? co_await setUp_() : true;
  if (!self) co_return;
  // Not awaited: a feed that is slow or absent never holds the page up.
  if (ready) UpgradeService::startCheck();
  status_ = ready ? Status::Ready : Status::Failed;
  Q_EMIT updateRequested({QStringLiteral("statusId")});
}

QCoro::Task<void> HomeController::readUser() {
  QPointer<HomeController> self(this);
  const QString name = co_await BusinessPlugin::username();
  const int avatar = co_await BusinessPlugin::avatar();
  if (!self) co_return;
  userName_ = name;
  avatar_ = avatar;
  Q_EMIT updateRequested({QStringLiteral("userInfoId")});
}

}  // namespace zelvo
