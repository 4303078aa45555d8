#pragma once

#include <QDockWidget>
#include <QSize>

class QMainWindow;

namespace vorn {

// A bar that docks on any side of the main window, floats or hides. Its object name identifies it
// in the saved window layout, so its size and place come back on the next run.
class DockingBar : public QDockWidget {
    Q_OBJECT

public:
    DockingBar(const QString& caption, const QString& name, QSize initialSize,
               QWidget* parent = nullptr);

    QSize InitialSize() const { return initialSize_; }
    // Docks the bar on the side and gives it its initial size there.
    void DockInto(QMainWindow& window, Qt::DockWidgetArea area);

private:
    QSize initialSize_;
};

}  // namespace vorn
