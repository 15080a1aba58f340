// Renders every picture of every window onto one contact sheet PNG, at its designed size and at
// three times that size, each with its name.
//
//   QT_QPA_PLATFORM=offscreen zolp_gallery <out.png>
#include "app/vensters.h"
#include "common/application.h"
#include "common/controls.h"
#include "common/form.h"
#include "common/pictures.h"

#include <QApplication>
#include <QMap>
#include <QPainter>
#include <cstdio>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <out.png>\n", argv[0]);
        return 2;
    }
    zolp::initApplication();
    zolp::registerAllForms();

    // Every picture a window shows, found by loading each window; then any asset no window uses.
    QMap<QString, QSize> pics;
    for (const QString& name : zolp::Forms::names()) {
        zolp::Form* f = zolp::Forms::byName(name);
        f->Show();
        for (auto* p : f->findChildren<zolp::Picture*>())
            if (!p->PictureName().isEmpty()) pics.insert(p->PictureName(), p->pictureSize());
        for (auto* b : f->findChildren<zolp::Button*>())
            if (!b->PictureName().isEmpty()) pics.insert(b->PictureName(), b->pictureSize());
        f->Hide();
    }
    for (const QString& a : zolp::pictures::allAssetNames())
        if (!pics.contains(a)) pics.insert(a, QSize());

    const int cellW = 300, cellH = 260, cols = 6;
    const int rows = (int(pics.size()) + cols - 1) / cols;
    QImage sheet(cols * cellW, rows * cellH, QImage::Format_ARGB32);
    sheet.fill(Qt::white);
    QPainter p(&sheet);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    int i = 0;
    for (auto it = pics.cbegin(); it != pics.cend(); ++it, ++i) {
        const QRect cell((i % cols) * cellW, (i / cols) * cellH, cellW, cellH);
        p.setPen(QColor(220, 220, 220));
        p.drawRect(cell.adjusted(0, 0, -1, -1));
        const QSize size = it.value().isValid() ? it.value() : QSize(60, 60);
        const QSize room(cellW - 12, cellH - 36);
        if (size.width() > 80 || size.height() > 80) {
            // Large pictures once, fitted into the cell.
            const QSize fitted = size.scaled(room, Qt::KeepAspectRatio).boundedTo(size);
            p.drawPixmap(cell.topLeft() + QPoint(6, 6), zolp::pictures::get(it.key(), fitted, 1.0));
        } else {
            // Small pictures at their own size and at three times that, to judge them when scaled.
            p.drawPixmap(cell.topLeft() + QPoint(6, 6), zolp::pictures::get(it.key(), size, 1.0));
            const QSize big = (size * 3).scaled(room - QSize(90, 0), Qt::KeepAspectRatio);
            p.drawPixmap(cell.right() - big.width() - 6, cell.top() + 6, zolp::pictures::get(it.key(), big, 1.0));
        }
        p.setPen(Qt::black);
        p.drawText(cell.adjusted(4, 0, -4, -4), Qt::AlignBottom | Qt::AlignLeft,
                   QStringLiteral("%1  %2x%3").arg(it.key()).arg(size.width()).arg(size.height()));
    }
    p.end();
    const bool ok = sheet.save(QString::fromLocal8Bit(argv[1]));
    std::printf("%s: %d pictures\n", argv[1], int(pics.size()));
    zolp::Forms::destroyAll();
    return ok ? 0 : 1;
}
