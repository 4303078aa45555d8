/*
 * Keeps a Qt tree of the program's fixed editor nodes and, under the channels, scan lists and
 * receive groups nodes, one item per zone, channel, scan list and group read from the document
 * image. Each item stores its NavigatorTarget in custom data roles, so TargetOf can recover the
 * target from any item. nodes_ maps fixed node ids to their items, and the entry lookups find
 * their parents through it, so BuildFixedNodes must run before any list is built. Image changes
 * from other sources either retext the items in place or rebuild the lists. Context commands
 * change the image, rebuild the affected list and publish the result with this tree as source. A
 * click on a label, Return and an assistive tool's selection all lead to RequestOpen.
 */
#include "app/navigator/NavigatorTree.h"

#include <QKeyEvent>

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QMouseEvent>
#include <QStyle>
#include <functional>
#include <set>

#include "app/frame/Icons.h"
#include "core/navigator/CommandConfirmation.h"
#include "core/navigator/NavigatorNodes.h"
#include "widgets/QtText.h"

namespace vorn {
namespace {

// One role per NavigatorTarget field, starting at Qt::UserRole so none clashes with Qt's own
// roles; InsertItem writes them and TargetOf reads them back.
enum Role { kKindRole = Qt::UserRole, kNodeRole, kZoneRole, kChannelRole, kListRole };

// FixedNode falls through to Information, but SetIcon never calls this for fixed nodes, which take
// NodeIcon instead.
IconKind EntryIcon(TargetKind kind) {
    switch (kind) {
        case TargetKind::Zone:
            return IconKind::Zone;
        case TargetKind::Channel:
            return IconKind::Channel;
        case TargetKind::ScanList:
            return IconKind::ScanList;
        case TargetKind::Group:
            return IconKind::Group;
        case TargetKind::FixedNode:
            break;
    }
    return IconKind::Information;
}

// The list node an entry kind hangs under.
int ListNodeOf(TargetKind kind) {
    // Zones and channels share the channels node because channel items are children of zone items.
    // FixedNode gives 0, which RunCommand avoids by using the target's own node for fixed nodes.
    switch (kind) {
        case TargetKind::Zone:
        case TargetKind::Channel:
            return node::kChannels;
        case TargetKind::ScanList:
            return node::kScanLists;
        case TargetKind::Group:
            return node::kReceiveGroups;
        case TargetKind::FixedNode:
            break;
    }
    return 0;
}

// The sections that a command on this list may change. RunCommand adds them to the published
// outcome; for example, a change under the channels node also names zones, scan lists and both
// emergency sections. An unknown node gives an empty set.
SectionSet TouchedBy(int listNode) {
    switch (listNode) {
        case node::kChannels:
            return {SectionId::Zones, SectionId::Channels, SectionId::ScanLists,
                    SectionId::DigitalEmergency, SectionId::AnalogEmergency};
        case node::kScanLists:
            return {SectionId::ScanLists, SectionId::Channels};
        case node::kReceiveGroups:
            return {SectionId::ReceiveGroups, SectionId::Channels};
        default:
            return {};
    }
}

// Only these sections hold the names and counts shown as entries, so a change to any other section
// leaves the tree as it is.
bool TouchesEntries(const SectionSet& changed) {
    return Overlaps(changed, {SectionId::Zones, SectionId::Channels, SectionId::ScanLists,
                              SectionId::ReceiveGroups});
}

}  // namespace

NavigatorTree::NavigatorTree(DocumentSession& session, QWidget* parent)
    : QTreeWidget(parent), session_(session) {
    setHeaderHidden(true);
    setColumnCount(1);
    setRootIsDecorated(true);
    setItemsExpandable(true);
    setIndentation(20);
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Selecting items, not rows, lets an assistive tool's choice select the item it names.
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setExpandsOnDoubleClick(true);
    // The Base role is changed on a copy of the palette so the tree's background is a light grey
    // instead of the style's default.
    QPalette colours = palette();
    colours.setColor(QPalette::Base, QColor(240, 240, 240));
    setPalette(colours);
    setIconSize(QSize(16, 16));
    // Fixed node icons depend on the expansion state, so the icon is repainted after every expand
    // and every collapse.
    connect(this, &QTreeWidget::itemExpanded, this,
            [this](QTreeWidgetItem* item) { SetIcon(item); });
    connect(this, &QTreeWidget::itemCollapsed, this,
            [this](QTreeWidgetItem* item) { SetIcon(item); });
    // OnImageChanged receives every published change, including this tree's own, and skips the
    // ones whose source is this tree.
    connect(&session_, &DocumentSession::imageChanged, this, &NavigatorTree::OnImageChanged);
    connect(this, &QTreeWidget::itemSelectionChanged, this, &NavigatorTree::OnSelectionChanged);
}

// Every target field is stored before the item is attached, and a null parent makes a top-level
// item. The icon is set last because SetIcon reads the stored target back.
QTreeWidgetItem* NavigatorTree::InsertItem(QTreeWidgetItem* parent, const std::string& text,
                                           const NavigatorTarget& target) {
    auto* item = new QTreeWidgetItem;
    item->setText(0, ToQt(text));
    item->setData(0, kKindRole, static_cast<int>(target.kind));
    item->setData(0, kNodeRole, target.node);
    item->setData(0, kZoneRole, target.zone);
    item->setData(0, kChannelRole, target.channel);
    item->setData(0, kListRole, target.list);
    if (parent) {
        parent->addChild(item);
    } else {
        addTopLevelItem(item);
    }
    SetIcon(item);
    return item;
}

void NavigatorTree::SetIcon(QTreeWidgetItem* item) {
    const auto target = TargetOf(item);
    if (!target) return;
    const auto kind = target->kind == TargetKind::FixedNode
                          ? NodeIcon(target->node, item->isExpanded())
                          : EntryIcon(target->kind);
    item->setIcon(0, PaintedIcon(kind));
}

// Clears the whole tree and the node map, then inserts the fixed nodes in the order
// vorn::BuildFixedNodes gives them. A node whose parent id is not yet in nodes_ becomes top-level,
// so a parent listed after its child leaves that child at the top. The entry lists stay empty
// until RebuildEntries.
void NavigatorTree::BuildFixedNodes() {
    clear();
    nodes_.clear();
    const auto& app = session_.App();
    for (const auto& fixed : vorn::BuildFixedNodes(app.Texts(), app.ModelName())) {
        const auto parent = nodes_.find(fixed.parent);
        nodes_[fixed.node] = InsertItem(parent == nodes_.end() ? nullptr : parent->second,
                                        fixed.text, NavigatorTarget::Fixed(fixed.node));
    }
    for (int n : {node::kRoot, node::kRadioWideGroup, node::kDigitalGroup}) {
        if (auto* item = NodeItem(n)) item->setExpanded(true);
    }
}

// Retexts the fixed nodes in place, keeping expansion and selection. The text list is taken as
// indexed by node id, so texts[3] goes to node 3; ids without an item are skipped.
void NavigatorTree::ResetTexts() {
    const auto& app = session_.App();
    const auto texts = NodeTexts(app.Texts(), app.ModelName());
    for (std::size_t n = 0; n < texts.size(); ++n) {
        if (auto* item = NodeItem(static_cast<int>(n))) item->setText(0, ToQt(texts[n]));
    }
}

QTreeWidgetItem* NavigatorTree::NodeItem(int n) const {
    const auto it = nodes_.find(n);
    return it == nodes_.end() ? nullptr : it->second;
}

// Zone numbers are 1-based positions, so zone 1 is the first child of the channels node. A number
// outside 1..childCount, or a missing channels node, gives null.
QTreeWidgetItem* NavigatorTree::ZoneItem(int zone) const {
    auto* channels = NodeItem(node::kChannels);
    return channels && zone >= 1 && zone <= channels->childCount() ? channels->child(zone - 1)
                                                                   : nullptr;
}

// Channel numbers count from 1 within their zone; for example, ChannelItem(2, 3) is the third
// child of the second zone item.
QTreeWidgetItem* NavigatorTree::ChannelItem(int zone, int channel) const {
    auto* item = ZoneItem(zone);
    return item && channel >= 1 && channel <= item->childCount() ? item->child(channel - 1)
                                                                 : nullptr;
}

QTreeWidgetItem* NavigatorTree::ScanListItem(int list) const {
    auto* lists = NodeItem(node::kScanLists);
    return lists && list >= 1 && list <= lists->childCount() ? lists->child(list - 1) : nullptr;
}

QTreeWidgetItem* NavigatorTree::GroupItem(int group) const {
    auto* groups = NodeItem(node::kReceiveGroups);
    return groups && group >= 1 && group <= groups->childCount() ? groups->child(group - 1)
                                                                 : nullptr;
}

// An item not made by InsertItem has no role data, and every field then reads as 0.
std::optional<NavigatorTarget> NavigatorTree::TargetOf(const QTreeWidgetItem* item) const {
    if (!item) return std::nullopt;
    return NavigatorTarget{static_cast<TargetKind>(item->data(0, kKindRole).toInt()),
                           item->data(0, kNodeRole).toInt(), item->data(0, kZoneRole).toInt(),
                           item->data(0, kChannelRole).toInt(), item->data(0, kListRole).toInt()};
}

// Deletes every child of the list node and inserts fresh items from entries. Before deleting, the
// 1-based positions of expanded zones are recorded and then reapplied by position, so with zones 2
// and 4 open, the new zones 2 and 4 open even if their names changed.
void NavigatorTree::RebuildList(int n, const NavigatorEntries& entries) {
    auto* parent = NodeItem(n);
    if (!parent) return;
    std::set<int> expandedZones;
    for (int i = 0; i < parent->childCount(); ++i) {
        if (parent->child(i)->isExpanded()) expandedZones.insert(i + 1);
    }
    qDeleteAll(parent->takeChildren());
    if (n == node::kChannels) {
        for (std::size_t z = 0; z < entries.zones.size(); ++z) {
            const int zone = static_cast<int>(z) + 1;
            auto* zoneItem =
                InsertItem(parent, entries.zones[z].name, NavigatorTarget::ZoneEntry(zone));
            const auto& channels = entries.zones[z].channels;
            for (std::size_t c = 0; c < channels.size(); ++c) {
                InsertItem(zoneItem, channels[c],
                           NavigatorTarget::ChannelEntry(zone, static_cast<int>(c) + 1));
            }
            if (expandedZones.count(zone)) zoneItem->setExpanded(true);
        }
        return;
    }
    // Any node other than channels is filled from scanLists if it is the scan lists node, and from
    // groups otherwise.
    const bool scan = n == node::kScanLists;
    const auto& names = scan ? entries.scanLists : entries.groups;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const int number = static_cast<int>(i) + 1;
        InsertItem(
            parent, names[i],
            scan ? NavigatorTarget::ScanListEntry(number) : NavigatorTarget::GroupEntry(number));
    }
}

