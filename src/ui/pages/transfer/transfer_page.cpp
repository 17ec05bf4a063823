#include "ui/pages/transfer/transfer_page.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHBoxLayout>
#include <QMimeData>
#include <QUrl>
#include <QVBoxLayout>

#include "base/logging.h"
#include "common/log_failure.h"
#include "pages/transfer/size_text.h"
#include "ui/theme.h"

namespace zelvo {

namespace {

QString entryText(const TransferFileEntry& entry) {
  const TransferPageItem& item = entry.item;
  const QString direction = item.transferType == TransferType::send() ? QStringLiteral("↑")
                                                                      : QStringLiteral("↓");
  QString state;
  if (item.state == TransferState::transferring())
    state = QStringLiteral("%1%  %2").arg(int(item.progress * 100)).arg(entry.speedText());
  else if (item.state == TransferState::finished())
    state = QStringLiteral("✓");
  else if (item.state == TransferState::failure())
    state = QStringLiteral("✕");
  else if (item.state == TransferState::cancelled())
    state = QStringLiteral("—");
  return QStringLiteral("%1 %2   %3   %4").arg(direction, item.name, entry.sizeString, state);
}

}  // namespace

QStringList droppedPaths(const QMimeData& data) {
  QStringList paths;
  // URLs carry escapes ("%20"); the local path is the decoded one.
  for (const QUrl& url : data.urls())
    if (url.isLocalFile()) paths << url.toLocalFile();
  return paths;
}

TransferPage::TransferPage(TransferPageController* controller, QWidget* parent)
    : ControllerPage(controller, parent) {
  setObjectName(QStringLiteral("TransferPage"));
  setAcceptDrops(true);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(16, 12, 16, 12);
  auto* top = new QHBoxLayout;
  peer_ = new QLabel(this);
  peer_->setFont(theme::titleFont());
  peer_->setTextFormat(Qt::PlainText);
  top->addWidget(peer_, 1);
  column->addLayout(top);
  // Send, look at what arrived, widen for the history, leave.
  auto* actions = new QHBoxLayout;
  files_ = new QPushButton(this);
  pictures_ = new QPushButton(this);
  received_ = new QPushButton(this);
  history_ = new QPushButton(this);
  for (QPushButton* b : {files_, pictures_, received_, history_}) actions->addWidget(b);
  actions->addStretch(1);
  disconnect_ = new QPushButton(this);
  disconnect_->setObjectName(QStringLiteral("disconnectButton"));
  actions->addWidget(disconnect_);
  column->addLayout(actions);
  hint_ = new QLabel(this);
  hint_->setStyleSheet(QStringLiteral("color: #8A8A8A;"));
  hint_->setWordWrap(true);
  column->addWidget(hint_);
  list_ = new QListWidget(this);
  list_->setObjectName(QStringLiteral("transferList"));
  list_->setFrameShape(QFrame::NoFrame);
  list_->setTextElideMode(Qt::ElideMiddle);
  column->addWidget(list_, 1);

  if (controller_) {
    peer_->setText(controller_->userName());
    connect(controller_, &TransferPageController::entryAdded, this, &TransferPage::addEntry);
    connect(files_, &QPushButton::clicked, controller_, [c = controller_] {
      if (c) logFailure(c->onTapFiles(), lcPages(), "files:");
    });
    connect(pictures_, &QPushButton::clicked, controller_, [c = controller_] {
      if (c) logFailure(c->onTapPhoto(), lcPages(), "pictures:");
    });
    connect(received_, &QPushButton::clicked, controller_, [c = controller_] {
      if (c) logFailure(c->onTapReceived(), lcPages(), "received files:");
    });
    connect(history_, &QPushButton::clicked, controller_, [c = controller_] {
      if (c) logFailure(c->onTapHistory(), lcPages(), "history:");
    });
    connect(disconnect_, &QPushButton::clicked, controller_, [c = controller_] {
      if (c) logFailure(c->onTapDisconnect(), lcPages(), "disconnect:");
    });
  }
  retranslate();
}

void TransferPage::addEntry(const std::shared_ptr<TransferFileEntry>& entry) {
  auto* row = new QListWidgetItem(entryText(*entry), list_);
  row->setToolTip(entry->item.name);
  std::weak_ptr<TransferFileEntry> weak = entry;
  connect(entry.get(), &TransferFileEntry::itemUpdated, this, [this, row, weak] {
    if (const auto e = weak.lock(); e && list_->row(row) >= 0) row->setText(entryText(*e));
  });
  list_->scrollToBottom();
}

void TransferPage::dragEnterEvent(QDragEnterEvent* event) {
  for (const QUrl& url : event->mimeData()->urls()) {
    if (url.isLocalFile()) {
      event->acceptProposedAction();
      return;
    }
  }
}

void TransferPage::dropEvent(QDropEvent* event) {
  const QStringList paths = droppedPaths(*event->mimeData());
  if (paths.isEmpty() || !controller_) return;
  event->acceptProposedAction();
  logFailure(controller_->send(paths), lcPages(), "dropped files:");
}

void TransferPage::retranslate() {
  files_->setText(qtTrId("connectedFiles"));
  pictures_->setText(qtTrId("connectedPictures"));
  received_->setText(qtTrId("scanPCRev_File"));
  history_->setText(qtTrId("connectedHistory"));
  disconnect_->setText(qtTrId("settingDisconnect"));
  hint_->setText(qtTrId("connectedDragFiles"));
}

}  // namespace zelvo
