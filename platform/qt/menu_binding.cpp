/*
 * Mirrors a form's menu tree in a QMenuBar: Build walks the tree, making a QMenu for each item
 * with children and a QAction for each leaf, and records every action by item. Each item's change
 * notification calls Sync, which copies caption, shortcut, mark, visibility and enabled state onto
 * its action. A click on a leaf resyncs the item and its siblings to undo the widget's own mark
 * change, runs the model's handler, then resyncs to show the marks the handler left.
 */
#include "platform/qt/menu_binding.h"

#include <QMenu>

#include "platform/qt/qt_text.h"

namespace vclqt {

MenuBinding::MenuBinding(vcl::MenuItem& root, QMenuBar* bar) : bar_(bar) {
    // The root itself gets no action; its children become the bar's top-level entries.
    for (vcl::MenuItem* item : root.Items()) Build(*item, bar_);
}

QAction* MenuBinding::ActionOf(const vcl::MenuItem& item) const {
    auto it = actions_.find(&item);
    return it == actions_.end() ? nullptr : it->second;
}

QActionGroup* MenuBinding::RadioGroupOf(vcl::MenuItem& parent, QObject* owner) {
    // The reference into the map creates an empty entry on first use, so all radio children of one
    // parent share a single exclusive group.
    QActionGroup*& group = radio_groups_[&parent];
    if (!group) {
        group = new QActionGroup(owner);
        group->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
    }
    return group;
}

void MenuBinding::Build(vcl::MenuItem& item, QWidget* container) {
    QAction* action = nullptr;
    // An item of a menu kind, or any item that has children, becomes a submenu; every other item
    // is a leaf action.
    const bool has_children = item.Kind() == vcl::MenuKind::Menu ||
                              item.Kind() == vcl::MenuKind::Submenu || !item.Items().empty();
    if (has_children) {
        auto* menu = new QMenu(container);
        action = menu->menuAction();
        container->addAction(action);
        for (vcl::MenuItem* child : item.Items()) Build(*child, menu);
    } else {
        action = new QAction(container);
        if (item.Kind() == vcl::MenuKind::Separator) action->setSeparator(true);
        if (item.RadioItem() && item.Parent())
            action->setActionGroup(RadioGroupOf(*item.Parent(), container));
        container->addAction(action);
        QObject::connect(action, &QAction::triggered, context_.get(), [this, &item] {
            if (updating_) return;
            // The handler may destroy this binding; the token then expires and the second sync is
            // skipped.
            std::weak_ptr<char> alive = alive_;
            // The widget toggled the mark by itself; the model's mark stands until the handler
            // changes it.
            SyncWithSiblings(item);
            item.UserClick();
            if (!alive.expired()) SyncWithSiblings(item);
        });
    }
    actions_[&item] = action;
    std::weak_ptr<char> alive = alive_;
    // The token keeps a notification that arrives after this binding is gone from touching it.
    item.Subscribe([this, alive](vcl::MenuItem& changed) {
        if (!alive.expired()) Sync(changed);
    });
    Sync(item);
}

void MenuBinding::Sync(vcl::MenuItem& item) {
    QAction* action = ActionOf(item);
    if (!action) return;
    // A counter rather than a flag, so nested syncs keep the guard up until the outermost one
    // ends; triggered signals seen while it is nonzero are ignored.
    ++updating_;
    if (item.Kind() != vcl::MenuKind::Separator) {
        const QString caption = ToQ(item.Caption());
        if (action->text() != caption) action->setText(caption);
        const QKeySequence shortcut(ToQ(item.ShortCut()));
        if (action->shortcut() != shortcut) action->setShortcut(shortcut);
        // A plain item whose Checked is true still gets a checkable action so its mark can show; a
        // submenu's action never does.
        const bool checkable = !action->menu() && (item.Kind() == vcl::MenuKind::Check ||
                                                   item.RadioItem() || item.Checked());
        if (action->isCheckable() != checkable) action->setCheckable(checkable);
        if (checkable && action->isChecked() != item.Checked()) action->setChecked(item.Checked());
    }
    if (action->isVisible() != item.Visible()) action->setVisible(item.Visible());
    if (action->isEnabled() != item.Enabled()) action->setEnabled(item.Enabled());
    --updating_;
}

void MenuBinding::SyncWithSiblings(vcl::MenuItem& item) {
    if (vcl::MenuItem* parent = item.Parent()) {
        // All siblings are synced because the exclusive group may have cleared another sibling's
        // mark by itself.
        for (vcl::MenuItem* sibling : parent->Items()) Sync(*sibling);
    } else {
        Sync(item);
    }
}

}  // namespace vclqt
