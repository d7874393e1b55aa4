/*
 * Keeps the state of one menu item and tells its listeners when that state changes. Each setter
 * stores a new value and calls every subscribed listener, but only when the value really differs.
 * Add makes this item the child's parent without owning the child. UserClick runs only OnClick and
 * leaves the mark to the handler.
 */
#include "platform/menu.h"

namespace vcl {

MenuItem::MenuItem(std::string name, std::string caption, MenuKind kind)
    : name_(std::move(name)), caption_(std::move(caption)), kind_(kind) {}

void MenuItem::SetCaption(std::string c) {
    if (caption_ == c) return;
    caption_ = std::move(c);
    Changed();
}

void MenuItem::SetChecked(bool c) {
    // Radio siblings are cleared before this item's own mark is set, even when this item is
    // already checked, and each cleared sibling notifies its own listeners. Siblings that are not
    // radio items keep their marks.
    if (c && radio_ && parent_) {
        for (MenuItem* sibling : parent_->items_) {
            if (sibling != this && sibling->radio_ && sibling->checked_) {
                sibling->checked_ = false;
                sibling->Changed();
            }
        }
    }
    if (checked_ == c) return;
    checked_ = c;
    Changed();
}

void MenuItem::SetVisible(bool v) {
    if (visible_ == v) return;
    visible_ = v;
    Changed();
}

void MenuItem::SetEnabled(bool e) {
    if (enabled_ == e) return;
    enabled_ = e;
    Changed();
}

void MenuItem::SetShortCut(std::string key) {
    if (shortcut_ == key) return;
    shortcut_ = std::move(key);
    Changed();
}

// Adding the same child twice lists it twice; the child's parent becomes this item whatever it was
// before.
void MenuItem::Add(MenuItem& child) {
    child.parent_ = this;
    items_.push_back(&child);
}

void MenuItem::UserClick() {
    if (OnClick) OnClick();
}

void MenuItem::Changed() {
    // Listeners run in the order they subscribed and get the item itself.
    for (auto& l : listeners_) l(*this);
}

}  // namespace vcl
