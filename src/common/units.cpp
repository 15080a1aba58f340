/*
 * Converts the design units of units.h into Qt values: twips to logical pixels and back, colour
 * numbers to QColor, design font sizes to pixel-sized fonts, and captions to display text.
 */
#include "units.h"

#include <QApplication>
#include <QPalette>
#include <cmath>

namespace zolp {

int px(double t) { return static_cast<int>(std::lround(t / TwipsPerPixel)); }

double twips(double pixels) { return pixels * TwipsPerPixel; }

QColor colour(quint32 n) {
    if (n & 0x80000000u) {
        const QPalette pal = QApplication::palette();
        switch (n) {
        case syscolour::ButtonFace: return pal.color(QPalette::Button);
        case syscolour::WindowText: return pal.color(QPalette::WindowText);
        case syscolour::Window: return pal.color(QPalette::Base);
        case syscolour::ButtonText: return pal.color(QPalette::ButtonText);
        // Any other number with the high bit set falls back to the palette's window colour.
        default: return pal.color(QPalette::Window);
        }
    }
    // The low byte is red, the next green, the third blue: 0x123456 gives red 0x56, green 0x34,
    // blue 0x12.
    return QColor(int(n & 0xFF), int((n >> 8) & 0xFF), int((n >> 16) & 0xFF));
}

QFont designFont(const QString& face, double points, bool bold) {
    QFont f(face);
    // Pixel sizes keep text in proportion with the twips layout whatever the font dpi of the desktop.
    f.setPixelSize(static_cast<int>(std::lround(points * 96.0 / 72.0)));
    f.setBold(bold);
    return f;
}

QString displayText(const QString& caption) {
    QString s = caption;
    s.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return s;
}

}  // namespace zolp
