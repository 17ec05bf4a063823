#pragma once

#include <QLabel>
#include <QPointer>

#include "pages/home/home_controller.h"
#include "ui/views/base_page.h"
#include "ui/views/image_ex.h"
#include "ui/views/interactive_button.h"
#include "ui/views/shinning_indicator.h"

namespace zelvo {

// The home page: the user row (opens the settings), the picture and the state line.
class HomePage : public BasePage {
  Q_OBJECT

 public:
  explicit HomePage(HomeController* controller, QWidget* parent = nullptr);

  void initState() override;
  void dispose() override;

  InteractiveButton* userRow() const { return userRow_; }
  QLabel* statusLabel() const { return status_; }

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void redraw(const QStringList& ids);

  QPointer<HomeController> controller_;
  InteractiveButton* userRow_;
  PictureView* avatar_;
  QLabel* name_;
  QLabel* status_;
  ShinningIndicator* shinning_;
};

}  // namespace zelvo