// The image is read once, and the same entries feed all three lists.
void NavigatorTree::RebuildEntries() {
    const auto entries =
        ReadNavigatorEntries(session_.Document().Image(), session_.App().ZoneCount());
    for (int n : {node::kChannels, node::kScanLists, node::kReceiveGroups}) RebuildList(n, entries);
}

// Changes only the texts of existing items, keeping expansion and selection. An entry without a
// matching item is skipped, and the zone loop stops at the first zone with no item. It is meant
// for the case OnImageChanged checks first, where the counts match the tree.
void NavigatorTree::UpdateEntryTexts() {
    const auto entries =
        ReadNavigatorEntries(session_.Document().Image(), session_.App().ZoneCount());
    for (std::size_t z = 0; z < entries.zones.size(); ++z) {
        const int zone = static_cast<int>(z) + 1;
        auto* zoneItem = ZoneItem(zone);
        if (!zoneItem) break;
        zoneItem->setText(0, ToQt(entries.zones[z].name));
        const auto& channels = entries.zones[z].channels;
        for (std::size_t c = 0; c < channels.size(); ++c) {
            if (auto* item = ChannelItem(zone, static_cast<int>(c) + 1)) {
                item->setText(0, ToQt(channels[c]));
            }
        }
    }
    for (std::size_t s = 0; s < entries.scanLists.size(); ++s) {
        if (auto* item = ScanListItem(static_cast<int>(s) + 1))
            item->setText(0, ToQt(entries.scanLists[s]));
    }
    for (std::size_t g = 0; g < entries.groups.size(); ++g) {
        if (auto* item = GroupItem(static_cast<int>(g) + 1))
            item->setText(0, ToQt(entries.groups[g]));
    }
}

