#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QString>
#include <QWidget>

#include "progress_control/colors.h"
#include "progress_control/progress_cyl.h"
#include "progress_control/text_font.h"

namespace nur::qt {

// The widgets the main window's layout is made of, besides the progress bar and the picture.

// A colour value of the layout, system colour references taken from the palette.
QColor LayoutColor(pcyl::TColor color, const QPalette& palette);
// The layout's font, |Height| pixels high: its named face, or one of about the same widths.
QFont LayoutFont(const pcyl::TFont& font);

// A panel in the button face colour with a 1-pixel outer bevel.
class QtBevelPanel : public QWidget {
 public:
  QtBevelPanel(pcyl::TBevelCut bevel_outer, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  pcyl::TBevelCut bevel_outer_;
};

// A one-line caption that sizes itself to its text and draws it left-aligned on an opaque button
// face background. A single "&" is hidden and underlines the character after it; "&&" shows "&".
class QtCaptionLabel : public QWidget {
 public:
  explicit QtCaptionLabel(QWidget* parent);

  const QString& Caption() const { return caption_; }
  void SetCaption(const QString& caption);
  void SetLayoutFont(const pcyl::TFont& font);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void FitToCaption();

  QString caption_;
  pcyl::TFont font_;
};

}  // namespace nur::qt
