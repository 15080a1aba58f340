#pragma once
// The one place that turns a picture's name into pixels. A picture is named by its asset path
// without extension ("common/stop", "frmbasis/meisje"). Each is loaded once, when a window first
// asks for it, and cached per size and device pixel ratio.
//
// Pictures can also be prepared ahead, in a worker thread, for windows that will show them soon
// (the welcome window while the program starts, the main menu while the welcome window waits): the
// worker renders them to images, and the first get() on the main thread takes the image over. A
// picture asked for before the worker has started on it is rendered on the spot and the worker
// skips it; one the worker is rendering at that moment is waited for, as it is further along,
// but not for long (see setPatience).
//
// Drawings go the same way: a control whose pixels follow from plain values (an opaque label, the
// face of a button) is painted ahead by the worker into an opaque image, with the worker's own
// fonts, and the control's first paint only copies that image. The text of a window's first frame
// then costs the main thread nothing: no font to load, no glyph to render.
#include <QByteArray>
#include <QImage>
#include <QList>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QStringList>
#include <chrono>
#include <functional>

class QPainter;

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
// Runs a job in the worker, in turn with the pictures (tests wait for the worker or hold it up so).
void prepareWith(std::function<void()> job);

// From now on the worker runs at idle priority: it takes only processor time that nothing else
// wants, so it never holds up the main thread, the thread that reads the X connection or the X
// server, whichever processor the system puts them on. Meant for the program's start; tests, which
// wait for the worker, leave it at normal priority.
void runWorkerAtIdlePriority();

// Whether the machine has processors to spare: at most half of those the program may use have a
// thread ready to run, as the fourth field of /proc/loadavg counts them ("2/345", this program's
// own included). Only then is idle priority a gain: on a busy machine a thread at idle priority
// hardly runs, and the main thread would wait for what it makes.
bool processorsToSpare(const QByteArray& loadavg, int processors);
bool processorsToSpare();  // now, on this machine

// How long the main thread waits for the picture or drawing the worker is making before it makes
// it itself (and the worker's copy is dropped). At idle priority the worker may hardly run on a
// machine whose processors other programs keep busy; the windows must not wait for it then.
void setPatience(std::chrono::milliseconds patience);
// How many prepared pictures are waiting for their first get() (for tests).
int preparedCount();

struct Drawing {
    QString key;  // everything the pixels depend on, but the size and the device pixel ratio
    QSize size;   // logical pixels
    qreal devicePixelRatio = 1.0;
    // Runs on the worker, painting every pixel of the image: it makes its own fonts (a QFont is
    // not to be shared between threads) and takes pictures from image(), never from get().
    std::function<void(QPainter&)> paint;
};
// Paints the drawings in the worker, in turn with the pictures.
void prepareDrawings(const QList<Drawing>& drawings);
// The drawing prepared under this key, size and ratio, handed over once; a null pixmap when there
// is none (never prepared, already taken, or not started yet: then the worker skips it).
QPixmap takeDrawing(const QString& key, QSize size, qreal devicePixelRatio);
// Whether any drawing is on its way or waiting: a cheap check before building a key.
bool drawingsAhead();

// The picture as an image, for drawings made on the worker: the prepared copy when there is one,
// else rendered here (and kept as the prepared copy when the picture is asked for but not started
// yet). Safe on any thread.
QImage image(const QString& name, QSize logicalSize, qreal devicePixelRatio);

// Every compiled-in picture's name (for the gallery).
QStringList allAssetNames();

// Forgets every picture, prepared ones included; waits for the worker's job at hand to finish and
// drops what it was still to do.
void clearCache();

}  // namespace zolp::pictures