void NavigatorTree::OnImageChanged(const SectionSet& changed, const QObject* source) {
    if (source == this || !TouchesEntries(changed)) return;
    // Builds entries that hold only the counts the tree now shows: zones with their channel
    // counts, scan lists and groups. The names stay empty.
    NavigatorEntries shown;
    if (auto* channels = NodeItem(node::kChannels)) {
        for (int z = 0; z < channels->childCount(); ++z) {
            shown.zones.push_back({{},
                                   std::vector<std::string>(static_cast<std::size_t>(
                                       channels->child(z)->childCount()))});
        }
    }
    if (auto* lists = NodeItem(node::kScanLists))
        shown.scanLists.resize(static_cast<std::size_t>(lists->childCount()));
    if (auto* groups = NodeItem(node::kReceiveGroups))
        shown.groups.resize(static_cast<std::size_t>(groups->childCount()));
    const auto entries =
        ReadNavigatorEntries(session_.Document().Image(), session_.App().ZoneCount());
    // For example, the tree shows 2 zones with 3 and 5 channels. If the image still has 2 zones of
    // 3 and 5 channels, only the texts change; a sixth channel in zone 2 rebuilds all three lists.
    if (entries.SameShape(shown)) {
        UpdateEntryTexts();
    } else {
        for (int n : {node::kChannels, node::kScanLists, node::kReceiveGroups})
            RebuildList(n, entries);
    }
}

