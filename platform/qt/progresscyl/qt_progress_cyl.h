#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <QWidget>
#include <memory>
#include <string>

#include "progress_control/control_host.h"
#include "progress_control/progress_cyl.h"

class QPainter;
namespace nur::qt {
class QtTextRenderer;
}  // namespace nur::qt

// The cylinder progress bar as a Qt widget. The core control owns the bounds and the state; the
// widget follows its bounds, reports Qt's geometry changes back to it, and has it compose the
// part of the picture each paint event exposes, at the screen's device pixel ratio.
//
// Two interfaces reach the same control: the control's own properties under their own names
// (enumerations as ordinals, colours as colour values; Control() gives the whole of it), and
// the interface Qt developers know from QProgressBar (value, minimum, maximum, orientation,
// textVisible, text; setRange, reset; valueChanged) with the looks as Q_ENUMs and QColors.
// The signals report every change of what they name, whichever interface made it.
class QtProgressCyl : public QWidget, private pcyl::ControlHost {
  Q_OBJECT
  // The control's own properties, in their published order. Left out of form editors, which
  // edit the Qt-style ones below.
  Q_PROPERTY(uint BackBorderColor READ GetBackBorderColor WRITE SetBackBorderColor DESIGNABLE false)
  Q_PROPERTY(uint BackColor READ GetBackColor WRITE SetBackColor DESIGNABLE false)
  Q_PROPERTY(uint BevelColor READ GetBevelColor WRITE SetBevelColor DESIGNABLE false)
  Q_PROPERTY(int BevelInner READ GetBevelInner WRITE SetBevelInner DESIGNABLE false)
  Q_PROPERTY(int BevelOuter READ GetBevelOuter WRITE SetBevelOuter DESIGNABLE false)
  Q_PROPERTY(int BevelWidth READ GetBevelWidth WRITE SetBevelWidth DESIGNABLE false)
  Q_PROPERTY(int BorderWidth READ GetBorderWidth WRITE SetBorderWidth DESIGNABLE false)
  Q_PROPERTY(uint Color READ GetColor WRITE SetColor DESIGNABLE false)
  Q_PROPERTY(int CylinderEffect READ GetCylinderEffect WRITE SetCylinderEffect DESIGNABLE false)
  Q_PROPERTY(int FontEffect READ GetFontEffect WRITE SetFontEffect DESIGNABLE false)
  Q_PROPERTY(int FontOrientation READ GetFontOrientation WRITE SetFontOrientation DESIGNABLE false)
  Q_PROPERTY(uint FontShadowColor READ GetFontShadowColor WRITE SetFontShadowColor DESIGNABLE false)
  Q_PROPERTY(uint ForeColor READ GetForeColor WRITE SetForeColor DESIGNABLE false)
  Q_PROPERTY(uint ForeLineColor READ GetForeLineColor WRITE SetForeLineColor DESIGNABLE false)
  Q_PROPERTY(int Max READ GetMax WRITE SetMax DESIGNABLE false)
  Q_PROPERTY(int Min READ GetMin WRITE SetMin DESIGNABLE false)
  Q_PROPERTY(int Orientation READ GetOrientation WRITE SetOrientation DESIGNABLE false)
  Q_PROPERTY(int Position READ GetPosition WRITE SetPosition DESIGNABLE false)
  Q_PROPERTY(int ProEffect READ GetProEffect WRITE SetProEffect DESIGNABLE false)
  Q_PROPERTY(bool ShowText READ GetShowText WRITE SetShowText DESIGNABLE false)
  Q_PROPERTY(QString Text READ GetText WRITE SetText DESIGNABLE false)
  Q_PROPERTY(QString TextDone READ GetTextDone WRITE SetTextDone DESIGNABLE false)
  Q_PROPERTY(int Step READ GetStep WRITE SetStep DESIGNABLE false)
  Q_PROPERTY(bool StopAtMax READ GetStopAtMax WRITE SetStopAtMax DESIGNABLE false)
  // Qt-style interface, after them.
  Q_PROPERTY(int minimum READ minimum WRITE setMinimum NOTIFY rangeChanged)
  Q_PROPERTY(int maximum READ maximum WRITE setMaximum NOTIFY rangeChanged)
  Q_PROPERTY(int value READ value WRITE setValue NOTIFY valueChanged)
  Q_PROPERTY(
      Qt::Orientation orientation READ orientation WRITE setOrientation NOTIFY orientationChanged)
  Q_PROPERTY(bool textVisible READ isTextVisible WRITE setTextVisible NOTIFY textVisibleChanged)
  Q_PROPERTY(QString text READ text NOTIFY textChanged)
  Q_PROPERTY(QString suffix READ suffix WRITE setSuffix)
  Q_PROPERTY(QString doneText READ doneText WRITE setDoneText)
  Q_PROPERTY(CylinderEffect cylinderEffect READ cylinderEffect WRITE setCylinderEffect)
  Q_PROPERTY(FontEffect fontEffect READ fontEffect WRITE setFontEffect)
  Q_PROPERTY(FontOrientation fontOrientation READ fontOrientation WRITE setFontOrientation)
  Q_PROPERTY(BevelCut bevelInner READ bevelInner WRITE setBevelInner)
  Q_PROPERTY(BevelCut bevelOuter READ bevelOuter WRITE setBevelOuter)
  Q_PROPERTY(int bevelWidth READ bevelWidth WRITE setBevelWidth)
  Q_PROPERTY(int borderWidth READ borderWidth WRITE setBorderWidth)
  Q_PROPERTY(QColor color READ color WRITE setColor)
  Q_PROPERTY(QColor foreColor READ foreColor WRITE setForeColor)
  Q_PROPERTY(QColor backColor READ backColor WRITE setBackColor)
  Q_PROPERTY(QColor foreLineColor READ foreLineColor WRITE setForeLineColor)
  Q_PROPERTY(QColor backBorderColor READ backBorderColor WRITE setBackBorderColor)
  Q_PROPERTY(QColor bevelColor READ bevelColor WRITE setBevelColor)
  Q_PROPERTY(QFont captionFont READ captionFont WRITE setCaptionFont)
  Q_PROPERTY(QColor textColor READ textColor WRITE setTextColor)
  Q_PROPERTY(QColor textShadowColor READ textShadowColor WRITE setTextShadowColor)

