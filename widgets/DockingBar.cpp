/*
 * A dock widget that can be moved, floated and closed on any side. DockInto adds it to a main
 * window and sets its initial extent there.
 */
#include "widgets/DockingBar.h"

#include <QMainWindow>

namespace vorn {

DockingBar::DockingBar(const QString& caption, const QString& name, QSize initialSize,
                       QWidget* parent)
    : QDockWidget(caption, parent), initialSize_(initialSize) {
    setObjectName(name);
    setAllowedAreas(Qt::AllDockWidgetAreas);
    setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable |
                QDockWidget::DockWidgetClosable);
}

void DockingBar::DockInto(QMainWindow& window, Qt::DockWidgetArea area) {
    window.addDockWidget(area, this);
    // Left and right docks are sized by width along the horizontal axis, top and bottom docks by
    // height; a 300x200 initial size gives 300 on the left or right and 200 on top or at the
    // bottom.
    const bool sideways = area == Qt::LeftDockWidgetArea || area == Qt::RightDockWidgetArea;
    window.resizeDocks({this}, {sideways ? initialSize_.width() : initialSize_.height()},
                       sideways ? Qt::Horizontal : Qt::Vertical);
}

}  // namespace vorn
