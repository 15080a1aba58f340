#pragma once
// The one place that turns a picture's name into pixels. A picture is named by its asset path
// without extension ("common/stop", "frmbasis/meisje"). Each is loaded once, when a window first
// asks for it, and cached per size and device pixel ratio.
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QStringList>

namespace zolp::pictures {

// The picture at the given size in logical pixels, rendered crisp for the given device pixel ratio.
QPixmap get(const QString& name, QSize logicalSize, qreal devicePixelRatio = 1.0);

// Every compiled-in picture's name (for the gallery).
QStringList allAssetNames();

void clearCache();

}  // namespace zolp::pictures
