// The menu tree of a form.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vcl {

enum class MenuKind {
    Menu,       // an entry of the menu bar
    Submenu,    // an item that opens further items
    Command,    // a plain item
    Check,      // an item whose check mark holds state
    Separator,  // caption "-"
};

class MenuItem {
  public:
    MenuItem(std::string name, std::string caption, MenuKind kind);
    MenuItem(const MenuItem&) = delete;
    MenuItem& operator=(const MenuItem&) = delete;

    const std::string& Name() const { return name_; }
    MenuKind Kind() const { return kind_; }
    // The caption with "&" before the access key letter.
    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string c);
    // Program-side: runs no handler.
    bool Checked() const { return checked_; }
    void SetChecked(bool c);
    // A radio item shows its mark as a bullet; marking one clears its radio siblings.
    bool RadioItem() const { return radio_; }
    void SetRadioItem(bool r) { radio_ = r; }
    bool Visible() const { return visible_; }
    void SetVisible(bool v);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool e);
    // The key that chooses the item from anywhere in its form, named as a key sequence ("F1",
    // "Ctrl+S"); empty when none. Shown beside the caption.
    const std::string& ShortCut() const { return shortcut_; }
    void SetShortCut(std::string key);

    MenuItem* Parent() const { return parent_; }
    const std::vector<MenuItem*>& Items() const { return items_; }
    // Appends a child; the tree does not own its items (the form holds them).
    void Add(MenuItem& child);

    std::function<void()> OnClick;
    // The user chose the item: its handler runs; the mark changes only when the handler sets it.
    void UserClick();

    using Listener = std::function<void(MenuItem&)>;
    void Subscribe(Listener l) { listeners_.push_back(std::move(l)); }

  private:
    void Changed();

    std::string name_;
    std::string caption_;
    MenuKind kind_;
    bool checked_ = false;
    bool radio_ = false;
    bool visible_ = true;
    bool enabled_ = true;
    std::string shortcut_;
    MenuItem* parent_ = nullptr;
    std::vector<MenuItem*> items_;
    std::vector<Listener> listeners_;
};

}  // namespace vcl
