#include "pictures.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QSet>
#include <QSvgRenderer>
#include <QThread>
#include <QThreadPool>
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>

namespace zolp::pictures {

namespace {

QString svgPath(const QString& name) { return QStringLiteral(":/assets/%1.svg").arg(name); }
QString pngPath(const QString& name) { return QStringLiteral(":/assets/%1.png").arg(name); }

QString keyOf(const QString& name, QSize size, qreal dpr) {
    return QStringLiteral("%1@%2x%3@%4").arg(name).arg(size.width()).arg(size.height()).arg(dpr);
}

using Renderers = QHash<QString, std::shared_ptr<QSvgRenderer>>;

// The picture as an image; a null image when there is no picture of that name. Runs on the main
// thread and in the worker alike: each thread has its own renderers.
QImage render(const QString& name, QSize size, qreal dpr, Renderers& renderers) {
    if (QFile::exists(svgPath(name))) {
        auto& r = renderers[name];
        if (!r) r = std::make_shared<QSvgRenderer>(svgPath(name));
        QImage image(size * dpr, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(dpr);
        image.fill(Qt::transparent);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        r->render(&p, QRectF(QPointF(0, 0), QSizeF(size)));
        return image;
    }
    if (QFile::exists(pngPath(name))) {
        QImage image = QImage(pngPath(name)).scaled(size * dpr, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        image.setDevicePixelRatio(dpr);
        return image;
    }
    return {};
}

// Main thread only.
struct Cache {
    Renderers renderers;
    QHash<QString, QPixmap> pixmaps;
};

Cache& cache() {
    static Cache c;
    return c;
}

// What the main thread and the worker share, under the mutex. Keys of pictures and of drawings
// are told apart by their first letter.
struct Worker {
    std::mutex mutex;
    std::condition_variable finished;  // the worker finished the one it was busy with
    QSet<QString> pending;             // asked for, not started and not taken over by the main thread
    QString busy;                      // the one the worker is on
    QHash<QString, QImage> ready;      // done, waiting for the main thread
    QString givenUp;                   // the busy one, which the main thread stopped waiting for
    std::atomic<int> drawings{0};      // drawings pending, busy or ready
    QThreadPool* pool = nullptr;
    bool idle = false;                       // the worker's threads run at idle priority
    std::chrono::milliseconds patience{25};  // a frame and a half; a picture takes a few ms
};

Worker& worker() {
    static Worker w;
    return w;
}

bool isDrawing(const QString& key) { return key.startsWith(QLatin1Char('d')); }

void stopWorker() {
    Worker& w = worker();
    {
        // Nothing more starts: the worker skips what is no longer asked for.
        std::lock_guard lock(w.mutex);
        w.pending.clear();
    }
    if (w.pool) {
        w.pool->clear();
        w.pool->waitForDone();
    }
    // Only now: the one the worker was on when asked to stop has come in meanwhile.
    std::lock_guard lock(w.mutex);
    w.ready.clear();
    w.givenUp.clear();
    w.drawings = 0;
}

QThreadPool& pool() {
    Worker& w = worker();
    if (!w.pool) {
        // One thread: the pictures come in the order they are needed. Never destroyed; the worker is
        // stopped with the application object, before the fonts and pictures it uses go.
        w.pool = new QThreadPool;
        w.pool->setMaxThreadCount(1);
        w.pool->setObjectName(QStringLiteral("zolp pictures"));
        if (w.idle) w.pool->setThreadPriority(QThread::IdlePriority);
        qAddPostRoutine(stopWorker);
    }
    return *w.pool;
}

// Hands over what the worker made under this key. What it has not started is taken away from it
// (the caller makes it now); what it is on is waited for, as it is further along than the caller,
// but only so long: then the caller makes it after all and the worker's copy is dropped.
QImage takeOver(const QString& key) {
    Worker& w = worker();
    std::unique_lock lock(w.mutex);
    if (!w.finished.wait_for(lock, w.patience, [&] { return w.busy != key; })) {
        w.givenUp = key;
        if (isDrawing(key)) --w.drawings;
        return {};
    }
    QImage image;
    bool had = false;
    if (auto it = w.ready.find(key); it != w.ready.end()) {
        image = std::move(*it);
        w.ready.erase(it);
        had = true;
    } else {
        had = w.pending.remove(key);
    }
    if (had && isDrawing(key)) --w.drawings;
    return image;
}

// Queues work for the worker under the keys given; keys already known are left out.
void enqueue(QList<std::pair<QString, std::function<QImage()>>> items) {
    Worker& w = worker();
    {
        std::lock_guard lock(w.mutex);
        items.removeIf([&](const auto& item) {
            const QString& key = item.first;
            if ((!isDrawing(key) && cache().pixmaps.contains(key)) || w.ready.contains(key) ||
                w.pending.contains(key) || w.busy == key)
                return true;
            w.pending.insert(key);
            if (isDrawing(key)) ++w.drawings;
            return false;
        });
    }
    if (items.isEmpty()) return;
    pool().start([items = std::move(items)] {
        Worker& w = worker();
        for (const auto& [key, make] : items) {
            {
                std::lock_guard lock(w.mutex);
                if (!w.pending.remove(key)) continue;  // taken over by the main thread
                w.busy = key;
            }
            QImage image = make();
            {
                std::lock_guard lock(w.mutex);
                w.busy.clear();
                if (w.givenUp == key) w.givenUp.clear();  // made by the main thread meanwhile
                else if (!image.isNull()) w.ready.insert(key, std::move(image));
                else if (isDrawing(key)) --w.drawings;
            }
            w.finished.notify_all();
        }
    });
}

QString pictureKey(const QString& name, QSize size, qreal dpr) { return QLatin1Char('p') + keyOf(name, size, dpr); }
QString drawingKey(const QString& key, QSize size, qreal dpr) { return QLatin1Char('d') + keyOf(key, size, dpr); }

}  // namespace

QPixmap get(const QString& name, QSize size, qreal dpr) {
    Cache& c = cache();
    const QString key = pictureKey(name, size, dpr);
    if (auto it = c.pixmaps.constFind(key); it != c.pixmaps.constEnd()) return *it;

    QImage image = takeOver(key);
    if (image.isNull()) image = render(name, size, dpr, c.renderers);

    QPixmap pm;
    if (!image.isNull()) {
        pm = QPixmap::fromImage(std::move(image));
    } else {
        qWarning("zolp: no picture named %s", qPrintable(name));
        pm = QPixmap(size * dpr);
        pm.setDevicePixelRatio(dpr);
        pm.fill(Qt::magenta);
    }
    c.pixmaps.insert(key, pm);
    return pm;
}

void prepare(const QList<Wanted>& pictures) {
    // The pictures of one call share their parsed files; the renderers go with the job, on the worker.
    auto renderers = std::make_shared<Renderers>();
    QList<std::pair<QString, std::function<QImage()>>> items;
    for (const Wanted& p : pictures)
        items.append({pictureKey(p.name, p.size, p.devicePixelRatio),
                      [p, renderers] { return render(p.name, p.size, p.devicePixelRatio, *renderers); }});
    enqueue(std::move(items));
}

void prepareDrawings(const QList<Drawing>& drawings) {
    QList<std::pair<QString, std::function<QImage()>>> items;
    for (const Drawing& d : drawings)
        items.append({drawingKey(d.key, d.size, d.devicePixelRatio), [d] {
                          QImage image(d.size * d.devicePixelRatio, QImage::Format_RGB32);
                          image.setDevicePixelRatio(d.devicePixelRatio);
                          QPainter p(&image);
                          d.paint(p);
                          return image;
                      }});
    enqueue(std::move(items));
}

QPixmap takeDrawing(const QString& key, QSize size, qreal dpr) {
    QImage image = takeOver(drawingKey(key, size, dpr));
    return image.isNull() ? QPixmap() : QPixmap::fromImage(std::move(image));
}

bool drawingsAhead() { return worker().drawings.load(std::memory_order_relaxed) > 0; }

QImage image(const QString& name, QSize size, qreal dpr) {
    const QString key = pictureKey(name, size, dpr);
    Worker& w = worker();
    {
        std::lock_guard lock(w.mutex);
        if (auto it = w.ready.constFind(key); it != w.ready.constEnd()) return *it;
    }
    Renderers renderers;
    QImage made = render(name, size, dpr, renderers);
    // Asked for and not started yet: this copy does for it.
    std::lock_guard lock(w.mutex);
    if (!made.isNull() && w.pending.remove(key)) w.ready.insert(key, made);
    return made;
}

void prepareWith(std::function<void()> job) { pool().start(std::move(job)); }

void runWorkerAtIdlePriority() {
    Worker& w = worker();
    w.idle = true;
    // Threads that exist keep their priority; the pool's next ones get it. A thread may lower its
    // own priority but, unprivileged, never raise it again: so it stays so.
    if (w.pool) {
        w.pool->setThreadPriority(QThread::IdlePriority);
        w.pool->start([] { QThread::currentThread()->setPriority(QThread::IdlePriority); });
    }
}

bool processorsToSpare(const QByteArray& loadavg, int processors) {
    // "0.12 0.30 0.25 2/345 6789": the fourth field counts the threads ready to run.
    const QList<QByteArray> fields = loadavg.simplified().split(' ');
    if (fields.size() < 4) return false;
    const qsizetype slash = fields[3].indexOf('/');
    bool ok = false;
    const int running = slash > 0 ? fields[3].left(slash).toInt(&ok) : 0;
    return ok && processors >= 2 && running * 2 <= processors;
}

bool processorsToSpare() {
    QFile f(QStringLiteral("/proc/loadavg"));
    if (!f.open(QIODevice::ReadOnly)) return false;
    return processorsToSpare(f.readAll(), QThread::idealThreadCount());
}

void setPatience(std::chrono::milliseconds patience) {
    Worker& w = worker();
    std::lock_guard lock(w.mutex);
    w.patience = patience;
}

int preparedCount() {
    Worker& w = worker();
    std::lock_guard lock(w.mutex);
    int n = 0;
    for (auto it = w.ready.cbegin(); it != w.ready.cend(); ++it)
        if (!isDrawing(it.key())) ++n;
    return n;
}

QStringList allAssetNames() {
    QStringList names;
    QDirIterator it(QStringLiteral(":/assets"), QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (path.endsWith(QLatin1String(".svg")) || path.endsWith(QLatin1String(".png")))
            names << path.mid(QStringLiteral(":/assets/").size()).chopped(4);
    }
    names.sort();
    return names;
}

void clearCache() {
    stopWorker();
    cache().pixmaps.clear();
    cache().renderers.clear();
}

}  // namespace zolp::pictures
