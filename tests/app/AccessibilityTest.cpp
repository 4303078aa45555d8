/*
 * Checks that a user who relies on assistive tools or the keyboard can reach and understand the
 * main window. The helpers read names and label relations through Qt's accessibility layer rather
 * than the widgets' own text, so the checks see what a screen reader would. The parameterized
 * tests run once per language against an RM310 start-up, which lets a gap in either language table
 * show up. The other tests drive the navigator tree by key press, by an accessibility action and
 * by F6 between panes.
 */
#include <QAccessible>
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QTest>
#include <QTreeWidgetItemIterator>

#include "RadioInfoControls.h"
#include "ShellFixture.h"
#include "app/frame/CChildFrame.h"
#include "app/navigator/NavigatorTree.h"
#include "app/radioinfo/CPcSoftwareView.h"
#include "core/navigator/NavigatorNodes.h"
#include "widgets/AccessibleNames.h"

namespace vorn {
namespace {

using namespace testing::radio_info;

// Goes through QAccessible, so the name may come from an accessible name that was set, a buddy
// label or the widget's text. An object without an interface gives an empty string, which the
// tests count as unnamed.
QString AccessibleName(QObject* object) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(object);
    return accessible ? accessible->text(QAccessible::Name) : QString();
}

// The text of the label tied to the control.
QString LabelName(QObject* object) {
    // Only the first Label relation is read. A control with no tied label gives an empty string,
    // so the comparison with the expected label text fails.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(object);
    const auto labels = accessible->relations(QAccessible::Label);
    return labels.isEmpty() ? QString() : labels.front().first->text(QAccessible::Name);
}

// What a user can reach: widgets that take the focus, buttons, lists and fields.
bool IsControl(const QWidget* widget) {
    // The Tab-focus bit alone catches most controls. The casts also keep buttons, choice lists,
    // fields and item views whose focus policy leaves Tab out.
    return (widget->focusPolicy() & Qt::TabFocus) || qobject_cast<const QAbstractButton*>(widget) ||
           qobject_cast<const QComboBox*>(widget) || qobject_cast<const QLineEdit*>(widget) ||
           qobject_cast<const QAbstractItemView*>(widget);
}

// Every action of a menu and its sub-menus, separators left out.
void CollectMenuItems(const QList<QAction*>& actions, std::vector<QAction*>& items) {
    for (QAction* action : actions) {
        // Hidden actions are skipped as well as separators, since a user never meets them in the
        // menu.
        if (action->isSeparator() || !action->isVisible()) continue;
        items.push_back(action);
        // A sub-menu's own action is kept before recursing, so both the sub-menu title and each of
        // its entries must have text.
        if (action->menu()) CollectMenuItems(action->menu()->actions(), items);
    }
}

class AccessibilityTest : public testing::ShellFixture,
                          public ::testing::WithParamInterface<const char*> {
protected:
    CPcSoftwareView* RadioInfo() const {
        // The radio information view is always opened at start-up, so this cast assumes that
        // window and its form exist.
        return static_cast<CPcSoftwareView*>(Frame()->ViewWindow(node::kRadioInfo)->Form());
    }
    // Reduces the focused widget to the pane that holds it. For a field inside the radio
    // information form it gives the form, and for the tree it gives the tree itself, so the F6
    // test can compare against either pane.
    QWidget* FocusedPane() const {
        QWidget* focused = QApplication::focusWidget();
        if (!focused) return nullptr;
        if (focused == Frame()->Navigator()) return Frame()->Navigator();
        return RadioInfo()->isAncestorOf(focused) ? RadioInfo() : focused;
    }
};

TEST_P(AccessibilityTest, EveryControlTreeNodeAndMenuItemHasAName) {
    ASSERT_TRUE(Start(std::string("language=") + GetParam() + "\nmodel=RM310\n"));
    int controls = 0;
    // Widgets hidden with their window still count as reachable, which isVisibleTo(Frame()) allows
    // for.
    for (QWidget* widget : Frame()->findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(Frame()) || !IsControl(widget)) continue;
        ++controls;
        EXPECT_FALSE(AccessibleName(widget).isEmpty())
            << widget->metaObject()->className() << " " << widget->objectName().toStdString();
    }
    // The lower bounds on controls, nodes and menu items keep the test from passing on an almost
    // empty window, where the loops would check nothing.
    EXPECT_GT(controls, 15);
    int nodes = 0;
    for (QTreeWidgetItemIterator it(Frame()->Navigator()); *it; ++it, ++nodes) {
        EXPECT_FALSE((*it)->text(0).isEmpty());
    }
    EXPECT_GT(nodes, 10);
    std::vector<QAction*> items;
    CollectMenuItems(Frame()->menuBar()->actions(), items);
    ASSERT_GT(items.size(), 20u);
    for (QAction* item : items) {
        EXPECT_FALSE(VisibleText(item->text()).isEmpty()) << item->objectName().toStdString();
    }
}

