#include "ui/pages/home/home_page.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "ui/theme.h"

namespace zelvo {

HomePage::HomePage(HomeController* controller, QWidget* parent)
    : BasePage(parent), controller_(controller) {
  setObjectName(QStringLiteral("HomePage"));
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(24, 16, 24, 24);
  column->setSpacing(12);

  userRow_ = new InteractiveButton(
      [](InteractiveButton& button, InteractiveButtonState state) {
        button.setStyleSheet(state == InteractiveButtonState::normal
                                 ? QString()
                                 : QStringLiteral("#userRow { background: %1; border-radius: 6px; }")
                                       .arg(state == InteractiveButtonState::hover
                                                ? QStringLiteral("rgba(43,123,240,0.08)")
                                                : QStringLiteral("rgba(43,123,240,0.16)")));
      },
      this);
  userRow_->setObjectName(QStringLiteral("userRow"));
  userRow_->setAttribute(Qt::WA_StyledBackground);
  auto* row = new QHBoxLayout(userRow_);
  row->setContentsMargins(6, 6, 6, 6);
  row->setSpacing(10);
  avatar_ = image_ex::fullName(image_ex::iconName(0), QSize(40, 40), userRow_);
  avatar_->setAttribute(Qt::WA_TransparentForMouseEvents);
  row->addWidget(avatar_);
  name_ = new QLabel(userRow_);
  name_->setFont(theme::titleFont());
  name_->setAttribute(Qt::WA_TransparentForMouseEvents);
  name_->setTextFormat(Qt::PlainText);
  row->addWidget(name_, 1);
  column->addWidget(userRow_);

  auto* picture = image_ex::name(QStringLiteral("home_picture.png"), QSize(), this);
  picture->setMinimumHeight(200);
  picture->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  column->addWidget(picture, 1);

  shinning_ = new ShinningIndicator(5, QColor::fromRgba(theme::kPrimary),
                                    QColor::fromRgba(0x332B7BF0), Qt::Horizontal, this);
  column->addWidget(shinning_, 0, Qt::AlignHCenter);
  status_ = new QLabel(this);
  status_->setObjectName(QStringLiteral("statusLabel"));
  status_->setAlignment(Qt::AlignCenter);
  status_->setWordWrap(true);
  status_->setStyleSheet(QStringLiteral("color: #8A8A8A;"));
  column->addWidget(status_);

  if (controller_) {
    connect(controller_, &HomeController::updateRequested, this, &HomePage::redraw);
    connect(userRow_, &InteractiveButton::tapped, controller_, &HomeController::onTapUserName);
  }
  redraw({});
}

void HomePage::initState() {
  if (controller_) controller_->onInitState();
}

void HomePage::dispose() {
  if (controller_) controller_->onDispose();
}

void HomePage::changeEvent(QEvent* event) {
  BasePage::changeEvent(event);
  if (event->type() == QEvent::LanguageChange) redraw({});
}

void HomePage::redraw(const QStringList& ids) {
  if (!controller_) return;
  const bool all = ids.isEmpty();
  if (all || ids.contains(QStringLiteral("userInfoId"))) {
    avatar_->setResource(image_ex::iconName(controller_->avatar()));
    name_->setText(controller_->userName());
  }
  if (all || ids.contains(QStringLiteral("statusId"))) {
    status_->setText(qtTrId(controller_->statusKey()));
    shinning_->setVisible(controller_->status() == HomeController::Status::Initializing);
  }
}

}  // namespace zelvo