 public:
  // Of a fixed type, like the control's own: a property editor or a stored form may write any
  // number, which the setters refuse, and an enumeration without a fixed type cannot even hold.
  enum CylinderEffect : int {
    ceFlat = pcyl::ceFlat,
    ceUltraLow = pcyl::ceUltraLow,
    ceLow = pcyl::ceLow,
    ceMedium = pcyl::ceMedium,
    ceHigh = pcyl::ceHigh,
    ceMaximum = pcyl::ceMaximum
  };
  Q_ENUM(CylinderEffect)
  enum FontEffect : int {
    feNone = pcyl::feNone,
    feInvert = pcyl::feInvert,
    feShadowTopLeft = pcyl::feShadowTopLeft,
    feShadowBottomRight = pcyl::feShadowBottomRight
  };
  Q_ENUM(FontEffect)
  enum FontOrientation : int {
    foLeftToRight = pcyl::foLeftToRight,
    foTopToBottom = pcyl::foTopToBottom,
    foBottomToTop = pcyl::foBottomToTop
  };
  Q_ENUM(FontOrientation)
  enum BevelCut : int {
    bvNone = pcyl::bvNone,
    bvLowered = pcyl::bvLowered,
    bvRaised = pcyl::bvRaised,
    bvSpace = pcyl::bvSpace
  };
  Q_ENUM(BevelCut)

  explicit QtProgressCyl(QWidget* parent = nullptr);
  ~QtProgressCyl() override;

  pcyl::TProgressCyl& Control() { return control_; }
  const pcyl::TProgressCyl& Control() const { return control_; }

