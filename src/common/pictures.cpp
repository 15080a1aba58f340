#include "pictures.h"

#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QPainter>
#include <QSvgRenderer>
#include <memory>

namespace zolp::pictures {

namespace {

struct Cache {
    QHash<QString, std::shared_ptr<QSvgRenderer>> renderers;
    QHash<QString, QPixmap> pixmaps;
};

Cache& cache() {
    static Cache c;
    return c;
}

QString svgPath(const QString& name) { return QStringLiteral(":/assets/%1.svg").arg(name); }
QString pngPath(const QString& name) { return QStringLiteral(":/assets/%1.png").arg(name); }

}  // namespace

QPixmap get(const QString& name, QSize size, qreal dpr) {
    Cache& c = cache();
    const QString key = QStringLiteral("%1@%2x%3@%4").arg(name).arg(size.width()).arg(size.height()).arg(dpr);
    if (auto it = c.pixmaps.constFind(key); it != c.pixmaps.constEnd()) return *it;

    QPixmap pm;
    if (QFile::exists(svgPath(name))) {
        auto& r = c.renderers[name];
        if (!r) r = std::make_shared<QSvgRenderer>(svgPath(name));
        pm = QPixmap(size * dpr);
        pm.setDevicePixelRatio(dpr);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        r->render(&p, QRectF(QPointF(0, 0), QSizeF(size)));
    } else if (QFile::exists(pngPath(name))) {
        QPixmap src(pngPath(name));
        pm = src.scaled(size * dpr, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        pm.setDevicePixelRatio(dpr);
    } else {
        qWarning("zolp: no picture named %s", qPrintable(name));
        pm = QPixmap(size * dpr);
        pm.setDevicePixelRatio(dpr);
        pm.fill(Qt::magenta);
    }
    c.pixmaps.insert(key, pm);
    return pm;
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
    cache().pixmaps.clear();
    cache().renderers.clear();
}

}  // namespace zolp::pictures
