#pragma once

#include <QString>

#include "ui/views/base_page.h"

namespace zelvo {

class Navigator;

// A page whose view does not exist yet: its name and Back, so nobody is stuck on it.
class PlaceholderPage : public BasePage {
  Q_OBJECT

 public:
  explicit PlaceholderPage(const QString& routeName, QWidget* parent = nullptr);

 Q_SIGNALS:
  void backRequested();
};

}  // namespace zelvo
