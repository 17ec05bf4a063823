#pragma once

#include <QMargins>
#include <QString>
#include <QWidget>

#include "transfer/file_format.h"
#include "ui/views/resource_picture.h"

namespace zelvo {

// Shows one picture at the size of the widget: a page picture, a full resource name or a local
// file. Pictures load without blocking the window and appear when ready.
class PictureView : public QWidget {
  Q_OBJECT

 public:
  enum class Fit { Contain, Cover, Fill };

  explicit PictureView(QWidget* parent = nullptr);

  // A full resource name ("pc/guide_1.png", "basic/Avatar/ID_3.png").
  void setResource(const QString& resourceName);
  // A local file: a photo is shown itself (decoded at width 100 off the event thread); anything
  // else, or a photo that does not decode, as the icon of its file format.
  void setLocalFile(const QString& path);
  void setFit(Fit fit);
  // Stretches only the middle of the picture (margins in the picture's own pixels).
  void setCenterSlice(QMargins slice);
  // A picture that points somewhere (an arrow) is drawn mirrored in right-to-left layouts.
  void setMirroredRightToLeft(bool mirrored);

  // The resource shown (or about to be); empty for a photo shown itself.
  const QString& resourceName() const { return resourceName_; }
  bool isLoaded() const { return picture_ != nullptr; }
  QSize sizeHint() const override;

 Q_SIGNALS:
  void loaded();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void show(PicturePtr picture);

  QString resourceName_;
  PicturePtr picture_;
  Fit fit_ = Fit::Contain;
  QMargins slice_;
  bool mirroredRightToLeft_ = false;
  quint64 generation_ = 0;
};

// The picture helpers every page uses, with the resource-name rules.
namespace pictures {

// A page picture's resource name: avatars ("ID_…") under "basic/Avatar/", every other page
// picture in the pages' folder "pc/".
QString resourceName(const QString& name);
// The avatar picture of a number: 1 to 8, else the default one.
QString iconName(int avatar);
// The page picture of a file format (unsupported and photos: the plain file).
QString fileIcon(FileFormatType format);

PictureView* name(const QString& name, QSize size, QWidget* parent = nullptr);
PictureView* fullName(const QString& fullName, QSize size, QWidget* parent = nullptr);
PictureView* path(const QString& path, QSize size, QWidget* parent = nullptr);

// Starts loading a page picture ahead of use.
void precache(const QString& name);

// A photo decoded at `width` pixels wide (enlarging allowed), turned as its camera says; a null
// image when it does not decode. Blocking: run it off the event thread.
QImage decodePhoto(const QString& path, int width = 100);

}  // namespace pictures

}  // namespace zelvo
