/*
 * Implements the control model: each setter stores the new value and calls Changed, which runs
 * every subscribed listener so a view can redraw, and the User* operations make the same change
 * and then run the matching On* handler. Many setters return early when the value is unchanged,
 * but SetBounds, SetFont, StaticText's setters, CheckBox::SetCaption, ComboBox::SetText and the
 * list setters notify every time. A control with an owner form registers itself with it on
 * construction.
 */
#include "platform/controls.h"

#include "platform/form.h"

namespace vcl {

Control::Control(Form* owner, ControlKind kind, std::string name)
    : owner_(owner), kind_(kind), name_(std::move(name)) {
    // A null owner is accepted and leaves the control unregistered; registration runs in the base
    // constructor, before the derived class's members are initialized.
    if (owner_) owner_->Register(this);
}

void Control::SetVisible(bool v) {
    if (visible_ == v) return;
    visible_ = v;
    Changed();
}

void Control::SetEnabled(bool e) {
    if (enabled_ == e) return;
    enabled_ = e;
    Changed();
}

void Control::SetBounds(Rect r) {
    bounds_ = r;
    Changed();
}

void Control::SetFont(Font f) {
    has_font_ = true;
    font_ = std::move(f);
    Changed();
}

// Listeners run in subscription order and receive the control itself; nothing removes a listener,
// so each one must stay callable as long as the control lives.
void Control::Changed() {
    for (auto& l : listeners_) l(*this);
}

// Delegates to the protected constructor, which lets StaticText share Label's caption while
// reporting its own kind.
Label::Label(Form* owner, std::string name, std::string caption)
    : Label(owner, ControlKind::Label, std::move(name), std::move(caption)) {}

Label::Label(Form* owner, ControlKind kind, std::string name, std::string caption)
    : Control(owner, kind, std::move(name)), caption_(std::move(caption)) {}

void Label::SetCaption(std::string c) {
    if (caption_ == c) return;
    caption_ = std::move(c);
    Changed();
}

StaticText::StaticText(Form* owner, std::string name, std::string caption)
    : Label(owner, ControlKind::StaticText, std::move(name), std::move(caption)) {}

void StaticText::SetBackColor(std::uint32_t c) {
    back_color_ = c;
    Changed();
}

void StaticText::SetSunken(bool s) {
    sunken_ = s;
    Changed();
}

Edit::Edit(Form* owner, std::string name, std::string text)
    : Control(owner, ControlKind::Edit, std::move(name)), text_(std::move(text)) {
    // Edits, check boxes, combo boxes, radio groups, buttons and list boxes start as tab stops;
    // labels, static texts and images do not.
    SetTabStop(true);
}

void Edit::SetText(std::string t) {
    if (text_ == t) return;
    text_ = std::move(t);
    Changed();
}

// The comparison here keeps OnChange from running when the typed text equals the current one;
// SetText notifies listeners before the handler runs.
void Edit::UserSetText(std::string t) {
    if (text_ == t) return;
    SetText(std::move(t));
    if (OnChange) OnChange();
}

// The handler gets the key by reference and may replace it, so the returned value can differ from
// the one passed in.
char Edit::UserKeyPress(char key) {
    if (OnKeyPress) OnKeyPress(key);
    return key;
}

CheckBox::CheckBox(Form* owner, std::string name, std::string caption)
    : Control(owner, ControlKind::CheckBox, std::move(name)), caption_(std::move(caption)) {
    SetTabStop(true);
}

void CheckBox::SetCaption(std::string c) {
    caption_ = std::move(c);
    Changed();
}

void CheckBox::SetChecked(bool c) {
    if (checked_ == c) return;
    checked_ = c;
    Changed();
    // Listeners are notified before OnClick, and because UserClick toggles through this setter, a
    // program-side change and a user click both run the handler.
    if (OnClick) OnClick();
}

void CheckBox::UserClick() { SetChecked(!checked_); }

ComboBox::ComboBox(Form* owner, std::string name)
    : Control(owner, ControlKind::ComboBox, std::move(name)) {
    SetTabStop(true);
}

void ComboBox::SetText(std::string t) {
    text_ = std::move(t);
    Changed();
}

void ComboBox::SetItems(std::vector<std::string> items) {
    items_ = std::move(items);
    item_index_ = -1;
    Changed();
}

void ComboBox::AddItem(std::string item) {
    items_.push_back(std::move(item));
    Changed();
}

// An out-of-range index does nothing and notifies no one. Deleting an earlier entry shifts the
// selection down to keep the same entry: selection 3, DeleteItem(1) gives 2.
void ComboBox::DeleteItem(int index) {
    if (index < 0 || index >= static_cast<int>(items_.size())) return;
    items_.erase(items_.begin() + index);
    if (item_index_ == index) {
        item_index_ = -1;
        text_.clear();
    } else if (item_index_ > index) {
        --item_index_;
    }
    Changed();
}

void ComboBox::ClearItems() {
    items_.clear();
    item_index_ = -1;
    text_.clear();
    Changed();
}

std::string ComboBox::Item(int index) const {
    if (index < 0 || index >= static_cast<int>(items_.size())) return {};
    return items_[static_cast<std::size_t>(index)];
}

void ComboBox::SetItemIndex(int index) {
    // Any index outside -1 to size-1 becomes -1; with -1 the text stays as it was, a valid index
    // copies that entry's text, and listeners are notified even if nothing changed.
    if (index < -1 || index >= static_cast<int>(items_.size())) index = -1;
    item_index_ = index;
    if (index >= 0) text_ = items_[static_cast<std::size_t>(index)];
    Changed();
}

int ComboBox::IndexOf(const std::string& text) const {
    for (std::size_t i = 0; i < items_.size(); ++i)
        if (items_[i] == text) return static_cast<int>(i);
    return -1;
}

void ComboBox::UserDropDown() {
    if (OnDropDown) OnDropDown();
}

void ComboBox::UserSelect(int index) {
    SetItemIndex(index);
    if (OnChange) OnChange();
}

void ComboBox::UserSetText(std::string t) {
    text_ = std::move(t);
    // The selection follows the typed text: IndexOf returns the first equal entry, so among
    // duplicates the earliest wins, and no match gives -1.
    item_index_ = IndexOf(text_);
    Changed();
    if (OnChange) OnChange();
}

RadioGroup::RadioGroup(Form* owner, std::string name, std::string caption)
    : Control(owner, ControlKind::RadioGroup, std::move(name)), caption_(std::move(caption)) {
    SetTabStop(true);
}

void RadioGroup::SetItems(std::vector<std::string> items) {
    items_ = std::move(items);
    item_index_ = -1;
    Changed();
}

void RadioGroup::SetItemIndex(int index) {
    if (index < 0 || index >= static_cast<int>(items_.size())) index = -1;
    // Index -2 or below is also mapped to -1; the early return skips notification when the
    // selection does not change.
    if (item_index_ == index) return;
    item_index_ = index;
    Changed();
}

// A group with nothing selected cannot be focused even when it is a tab stop.
bool RadioGroup::CanTakeFocus() const { return TabStop() && item_index_ >= 0; }

void RadioGroup::UserSelect(int index) {
    // OnClick runs even when the index was already selected or was out of range, though
    // SetItemIndex then notifies no listener.
    SetItemIndex(index);
    if (OnClick) OnClick();
}

Button::Button(Form* owner, std::string name, std::string caption)
    : Control(owner, ControlKind::Button, std::move(name)), caption_(std::move(caption)) {
    SetTabStop(true);
}

void Button::SetCaption(std::string c) {
    if (caption_ == c) return;
    caption_ = std::move(c);
    Changed();
}

void Button::UserClick() {
    if (OnClick) OnClick();
}

Image::Image(Form* owner, std::string name) : Control(owner, ControlKind::Image, std::move(name)) {}

void Image::SetPicture(std::shared_ptr<const Picture> p) {
    picture_ = std::move(p);
    Changed();
}

ListBox::ListBox(Form* owner, std::string name)
    : Control(owner, ControlKind::ListBox, std::move(name)) {
    SetTabStop(true);
}

std::string ListBox::Item(int index) const {
    if (index < 0 || index >= Count()) return {};
    return items_[static_cast<std::size_t>(index)];
}

void ListBox::Clear() {
    items_.clear();
    item_index_ = -1;
    Changed();
}

void ListBox::Add(std::string line) {
    items_.push_back(std::move(line));
    Changed();
}

void ListBox::SetItem(int index, std::string line) {
    if (index < 0 || index >= Count()) return;
    items_[static_cast<std::size_t>(index)] = std::move(line);
    Changed();
}

void ListBox::Delete(int index) {
    if (index < 0 || index >= Count()) return;
    items_.erase(items_.begin() + index);
    // Only a selection now past the end is cleared; others keep their number. With lines A B C and
    // selection 2, Delete(0) clears it, while selection 1 stays 1 and now names C.
    if (item_index_ >= Count()) item_index_ = -1;
    Changed();
}

void ListBox::SetItems(std::vector<std::string> items) {
    items_ = std::move(items);
    item_index_ = -1;
    Changed();
}

void ListBox::SetItemIndex(int index) {
    if (index < -1 || index >= Count()) index = -1;
    item_index_ = index;
    Changed();
}

int ListBox::ClientWidth() const {
    // A 100-pixel-wide list has 96 pixels inside; a width of 4 or less gives 0.
    const int w = Bounds().width - 2 * kFrameWidth;
    return w > 0 ? w : 0;
}

void ListBox::SetHorizontalExtent(int px) {
    // A negative width is stored as 0, which turns sideways scrolling off.
    const int extent = px > 0 ? px : 0;
    if (extent == horizontal_extent_) return;
    horizontal_extent_ = extent;
    Changed();
}

void ListBox::SetBackColor(std::uint32_t c) {
    if (back_color_ == c) return;
    back_color_ = c;
    Changed();
}

void ListBox::UserSelect(int index) {
    SetItemIndex(index);
    if (OnClick) OnClick();
}

}  // namespace vcl
