#include "pictures.h"

#include <QDirIterator>
#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QSet>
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

QPixmap renderEmoji(const QString& text, QSize size, qreal dpr) {
    QPixmap pm(size * dpr);
    pm.setDevicePixelRatio(dpr);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // Named explicitly: a plain family lookup may fall back to a black-and-white glyph.
    QFont f(QStringLiteral("Noto Color Emoji"));
    f.setPixelSize(qMax(4, int(qMin(size.width(), size.height()) * 0.95)));
    p.setFont(f);
    p.drawText(QRectF(QPointF(0, 0), QSizeF(size)), Qt::AlignCenter, text);
    return pm;
}

}  // namespace

QPixmap get(const QString& name, QSize size, qreal dpr) {
    Cache& c = cache();
    const QString key = QStringLiteral("%1@%2x%3@%4").arg(name).arg(size.width()).arg(size.height()).arg(dpr);
    if (auto it = c.pixmaps.constFind(key); it != c.pixmaps.constEnd()) return *it;

    QPixmap pm;
    if (name.startsWith(QLatin1String("emoji:"))) {
        const QString text = name.mid(6);
        pm = renderEmoji(text, size, dpr);
    } else if (QFile::exists(svgPath(name))) {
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
