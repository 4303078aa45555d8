#pragma once

#include <QMenu>
#include <QTreeWidget>
#include <map>
#include <optional>

#include "core/navigator/NavigatorCommands.h"
#include "core/navigator/NavigatorEntries.h"
#include "core/navigator/NavigatorTarget.h"
#include "editors/framework/DocumentSession.h"

namespace vorn {

// The navigator: every editor as a fixed node, and under the channel, scan list and receive group
// nodes the entries the image holds. A click on an item's label or icon, the Return key on the
// current item and an assistive tool's choice of an item ask to open its editor;
// a right click offers the list commands, which change the image, update the tree and tell the
// open editors through the session.
class NavigatorTree : public QTreeWidget {
    Q_OBJECT

public:
    explicit NavigatorTree(DocumentSession& session, QWidget* parent = nullptr);

    void BuildFixedNodes();
    void ResetTexts();
    void RebuildEntries();
    void UpdateEntryTexts();

    QTreeWidgetItem* NodeItem(int node) const;
    QTreeWidgetItem* ZoneItem(int zone) const;
    QTreeWidgetItem* ChannelItem(int zone, int channel) const;
    QTreeWidgetItem* ScanListItem(int list) const;
    QTreeWidgetItem* GroupItem(int group) const;
    std::optional<NavigatorTarget> TargetOf(const QTreeWidgetItem* item) const;

    // The context menu of an item (null where none is shown); its actions run the commands.
    QMenu* BuildContextMenu(QTreeWidgetItem* item);
    // Runs a context command on an item, as its menu entry does.
    void RunCommand(ContextCommand command, QTreeWidgetItem* item);
    const CopyMemory& Copied() const { return copied_; }

    // The item's label and icon, in viewport coordinates.
    QRect LabelRect(const QTreeWidgetItem* item) const;
    // The width that shows every item's label uncut, expanded or not, beside a scroll bar.
    int WidthForLabels() const;

signals:
    // Open (or bring forward) the editor of the node, showing the entry.
    void openViewRequested(int node, int subItem);
    // After a list command, an open editor of the node shows this entry.
    void showEntryRequested(int node, int subItem);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    QTreeWidgetItem* InsertItem(QTreeWidgetItem* parent, const std::string& text,
                                const NavigatorTarget& target);
    void SetIcon(QTreeWidgetItem* item);
    void RebuildList(int node, const NavigatorEntries& entries);
    void SelectAfterDelete(const NavigatorTarget& deleted);
    void OnImageChanged(const SectionSet& changed, const QObject* source);
    void OnSelectionChanged();
    void RequestOpen(const QTreeWidgetItem* item);
    QTreeWidgetItem* ItemOnLabel(const QPoint& pos) const;

    DocumentSession& session_;
    std::map<int, QTreeWidgetItem*> nodes_;
    CopyMemory copied_;
    QTreeWidgetItem* pressed_ = nullptr;
};

}  // namespace vorn