// ContextMenuFor decides the commands, given what was copied. Each entry becomes an action
// labelled from the MENU texts, with the command stored as data. Returns null when there is no
// target or no entry. The menu is parented to the tree.
QMenu* NavigatorTree::BuildContextMenu(QTreeWidgetItem* item) {
    const auto target = TargetOf(item);
    if (!target) return nullptr;
    const auto items = ContextMenuFor(session_.Document(), *target, copied_);
    if (items.empty()) return nullptr;
    auto* menu = new QMenu(this);
    const auto texts = session_.Texts();
    for (const auto& entry : items) {
        auto* action = menu->addAction(ToQt(texts.Section("MENU", entry.menuKey)));
        action->setEnabled(entry.enabled);
        action->setData(static_cast<int>(entry.command));
        connect(action, &QAction::triggered, this,
                [this, item, command = entry.command] { RunCommand(command, item); });
    }
    return menu;
}

void NavigatorTree::RunCommand(ContextCommand command, QTreeWidgetItem* item) {
    const auto target = TargetOf(item);
    if (!target) return;
    // The question gets the number of channels the command would remove. Any answer but Ok cancels
    // before anything runs.
    if (AsksBeforeRunning(session_.Document(), command, *target)) {
        const int channels = ChannelsRemovedBy(session_.Document(), command, *target);
        const auto question = ToQt(session_.App().Text(kDeleteChannelsQuestion)).arg(channels);
        if (session_.Messages().Show(FromQt(question), session_.App().Text("IDS_WARN"),
                                     MessageIcon::Warning,
                                     MessageButtons::OkCancel) != MessageAnswer::Ok) {
            return;
        }
    }
    auto result = RunContextCommand(session_.Document(), command, *target, copied_);
    // A command that did not complete still publishes its outcome and then stops, leaving the tree
    // unchanged.
    if (!result.outcome.done) {
        session_.Publish(result.outcome, this);
        return;
    }
    // Copy only fills copied_ and touches no image, so nothing needs rebuilding or publishing.
    if (command == ContextCommand::Copy) return;

    // Commands on a fixed node act on that node's list; commands on an entry act on the list the
    // entry hangs under.
    const int listNode =
        target->kind == TargetKind::FixedNode ? target->node : ListNodeOf(target->kind);
    // For every command except Paste, the list is rebuilt here from the image as it now stands.
    if (command != ContextCommand::Paste) {
        const auto entries =
            ReadNavigatorEntries(session_.Document().Image(), session_.App().ZoneCount());
        RebuildList(listNode, entries);
        // After AddEntry the list node is opened and after AddChannel the zone is opened, so the
        // new item is visible. Every other command picks a new selection as after a delete.
        if (command == ContextCommand::AddEntry) {
            if (auto* parent = NodeItem(listNode)) parent->setExpanded(true);
        } else if (command == ContextCommand::AddChannel) {
            if (auto* zone = ZoneItem(target->zone)) zone->setExpanded(true);
        } else {
            SelectAfterDelete(*target);
        }
    }
    // The list's sections are added before publishing. Because this tree is the source, its own
    // OnImageChanged does not rebuild again.
    result.outcome.changed.Add(TouchedBy(listNode));
    session_.Publish(result.outcome, this);
    // When the command names a next entry, an open editor of the list node is asked to show it.
    if (result.next) emit showEntryRequested(listNode, *result.next);
}

// The entry that took the deleted one's place is selected, or the one before it when the last
// was deleted, or the list node when none is left.
void NavigatorTree::SelectAfterDelete(const NavigatorTarget& deleted) {
    QTreeWidgetItem* parent = nullptr;
    int position = 0;
    switch (deleted.kind) {
        case TargetKind::Zone:
            parent = NodeItem(node::kChannels);
            position = deleted.zone;
            break;
        case TargetKind::Channel:
            parent = ZoneItem(deleted.zone);
            position = deleted.channel;
            break;
        case TargetKind::ScanList:
            parent = NodeItem(node::kScanLists);
            position = deleted.list;
            break;
        case TargetKind::Group:
            parent = NodeItem(node::kReceiveGroups);
            position = deleted.list;
            break;
        case TargetKind::FixedNode:
            return;
    }
    if (!parent) return;
    if (parent->childCount() == 0) {
        setCurrentItem(parent);
        return;
    }
    // For example, after deleting list 5 of 5, four remain and min(5, 4) - 1 selects index 3, the
    // new last entry. After deleting list 2 of 5, min(2, 4) - 1 selects index 1, the entry that
    // moved into position 2.
    setCurrentItem(parent->child(std::min(position, parent->childCount()) - 1));
}