  // Qt-style interface. Writes of values an enumeration does not hold are ignored; colours read
  // as the colour shown (a system colour resolved through the palette) and are written as RGB.
  int minimum() const { return control_.Min(); }
  int maximum() const { return control_.Max(); }
  int value() const { return control_.Position(); }
  Qt::Orientation orientation() const;
  bool isTextVisible() const { return control_.ShowText(); }
  QString text() const;  // the caption as shown ("50%", or the done text at 100 %)
  QString suffix() const { return QString::fromStdString(control_.Text()); }
  QString doneText() const { return QString::fromStdString(control_.TextDone()); }
  CylinderEffect cylinderEffect() const { return CylinderEffect(control_.CylinderEffect()); }
  FontEffect fontEffect() const { return FontEffect(control_.FontEffect()); }
  FontOrientation fontOrientation() const { return FontOrientation(control_.FontOrientation()); }
  BevelCut bevelInner() const { return BevelCut(control_.BevelInner()); }
  BevelCut bevelOuter() const { return BevelCut(control_.BevelOuter()); }
  int bevelWidth() const { return control_.BevelWidth(); }
  int borderWidth() const { return control_.BorderWidth(); }
  QColor color() const { return Shown(control_.Color()); }
  QColor foreColor() const { return Shown(control_.ForeColor()); }
  QColor backColor() const { return Shown(control_.BackColor()); }
  QColor foreLineColor() const { return Shown(control_.ForeLineColor()); }
  QColor backBorderColor() const { return Shown(control_.BackBorderColor()); }
  QColor bevelColor() const { return Shown(control_.BevelColor()); }
  QFont captionFont() const;  // the caption's font (the widget's own font is not the caption's)
  QColor textColor() const { return Shown(control_.Font().Color); }
  QColor textShadowColor() const { return Shown(control_.FontShadowColor()); }

  void setMinimum(int minimum);
  void setMaximum(int maximum);
  void setOrientation(Qt::Orientation orientation);
  void setTextVisible(bool visible) { control_.SetShowText(visible); }
  void setSuffix(const QString& suffix) { control_.SetText(suffix.toStdString()); }
  void setDoneText(const QString& text) { control_.SetTextDone(text.toStdString()); }
  void setCylinderEffect(CylinderEffect effect);
  void setFontEffect(FontEffect effect);
  void setFontOrientation(FontOrientation orientation);
  void setBevelInner(BevelCut cut);
  void setBevelOuter(BevelCut cut);
  void setBevelWidth(int width) { control_.SetBevelWidth(width); }
  void setBorderWidth(int width) { control_.SetBorderWidth(width); }
  void setColor(const QColor& color) { control_.SetColor(ToTColor(color)); }
  void setForeColor(const QColor& color) { control_.SetForeColor(ToTColor(color)); }
  void setBackColor(const QColor& color) { control_.SetBackColor(ToTColor(color)); }
  void setForeLineColor(const QColor& color) { control_.SetForeLineColor(ToTColor(color)); }
  void setBackBorderColor(const QColor& color) { control_.SetBackBorderColor(ToTColor(color)); }
  void setBevelColor(const QColor& color) { control_.SetBevelColor(ToTColor(color)); }
  void setCaptionFont(const QFont& font);  // family, size, bold, italic, underline, strike-out
  void setTextColor(const QColor& color);
  void setTextShadowColor(const QColor& color) { control_.SetFontShadowColor(ToTColor(color)); }

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 public Q_SLOTS:
  void setValue(int value) { control_.SetPosition(value); }
  // Both ends in one call, whatever the range was before: no order of writes is refused. The
  // range is never empty: a maximum not above the minimum is taken as the minimum + 1.
  void setRange(int minimum, int maximum);
  void reset() { control_.SetPosition(control_.Min()); }

 Q_SIGNALS:
  void valueChanged(int value);
  void rangeChanged(int minimum, int maximum);
  void orientationChanged(Qt::Orientation orientation);
  void textVisibleChanged(bool visible);
  void textChanged(const QString& text);

