/*
 * Builds a fixed-width dialog from translated texts: a title row with a close button, then two
 * reasons, each with its remedy, and a picture. The link to the network settings sits in the first
 * remedy and calls the function given by the caller. openOver() creates the dialog on the heap and
 * returns without waiting for it to close.
 */
#include "ui/views/unsupported_hotspot_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "ui/views/link_button.h"
#include "ui/views/picture_button.h"
#include "ui/views/picture_view.h"

namespace zelvo {

namespace {
// Plain text keeps Qt from reading a translation as markup. The label belongs to the parent
// widget, so callers need not delete it.
QLabel* paragraph(const QString& text, QWidget* parent, bool bold = false) {
  auto* label = new QLabel(text, parent);
  label->setWordWrap(true);
  label->setTextFormat(Qt::PlainText);
  if (bold) {
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
  }
  return label;
}
}  // namespace

UnsupportedHotspotDialog::UnsupportedHotspotDialog(std::function<void()> openNetworkSettings,
                                                   QWidget* parent)
    : QDialog(parent) {
  setObjectName(QStringLiteral("unsupportedHotspotDialog"));
  setWindowTitle(qtTrId("scanPCTips_hotspot_not_sup"));
  setFixedWidth(300);
  auto* column = new QVBoxLayout(this);
  column->setSpacing(8);

  auto* titleRow = new QHBoxLayout;
  auto* title = new QLabel(qtTrId("scanPCTips_hotspot_not_sup"), this);
  title->setAlignment(Qt::AlignCenter);
  title->setWordWrap(true);
  QFont font = title->font();
  font.setPixelSize(15);
  font.setBold(true);
  title->setFont(font);
  auto* close = new PictureButton(QStringLiteral("close"), QSize(30, 30), this);
  close->setObjectName(QStringLiteral("closeButton"));
  connect(close, &InteractiveButton::tapped, this, &QDialog::reject);
  // As wide as the close button on the other side, so the title is centred in the dialog and not
  // just in the space left over.
  titleRow->addSpacing(30);
  titleRow->addWidget(title, 1);
  titleRow->addWidget(close, 0, Qt::AlignTop);
  column->addLayout(titleRow);

  column->addWidget(paragraph(qtTrId("scanPCSoftAP_Not_Sup_Rea1"), this, true));
  column->addWidget(paragraph(qtTrId("scanPCSoftAP_Not_Sup_Sol"), this));
  link_ = new LinkButton(this);
  link_->setText(qtTrId("scanPCClick_To_Open_NCPA"));
  link_->label()->setWordWrap(true);
  // The function is copied into the connection, so it lives as long as the link does. An empty one
  // makes the click do nothing.
  connect(link_, &InteractiveButton::tapped, this, [openNetworkSettings] {
    if (openNetworkSettings) openNetworkSettings();
  });
  column->addWidget(link_);
  column->addWidget(paragraph(qtTrId("scanPCSoftAP_Not_Sup_Sol_1"), this));
  column->addWidget(paragraph(qtTrId("scanPCSoftAP_Not_Sup_Rea2"), this, true));
  // Both remedies begin with the same catalogue text; here the second remedy's own text is joined
  // to it in one paragraph.
  column->addWidget(
      paragraph(qtTrId("scanPCSoftAP_Not_Sup_Sol") + qtTrId("scanPCSoftAP_Not_Sup_Sol_2"), this));
  column->addWidget(pictures::name(QStringLiteral("one_net_connect.jpg"), QSize(260, 130), this), 0,
                    Qt::AlignHCenter);
}

void UnsupportedHotspotDialog::openOver(QWidget* parent,
                                        std::function<void()> openNetworkSettings) {
  // The parent must not be null, since its top-level window is looked up here and becomes the
  // dialog's owner.
  auto* dialog = new UnsupportedHotspotDialog(std::move(openNetworkSettings), parent->window());
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->open();
}

}  // namespace zelvo
