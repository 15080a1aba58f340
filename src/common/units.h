#pragma once
// Positions and sizes are kept in twips (1/1440 inch) and colours as colour numbers &HBBGGRR,
// so the code reads like the window design tables. These helpers convert them for Qt.
#include <QColor>
#include <QFont>
#include <QPoint>
#include <QRect>
#include <QString>

namespace zolp {

// Twips per (logical) pixel. Qt scales logical pixels for high-dpi screens itself.
constexpr int TwipsPerPixel = 15;

int px(double twips);         // twips -> logical pixels, rounded to nearest
double twips(double pixels);  // logical pixels -> twips

// A colour number &HBBGGRR (blue in the high byte); values from &H80000000 up are system colours.
QColor colour(quint32 bbggrr);
namespace syscolour {
constexpr quint32 ButtonFace = 0x8000000F;
constexpr quint32 WindowText = 0x80000008;
constexpr quint32 Window = 0x80000005;
constexpr quint32 ButtonText = 0x80000012;
}  // namespace syscolour

// A font as the designs give it: face name and size in points (at 96 dpi, 1 pt = 4/3 px).
QFont designFont(const QString& face, double points, bool bold = false);

// Caption text keeps "\r\n" line breaks; the display needs "\n".
QString displayText(const QString& caption);

}  // namespace zolp
