#pragma once

#include <QList>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <optional>

#include <qcoro/qcorotask.h>

namespace zelvo {

// One question with two buttons; the tick box is offered when tickBoxText is not empty.
struct ConfirmRequest {
  QString title;
  QString message;
  QString firstButton;
  QString secondButton;
  QString tickBoxText;
  // Names the box, so that closeConfirm can take it down; may be empty.
  QString name;
};

enum class ConfirmChoice {
  Dismissed,  // closed without a button, or taken down
  First,
  Second,
};

struct ConfirmAnswer {
  ConfirmChoice choice = ConfirmChoice::Dismissed;
  // The tick box was ticked (only with a button chosen).
  bool remember = false;
  friend bool operator==(const ConfirmAnswer&, const ConfirmAnswer&) = default;
};

// One entry of the file dialog's type list.
struct FileFilter {
  QString description;
  QString pattern;
};

// The host's boxes, menus and dialogs. Boxes answer when the user does; failures (a host
// without the answer) throw HostError.
class Dialogs {
 public:
  virtual ~Dialogs() = default;

  virtual QCoro::Task<ConfirmAnswer> confirm(ConfirmRequest request) = 0;
  // Takes down the open confirm box of that name, which answers Dismissed; a box already
  // answered, or none, changes nothing.
  virtual void closeConfirm(QString name) = 0;
  // True when the button was chosen.
  virtual QCoro::Task<bool> alert(QString message, QString buttonText) = 0;
  // The entered text; nullopt when cancelled.
  virtual QCoro::Task<std::optional<QString>> input(QString prompt, QString hint,
                                                    QString buttonText) = 0;
  virtual void showSettings() = 0;
  virtual void showMainMenu(bool transferPageShown) = 0;
  // A menu of text ids at `at` (in the page's coordinates): the 1-based chosen item, 0 for none.
  virtual QCoro::Task<int> showMenu(QPointF at, QStringList itemIds) = 0;
  // Chosen full paths; nullopt when cancelled.
  virtual QCoro::Task<std::optional<QStringList>> openFiles(QList<FileFilter> filters,
                                                            QString firstFolder, bool multiple) = 0;
};

}  // namespace zelvo