TEST_P(AccessibilityTest, FieldsAreNamedByTheLabelBesideThem) {
    ASSERT_TRUE(Start(std::string("language=") + GetParam() + "\nmodel=RM310\n"));
    const auto texts = Session().Texts();
    const struct {
        int control;
        int label;
    } fields[] = {{kBand, 1000}, {kModel, 1002}, {kTime, 1004}, {kSerial, 1010}, {kCid, 1183}};
    for (const auto& field : fields) {
        QWidget* control = RadioInfo()->Bindings().Control(field.control);
        ASSERT_NE(control, nullptr);
        const std::string label = texts.Numbered("Resource", field.label);
        EXPECT_EQ(LabelName(control).toStdString(), label);
        // A choice list reports its current entry as its name; its label names it.
        if (!qobject_cast<QComboBox*>(control)) {
            EXPECT_EQ(AccessibleName(control).toStdString(), label);
        }
    }
}

// Each parameter becomes the language= line of the settings that Start() writes, so every TEST_P
// runs once in English and once in Chinese.
INSTANTIATE_TEST_SUITE_P(BothLanguages, AccessibilityTest, ::testing::Values("english", "chinese"));

TEST_F(AccessibilityTest, TheLanguageSwitchRenamesTheControls) {
    // Start() with no argument starts in English, as the first name check expects.
    ASSERT_TRUE(Start());
    QWidget* model = RadioInfo()->Bindings().Control(kModel);
    // The name here comes from the label, so the check after the switch shows that labels are
    // retranslated in place, not rebuilt.
    EXPECT_EQ(AccessibleName(model), "Model name");
    Frame()->SwitchLanguage("chinese");
    EXPECT_EQ(AccessibleName(model), QString::fromUtf8("机型名称"));
}

TEST_F(AccessibilityTest, ReturnOnANavigatorNodeOpensItsView) {
    ASSERT_TRUE(Start());
    auto* window = Frame()->ViewWindow(node::kRadioInfo);
    // Closing only hides the view window: the same pointer is checked again after Return.
    window->close();
    ASSERT_TRUE(window->isHidden());
    auto* tree = Frame()->Navigator();
    tree->setFocus();
    tree->setCurrentItem(tree->NodeItem(node::kRadioInfo));
    QTest::keyClick(tree, Qt::Key_Return);
    // Lets any queued open run before the window is checked.
    QApplication::processEvents();
    EXPECT_FALSE(window->isHidden());
}

TEST_F(AccessibilityTest, AnAssistiveToolChoosingANodeOpensItsView) {
    ASSERT_TRUE(Start());
    auto* window = Frame()->ViewWindow(node::kRadioInfo);
    window->close();
    auto* tree = Frame()->Navigator();
    // The current item is moved away first, so the check at the end shows that the accessibility
    // action itself selected the node.
    tree->setCurrentItem(tree->NodeItem(node::kRoot));
    const QString text = tree->NodeItem(node::kRadioInfo)->text(0);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(tree);
    ASSERT_NE(accessible, nullptr);
    QAccessibleInterface* cell = nullptr;
    // The tree's accessible children are cells found by name, so the node's display text in the
    // current language is the key.
    for (int i = 0; i < accessible->childCount() && !cell; ++i) {
        QAccessibleInterface* child = accessible->child(i);
        if (child && child->text(QAccessible::Name) == text) cell = child;
    }
    ASSERT_NE(cell, nullptr);
    ASSERT_NE(cell->actionInterface(), nullptr);
    const QStringList actions = cell->actionInterface()->actionNames();
    ASSERT_FALSE(actions.isEmpty());
    // Only the first advertised action is run, which is the one an assistive tool offers by
    // default.
    cell->actionInterface()->doAction(actions.front());
    QApplication::processEvents();
    EXPECT_FALSE(window->isHidden());
    EXPECT_EQ(tree->currentItem(), tree->NodeItem(node::kRadioInfo));
}

TEST_F(AccessibilityTest, F6AndShiftF6MoveBetweenTheNavigatorAndTheView) {
    ASSERT_TRUE(Start());
    Frame()->Navigator()->setFocus();
    QApplication::processEvents();
    // With two panes the order wraps both ways. F6 goes from the tree to the view, Shift+F6 goes
    // back to the tree, Shift+F6 from the tree wraps to the view, and F6 from the view wraps to
    // the tree.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6);
    EXPECT_EQ(FocusedPane(), RadioInfo());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6, Qt::ShiftModifier);
    EXPECT_EQ(FocusedPane(), Frame()->Navigator());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6, Qt::ShiftModifier);
    EXPECT_EQ(FocusedPane(), RadioInfo());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6);
    EXPECT_EQ(FocusedPane(), Frame()->Navigator());
}

}  // namespace
}  // namespace vorn
