#pragma once
// The one place that turns a picture's name into pixels. A picture is named by its asset path
// without extension ("common/stop", "frmbasis/meisje"). Each is loaded once, when a window first
// asks for it, and cached per size and device pixel ratio.
//
// Pictures can also be prepared ahead, in a worker thread, for windows that will show them soon
// (the welcome window while the program starts, the main menu while the welcome window waits): the
// worker renders them to images, and the first get() on the main thread takes the image over. A
// picture asked for before the worker has it is rendered on the spot; nothing ever waits for the
// worker, and its late copy is dropped.
#include <QList>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>

namespace zolp::pictures {

// The picture at the given size in logical pixels, rendered crisp for the given device pixel ratio.
QPixmap get(const QString& name, QSize logicalSize, qreal devicePixelRatio = 1.0);

struct Wanted {
    QString name;
    QSize size;  // logical pixels
    qreal devicePixelRatio = 1.0;
};
// Renders the pictures in the worker, in the order given, after what the worker has been given before.
void prepare(const QList<Wanted>& pictures);
// Runs a job in the worker, in turn with the pictures (for example laying out text so that the
// fonts are loaded before a window first draws).
void prepareWith(std::function<void()> job);
// How many prepared pictures are waiting for their first get() (for tests).
int preparedCount();

// Every compiled-in picture's name (for the gallery).
QStringList allAssetNames();

// Forgets every picture, prepared ones included; waits for the worker's job at hand to finish and
// drops what it was still to do.
void clearCache();

}  // namespace zolp::pictures
