/*
 * Holds the model of one form: its controls as registered, a menu tree, form-wide short cuts,
 * tab-order focus moves and the show, hide and close steps. Caption, size, focus and visibility
 * changes call Changed, which runs every subscribed listener with the form.
 */
#include "platform/form.h"

#include <algorithm>

#include "platform/application.h"

namespace vcl {

Form::Form(Application& app, std::string name) : app_(app), name_(std::move(name)) {
    app_.AddForm(*this);
}

Form::~Form() = default;

void Form::SetCaption(std::string c) {
    // An equal caption sends no notification.
    if (caption_ == c) return;
    caption_ = std::move(c);
    Changed();
}

void Form::SetClientSize(int w, int h) {
    client_width_ = w;
    client_height_ = h;
    Changed();
}

Control* Form::FindControl(const std::string& name) const {
    for (Control* c : controls_)
        if (c->Name() == name) return c;
    return nullptr;
}

MenuItem* Form::FindMenuItem(const std::string& name) const {
    MenuItem* found = nullptr;
    ForEachMenuItem(main_menu_, [&](MenuItem& m) {
        if (!found && m.Name() == name) found = &m;
    });
    return found;
}

void Form::AddShortCut(std::string key, Handler handler) {
    shortcuts_.emplace_back(std::move(key), std::move(handler));
}

std::vector<std::string> Form::ShortCutKeys() const {
    std::vector<std::string> keys;
    for (const auto& [key, handler] : shortcuts_) keys.push_back(key);
    return keys;
}

namespace {

// An item can be chosen when it and every menu above it are shown and enabled.
bool Reachable(const MenuItem& item) {
    // The walk stops at the parentless root, so the menu bar's own flags are never checked.
    for (const MenuItem* m = &item; m && m->Parent(); m = m->Parent())
        if (!m->Visible() || !m->Enabled()) return false;
    return true;
}

}  // namespace

bool Form::UserShortCut(const std::string& key) {
    if (key.empty()) return false;
    MenuItem* chosen = nullptr;
    ForEachMenuItem(main_menu_, [&](MenuItem& m) {
        // Menu items win over form keys, and the first reachable one in depth-first order is
        // chosen.
        if (!chosen && m.ShortCut() == key && Reachable(m)) chosen = &m;
    });
    if (chosen) {
        chosen->UserClick();
        return true;
    }
    for (const auto& [k, handler] : shortcuts_) {
        if (k != key) continue;
        // A copy is needed because push_back may reallocate shortcuts_ and destroy the handler
        // while it runs; returning at once avoids the stale iterator.
        const Handler run = handler;  // the handler may add keys
        if (run) run();
        return true;
    }
    return false;
}

void Form::SetActiveControl(Control* c) {
    if (active_control_ == c) return;
    active_control_ = c;
    Changed();
}

Control* Form::FindNextControl(Control* from, bool forward) const {
    std::vector<Control*> order;
    for (Control* c : controls_)
        if (c->TabOrder() >= 0) order.push_back(c);
    // stable_sort keeps declaration order among equal tab orders.
    std::stable_sort(order.begin(), order.end(),
                     [](Control* a, Control* b) { return a->TabOrder() < b->TabOrder(); });
    if (order.empty()) return nullptr;
    const int n = static_cast<int>(order.size());
    int start = -1;
    for (int i = 0; i < n; ++i)
        if (order[static_cast<std::size_t>(i)] == from) start = i;
    // When from is absent or null, forward starts at n - 1 so the first step lands on index 0, and
    // backward starts at 0 so the first step lands on n - 1.
    if (start < 0) start = forward ? n - 1 : 0;
    for (int step = 1; step <= n; ++step) {
        // The outer modulo fixes the negative remainder: with n = 4, start 0 and backward, (-1 % 4
        // + 4) % 4 = 3.
        const int i = ((start + (forward ? step : -step)) % n + n) % n;
        Control* c = order[static_cast<std::size_t>(i)];
        if (c->Visible() && c->Enabled() && c->CanTakeFocus()) return c;
    }
    return nullptr;
}

void Form::SelectNext(Control* from, bool forward) {
    if (Control* next = FindNextControl(from, forward)) SetActiveControl(next);
}

void Form::Show() {
    if (!visible_) {
        visible_ = true;
        if (OnShow) OnShow();
        // OnShow may have hidden the form again; then neither Changed nor activation happens, and
        // setting visible_ itself sent no notification.
        if (!visible_) return;
        Changed();
    }
    app_.Activate(*this);
}

void Form::Hide() {
    if (!visible_) return;
    visible_ = false;
    Changed();
}

void Form::Close() {
    bool can_close = true;
    if (OnCloseQuery) OnCloseQuery(can_close);
    if (!can_close) return;
    if (OnClose) OnClose();
    Hide();
    if (app_.MainForm() == this) app_.Terminate();
}

void Form::Changed() {
    // By index: the listeners subscribed meanwhile are told too, and none moves while it runs.
    for (std::size_t i = 0; i < listeners_.size(); ++i) listeners_[i](*this);
}

void ForEachMenuItem(const MenuItem& root, const std::function<void(MenuItem&)>& fn) {
    // The root itself is not passed to fn; each item comes before its children.
    for (MenuItem* item : root.Items()) {
        fn(*item);
        ForEachMenuItem(*item, fn);
    }
}

}  // namespace vcl
