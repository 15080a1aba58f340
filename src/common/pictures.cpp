#include "pictures.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QSet>
#include <QSvgRenderer>
#include <QThreadPool>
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

// What the main thread and the worker share, under the mutex.
struct Worker {
    std::mutex mutex;
    QSet<QString> pending;         // asked for and not yet taken over (or given up) by the main thread
    QHash<QString, QImage> ready;  // rendered by the worker, waiting for their first get()
    QThreadPool* pool = nullptr;
};

Worker& worker() {
    static Worker w;
    return w;
}

void stopWorker() {
    Worker& w = worker();
    {
        std::lock_guard lock(w.mutex);
        w.pending.clear();
        w.ready.clear();
    }
    if (!w.pool) return;
    w.pool->clear();
    w.pool->waitForDone();
}

QThreadPool& pool() {
    Worker& w = worker();
    if (!w.pool) {
        // One thread: the pictures come in the order they are needed. Never destroyed; the worker is
        // stopped with the application object, before the fonts and pictures it uses go.
        w.pool = new QThreadPool;
        w.pool->setMaxThreadCount(1);
        w.pool->setObjectName(QStringLiteral("zolp pictures"));
        qAddPostRoutine(stopWorker);
    }
    return *w.pool;
}

}  // namespace

QPixmap get(const QString& name, QSize size, qreal dpr) {
    Cache& c = cache();
    const QString key = keyOf(name, size, dpr);
    if (auto it = c.pixmaps.constFind(key); it != c.pixmaps.constEnd()) return *it;

    QImage image;
    {
        Worker& w = worker();
        std::lock_guard lock(w.mutex);
        if (auto it = w.ready.find(key); it != w.ready.end()) {
            image = std::move(*it);
            w.ready.erase(it);
        } else {
            w.pending.remove(key);  // rendered here and now; the worker's copy, if it comes, is dropped
        }
    }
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
    QList<Wanted> todo;
    {
        Worker& w = worker();
        std::lock_guard lock(w.mutex);
        for (const Wanted& p : pictures) {
            const QString key = keyOf(p.name, p.size, p.devicePixelRatio);
            if (cache().pixmaps.contains(key) || w.ready.contains(key) || w.pending.contains(key)) continue;
            w.pending.insert(key);
            todo.append(p);
        }
    }
    if (todo.isEmpty()) return;
    pool().start([todo] {
        Worker& w = worker();
        Renderers renderers;
        for (const Wanted& p : todo) {
            const QString key = keyOf(p.name, p.size, p.devicePixelRatio);
            {
                std::lock_guard lock(w.mutex);
                if (!w.pending.contains(key)) continue;
            }
            QImage image = render(p.name, p.size, p.devicePixelRatio, renderers);
            std::lock_guard lock(w.mutex);
            if (w.pending.remove(key) && !image.isNull()) w.ready.insert(key, std::move(image));
        }
    });
}

void prepareWith(std::function<void()> job) { pool().start(std::move(job)); }

int preparedCount() {
    Worker& w = worker();
    std::lock_guard lock(w.mutex);
    return int(w.ready.size());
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
