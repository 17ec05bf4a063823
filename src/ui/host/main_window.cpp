#include "ui/host/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include "l10n/app_localizations.h"
#include "ui/theme.h"
#include "ui/views/picture_view.h"

namespace zelvo {

namespace {

// Three short bars: the menu button's picture, drawn in the text colour so it follows the theme.
QIcon menuIcon(const QColor& colour) {
  QPixmap pixmap(QSize(36, 36));
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(colour, 3, Qt::SolidLine, Qt::RoundCap));
  for (int y : {10, 18, 26}) painter.drawLine(QPointF(8, y), QPointF(28, y));
  painter.end();
  return QIcon(pixmap);
}

}  // namespace

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent) {
  auto* central = new QWidget(this);
  auto* column = new QVBoxLayout(central);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);

  band_ = new QWidget(central);
  band_->setObjectName(QStringLiteral("titleBand"));
  band_->setFixedHeight(kTitleHeight);
  band_->setAutoFillBackground(true);
  band_->setBackgroundRole(QPalette::Window);
  auto* row = new QHBoxLayout(band_);
  row->setContentsMargins(12, 0, 6, 0);
  row->setSpacing(8);
  row->addWidget(
      pictures::fullName(QStringLiteral("basic/about/AboutIcon.png"), QSize(22, 22), band_));
  title_ = new QLabel(band_);
  QFont font = title_->font();
  font.setPixelSize(14);
  font.setWeight(QFont::DemiBold);
  title_->setFont(font);
  row->addWidget(title_);
  row->addStretch(1);
  menuButton_ = new QToolButton(band_);
  menuButton_->setObjectName(QStringLiteral("menuButton"));
  menuButton_->setAutoRaise(true);
  menuButton_->setIcon(menuIcon(palette().color(QPalette::WindowText)));
  menuButton_->setIconSize(QSize(18, 18));
  menuButton_->setFixedSize(32, 32);
  menuButton_->setCursor(Qt::PointingHandCursor);
  connect(menuButton_, &QToolButton::clicked, this, &MainWindow::menuClicked);
  row->addWidget(menuButton_);
  column->addWidget(band_);

  setCentralWidget(central);
  retranslate();
  setContentSize(QSize(400, 640));
}

void MainWindow::setView(QWidget* view) {
  auto* column = static_cast<QVBoxLayout*>(centralWidget()->layout());
  if (view_) {
    column->removeWidget(view_);
    view_->deleteLater();
  }
  view_ = view;
  if (view_) column->addWidget(view_, 1);
}

void MainWindow::setViewMargin(int top) {
  margin_ = qMax(0, top);
  band_->setVisible(margin_ > 0);
  if (margin_ > 0) band_->setFixedHeight(margin_);
}

void MainWindow::setContentSize(QSize size) {
  if (!size.isValid()) return;
  // Fixed: the pages are laid out for exactly these sizes.
  setFixedSize(size);
}

void MainWindow::closeForGood() {
  closing_ = true;
  close();
}

void MainWindow::closeEvent(QCloseEvent* event) {
  if (closing_) {
    event->accept();
    return;
  }
  event->ignore();
  if (hideOnClose_ && hideOnClose_()) {
    // Connections and the listener stay; the tray brings the window back.
    hide();
    Q_EMIT hiddenOnClose();
    return;
  }
  // From the event loop: the program may answer at once with a close for good, which Qt drops
  // while this close event is still being handled.
  QMetaObject::invokeMethod(this, &MainWindow::closeRequested, Qt::QueuedConnection);
}

void MainWindow::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() == QEvent::LanguageChange) {
    // Arabic and Hebrew lay the whole window out right to left.
    const QString table = l10n::currentCatalogue();
    if (!table.isEmpty()) QApplication::setLayoutDirection(l10n::layoutDirection(table));
    retranslate();
  }
}

void MainWindow::retranslate() {
  const QString name = qtTrId("commonAppName");
  setWindowTitle(name);
  title_->setText(name);
  menuButton_->setToolTip(qtTrId("hostMenu"));
  menuButton_->setAccessibleName(qtTrId("hostMenu"));
}

}  // namespace zelvo