QRect NavigatorTree::LabelRect(const QTreeWidgetItem* item) const {
    const QRect cell = visualItemRect(item);
    // Icon width plus an 8-pixel gap plus the text's advance, cut to the cell width; a 16-pixel
    // icon and 60 pixels of text give 84.
    const int width = iconSize().width() + 8 + fontMetrics().horizontalAdvance(item->text(0));
    return QRect(cell.left(), cell.top(), std::min(width, cell.width()), cell.height());
}

// Visits every item recursively, whether collapsed or not, and measures each label as LabelRect
// does plus one indentation per depth. Top-level items count one level when the root is decorated;
// an 84-pixel label at depth 3 with 20-pixel indentation needs 144. Both frame edges, a scroll bar
// and 8 more pixels are added.
int NavigatorTree::WidthForLabels() const {
    int widest = 0;
    const std::function<void(const QTreeWidgetItem*, int)> measure =
        [&](const QTreeWidgetItem* item, int depth) {
            const int label =
                iconSize().width() + 8 + fontMetrics().horizontalAdvance(item->text(0));
            widest = std::max(widest, indentation() * depth + label);
            for (int i = 0; i < item->childCount(); ++i) measure(item->child(i), depth + 1);
        };
    const int rootDepth = rootIsDecorated() ? 1 : 0;
    for (int i = 0; i < topLevelItemCount(); ++i) measure(topLevelItem(i), rootDepth);
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    return widest + 2 * frameWidth() + scrollBar + 8;
}

QTreeWidgetItem* NavigatorTree::ItemOnLabel(const QPoint& pos) const {
    auto* item = itemAt(pos);
    // Null when the point is on the row but outside the icon and text, so a click on the branch
    // area or on empty space to the right does not count.
    return item && LabelRect(item).contains(pos) ? item : nullptr;
}

void NavigatorTree::mousePressEvent(QMouseEvent* event) {
    // Only a left press on a label is remembered; any other button clears the remembered item.
    pressed_ =
        event->button() == Qt::LeftButton ? ItemOnLabel(event->position().toPoint()) : nullptr;
    QTreeWidget::mousePressEvent(event);
}

void NavigatorTree::mouseReleaseEvent(QMouseEvent* event) {
    // The base handler runs first so the selection is updated before the open request. An item
    // opens only when the release lands on the same label as the press, so dragging from one label
    // to another opens nothing.
    QTreeWidget::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton) return;
    auto* item = ItemOnLabel(event->position().toPoint());
    const bool clicked = item && item == pressed_;
    pressed_ = nullptr;
    if (clicked) RequestOpen(item);
}

void NavigatorTree::RequestOpen(const QTreeWidgetItem* item) {
    const auto target = item ? TargetOf(item) : std::nullopt;
    if (!target) return;
    // OpenRequestFor can give nothing for a target, and then no signal is emitted.
    if (const auto request = OpenRequestFor(*target)) {
        emit openViewRequested(request->node, request->subItem);
    }
}

void NavigatorTree::keyPressEvent(QKeyEvent* event) {
    // Return and Enter are consumed here and never reach QTreeWidget; every other key does.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && currentItem()) {
        RequestOpen(currentItem());
        return;
    }
    QTreeWidget::keyPressEvent(event);
}

// Assistive tools choose an item by selecting it without moving the current item, which the mouse
// and the keyboard always move: such a choice opens the item as a click does.
void NavigatorTree::OnSelectionChanged() {
    const auto selected = selectedItems();
    // Zero or several selected items are ignored, and so is a selection that already is the
    // current item, as after a mouse or keyboard move.
    if (selected.size() != 1 || selected.front() == currentItem()) return;
    QTreeWidgetItem* chosen = selected.front();
    setCurrentItem(chosen);
    RequestOpen(chosen);
}

void NavigatorTree::contextMenuEvent(QContextMenuEvent* event) {
    QTreeWidgetItem* item =
        event->reason() == QContextMenuEvent::Mouse ? ItemOnLabel(event->pos()) : currentItem();
    if (!item) return;
    setCurrentItem(item);
    QMenu* menu = BuildContextMenu(item);
    if (!menu) return;
    menu->exec(event->globalPos());
    menu->deleteLater();
}

}  // namespace vorn