 protected:
  void changeEvent(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  // ControlHost
  void Refresh(pcyl::TProgressCyl& control) override;
  void CopyToScreen(const pcyl::FrameBuffer& frame) override;
  void BoundsChanged(int left, int top, int width, int height) override;
  pcyl::TextRenderer& Text() override;

  bool PaintsExposedParts() const override { return true; }
  void StateChanged(pcyl::TProgressCyl& control) override;

  void GeometryChangedByQt();
  QColor Shown(pcyl::TColor color) const;
  static pcyl::TColor ToTColor(const QColor& color);
  int FrameInset() const;  // border and bevels on each side

  // What the signals, accessibility and the size hint last reported.
  struct Reported {
    int value = 0, minimum = 0, maximum = 0;
    pcyl::TProgressBarOrientation orientation = pcyl::pbHorizontal;
    bool text_visible = false;
    std::string caption;
    pcyl::TFont font;
    int border_width = 0, bevel_width = 0;
    std::string suffix, done_text;
  };
  Reported Current() const;

  // Property accessors for the meta-object system; code uses Control().
  uint GetBackBorderColor() const { return control_.BackBorderColor(); }
  void SetBackBorderColor(uint value) { control_.SetBackBorderColor(value); }
  uint GetBackColor() const { return control_.BackColor(); }
  void SetBackColor(uint value) { control_.SetBackColor(value); }
  uint GetBevelColor() const { return control_.BevelColor(); }
  void SetBevelColor(uint value) { control_.SetBevelColor(value); }
  int GetBevelInner() const { return control_.BevelInner(); }
  void SetBevelInner(int value) { control_.SetBevelInner(pcyl::TBevelCut(value)); }
  int GetBevelOuter() const { return control_.BevelOuter(); }
  void SetBevelOuter(int value) { control_.SetBevelOuter(pcyl::TBevelCut(value)); }
  int GetBevelWidth() const { return control_.BevelWidth(); }
  void SetBevelWidth(int value) { control_.SetBevelWidth(value); }
  int GetBorderWidth() const { return control_.BorderWidth(); }
  void SetBorderWidth(int value) { control_.SetBorderWidth(value); }
  uint GetColor() const { return control_.Color(); }
  void SetColor(uint value) { control_.SetColor(value); }
  int GetCylinderEffect() const { return control_.CylinderEffect(); }
  void SetCylinderEffect(int value) { control_.SetCylinderEffect(pcyl::TCylinderEffect(value)); }
  int GetFontEffect() const { return control_.FontEffect(); }
  void SetFontEffect(int value) { control_.SetFontEffect(pcyl::TFontEffect(value)); }
  int GetFontOrientation() const { return control_.FontOrientation(); }
  void SetFontOrientation(int value) { control_.SetFontOrientation(pcyl::TFontOrientation(value)); }
  uint GetFontShadowColor() const { return control_.FontShadowColor(); }
  void SetFontShadowColor(uint value) { control_.SetFontShadowColor(value); }
  uint GetForeColor() const { return control_.ForeColor(); }
  void SetForeColor(uint value) { control_.SetForeColor(value); }
  uint GetForeLineColor() const { return control_.ForeLineColor(); }
  void SetForeLineColor(uint value) { control_.SetForeLineColor(value); }
  int GetMax() const { return control_.Max(); }
  void SetMax(int value) { control_.SetMax(value); }
  int GetMin() const { return control_.Min(); }
  void SetMin(int value) { control_.SetMin(value); }
  int GetOrientation() const { return control_.Orientation(); }
  void SetOrientation(int value) { control_.SetOrientation(pcyl::TProgressBarOrientation(value)); }
  int GetPosition() const { return control_.Position(); }
  void SetPosition(int value) { control_.SetPosition(value); }
  int GetProEffect() const { return control_.ProEffect(); }
  void SetProEffect(int value) { control_.SetProEffect(pcyl::TProEffect(value)); }
  bool GetShowText() const { return control_.ShowText(); }
  void SetShowText(bool value) { control_.SetShowText(value); }
  QString GetText() const { return QString::fromStdString(control_.Text()); }
  void SetText(const QString& value) { control_.SetText(value.toStdString()); }
  QString GetTextDone() const { return QString::fromStdString(control_.TextDone()); }
  void SetTextDone(const QString& value) { control_.SetTextDone(value.toStdString()); }
  int GetStep() const { return control_.Step(); }
  void SetStep(int value) { control_.SetStep(value); }
  bool GetStopAtMax() const { return control_.StopAtMax(); }
  void SetStopAtMax(bool value) { control_.SetStopAtMax(value); }

  std::unique_ptr<nur::qt::QtTextRenderer>
      text_renderer_;  // before the control, which draws with it
  pcyl::TProgressCyl control_;
  QPainter* painter_ = nullptr;  // the painter of the paint event in progress
  QPoint part_origin_;           // where the part being painted lies, in device pixels
  qreal part_ratio_ = 1;         // the device pixel ratio it is painted at
  bool part_copied_ = false;     // the control composed the part
  Reported reported_;
  bool following_qt_ = false;  // the control's bounds are being set from Qt's geometry
};
