#pragma once

#include <QString>
#include <QWidget>
#include <memory>

#include "progress_control/progress_cyl.h"

class QPainter;
class QtTextRenderer;

// The cylinder progress bar as a Qt widget. The core control owns the bounds, the state and the
// picture; the widget follows its bounds, reports Qt's geometry changes back to it, and copies
// each composed frame to the screen. The control's own properties are also reachable as
// Q_PROPERTYs (enumerations as their ordinals, colours as colour values).
class QtProgressCyl : public QWidget, private pcyl::ControlHost {
  Q_OBJECT
  Q_PROPERTY(uint BackBorderColor READ GetBackBorderColor WRITE SetBackBorderColor)
  Q_PROPERTY(uint BackColor READ GetBackColor WRITE SetBackColor)
  Q_PROPERTY(uint BevelColor READ GetBevelColor WRITE SetBevelColor)
  Q_PROPERTY(int BevelInner READ GetBevelInner WRITE SetBevelInner)
  Q_PROPERTY(int BevelOuter READ GetBevelOuter WRITE SetBevelOuter)
  Q_PROPERTY(int BevelWidth READ GetBevelWidth WRITE SetBevelWidth)
  Q_PROPERTY(int BorderWidth READ GetBorderWidth WRITE SetBorderWidth)
  Q_PROPERTY(uint Color READ GetColor WRITE SetColor)
  Q_PROPERTY(int CylinderEffect READ GetCylinderEffect WRITE SetCylinderEffect)
  Q_PROPERTY(int FontEffect READ GetFontEffect WRITE SetFontEffect)
  Q_PROPERTY(int FontOrientation READ GetFontOrientation WRITE SetFontOrientation)
  Q_PROPERTY(uint FontShadowColor READ GetFontShadowColor WRITE SetFontShadowColor)
  Q_PROPERTY(uint ForeColor READ GetForeColor WRITE SetForeColor)
  Q_PROPERTY(uint ForeLineColor READ GetForeLineColor WRITE SetForeLineColor)
  Q_PROPERTY(int Max READ GetMax WRITE SetMax)
  Q_PROPERTY(int Min READ GetMin WRITE SetMin)
  Q_PROPERTY(int Orientation READ GetOrientation WRITE SetOrientation)
  Q_PROPERTY(int Position READ GetPosition WRITE SetPosition)
  Q_PROPERTY(int ProEffect READ GetProEffect WRITE SetProEffect)
  Q_PROPERTY(bool ShowText READ GetShowText WRITE SetShowText)
  Q_PROPERTY(QString Text READ GetText WRITE SetText)
  Q_PROPERTY(QString TextDone READ GetTextDone WRITE SetTextDone)
  Q_PROPERTY(int Step READ GetStep WRITE SetStep)
  Q_PROPERTY(bool StopAtMax READ GetStopAtMax WRITE SetStopAtMax)

 public:
  explicit QtProgressCyl(QWidget* parent = nullptr);
  ~QtProgressCyl() override;

  pcyl::TProgressCyl& Control() { return control_; }
  const pcyl::TProgressCyl& Control() const { return control_; }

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

  void GeometryChangedByQt();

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

  std::unique_ptr<QtTextRenderer> text_renderer_;  // before the control, which draws with it
  pcyl::TProgressCyl control_;
  QPainter* painter_ = nullptr;  // the painter of the paint event in progress
  bool following_qt_ = false;    // the control's bounds are being set from Qt's geometry
};
