/*
 * Builds a page with the route's name and a Back button, centred between two equal stretches.
 */
#include "ui/views/placeholder_page.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace zelvo {

PlaceholderPage::PlaceholderPage(const QString& routeName, QWidget* parent) : BasePage(parent) {
  auto* column = new QVBoxLayout(this);
  column->addStretch(1);
  auto* name = new QLabel(routeName, this);
  name->setAlignment(Qt::AlignCenter);
  name->setStyleSheet(QStringLiteral("color: #8A8A8A;"));
  column->addWidget(name);
  auto* back = new QPushButton(qtTrId("scanPCBack"), this);
  back->setObjectName(QStringLiteral("backButton"));
  // The page does not navigate itself: PageStack listens for backRequested and pops the route.
  connect(back, &QPushButton::clicked, this, &PlaceholderPage::backRequested);
  column->addWidget(back, 0, Qt::AlignHCenter);
  column->addStretch(1);
}

}  // namespace zelvo
