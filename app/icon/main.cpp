// Writes the program's icon as PNG files in the freedesktop icon theme layout, for packaging:
// `vorn-icon OUTDIR` makes OUTDIR/hicolor/<N>x<N>/apps/vorn.png for each standard size.
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <cstdio>

#include "app/frame/Icons.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() != 2) {
        std::fprintf(stderr, "usage: vorn-icon OUTDIR\n");
        return 2;
    }
    const QIcon icon = vorn::PaintedIcon(vorn::IconKind::Radio);
    for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
        const QString folder = QDir(arguments[1]).filePath(QString("hicolor/%1x%1/apps").arg(size));
        QImage image(size, size, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        icon.paint(&painter, image.rect());
        painter.end();
        if (!QDir().mkpath(folder) || !image.save(QDir(folder).filePath("vorn.png"))) {
            std::fprintf(stderr, "vorn-icon: cannot write %s\n", qPrintable(folder));
            return 1;
        }
    }
    return 0;
}
