// The window model: plain controls with the properties the program uses. A view (the Qt layer)
// subscribes to change notifications and raises the user's actions through the User* operations.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "picture.h"

namespace vcl {

class Form;

using Handler = std::function<void()>;
// OnKeyPress: the handler may change the character; setting it to 0 swallows the key.
using KeyHandler = std::function<void(char& key)>;

struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

struct Font {
    std::string name;    // e.g. "ＭＳ ゴシック"
    int height_px = 12;  // character height in pixels
    bool bold = false;
    std::uint32_t color = 0x000000;  // 0xRRGGBB
    bool operator==(const Font&) const = default;
};

enum class ImeMode { Dont, On, Off, Disable };

enum class ControlKind {
    Label,
    StaticText,
    Edit,
    CheckBox,
    ComboBox,
    RadioGroup,
    Button,
    Image,
    ListBox,
};

class Control {
  public:
    Control(Form* owner, ControlKind kind, std::string name);
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;
    virtual ~Control() = default;

    ControlKind Kind() const { return kind_; }
    const std::string& Name() const { return name_; }
    Form* Owner() const { return owner_; }

    bool Visible() const { return visible_; }
    void SetVisible(bool v);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool e);

    // Design rectangle in pixels and tab order, declared by the form.
    const Rect& Bounds() const { return bounds_; }
    void SetBounds(Rect r);
    int TabOrder() const { return tab_order_; }
    void SetTabOrder(int t) { tab_order_ = t; }
    bool TabStop() const { return tab_stop_; }
    void SetTabStop(bool t) { tab_stop_ = t; }
    // True when the control can take the focus at all (a radio group needs a selected item).
    virtual bool CanTakeFocus() const { return tab_stop_; }

    // A control's own font, when it differs from the form's.
    bool HasOwnFont() const { return has_font_; }
    const Font& OwnFont() const { return font_; }
    void SetFont(Font f);

    ImeMode Ime() const { return ime_; }
    void SetIme(ImeMode m) { ime_ = m; }

    // Change notification: called after any property of the control changed.
    using Listener = std::function<void(Control&)>;
    void Subscribe(Listener l) { listeners_.push_back(std::move(l)); }

  protected:
    void Changed();

  private:
    Form* owner_;
    ControlKind kind_;
    std::string name_;
    bool visible_ = true;
    bool enabled_ = true;
    Rect bounds_;
    int tab_order_ = -1;
    bool tab_stop_ = false;
    bool has_font_ = false;
    Font font_;
    ImeMode ime_ = ImeMode::Dont;
    std::vector<Listener> listeners_;
};

// A static caption.
class Label : public Control {
  public:
    Label(Form* owner, std::string name, std::string caption = {});
    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string c);

  protected:
    Label(Form* owner, ControlKind kind, std::string name, std::string caption);

  private:
    std::string caption_;
};

// A caption with its own colours and a sunken frame.
class StaticText : public Label {
  public:
    StaticText(Form* owner, std::string name, std::string caption = {});
    std::uint32_t BackColor() const { return back_color_; }
    void SetBackColor(std::uint32_t c);
    bool Sunken() const { return sunken_; }
    void SetSunken(bool s);

  private:
    std::uint32_t back_color_ = 0xF0F0F0;
    bool sunken_ = false;
};

// A single-line edit box.
class Edit : public Control {
  public:
    Edit(Form* owner, std::string name, std::string text = {});
    const std::string& Text() const { return text_; }
    // Program-side change: runs no handler.
    void SetText(std::string t);
    bool RightAligned() const { return right_aligned_; }
    void SetRightAligned(bool r) { right_aligned_ = r; }

    KeyHandler OnKeyPress;
    Handler OnChange;

    // The user typed: the text becomes `t` (OnChange runs).
    void UserSetText(std::string t);
    // The user pressed a character key; returns the character after OnKeyPress (0 = swallowed).
    char UserKeyPress(char key);

  private:
    std::string text_;
    bool right_aligned_ = false;
};

class CheckBox : public Control {
  public:
    CheckBox(Form* owner, std::string name, std::string caption = {});
    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string c);
    bool Checked() const { return checked_; }
    // Setting a new value runs OnClick at once; setting the same value runs nothing.
    void SetChecked(bool c);
    Handler OnClick;
    // The user clicked: the mark toggles and OnClick runs.
    void UserClick();

  private:
    std::string caption_;
    bool checked_ = false;
};

// An editable combo box (drop-down with an edit part).
class ComboBox : public Control {
  public:
    ComboBox(Form* owner, std::string name);
    const std::string& Text() const { return text_; }
    // Program-side changes: run no handler.
    void SetText(std::string t);
    const std::vector<std::string>& Items() const { return items_; }
    void SetItems(std::vector<std::string> items);  // clears the selection, keeps the text
    void AddItem(std::string item);
    void DeleteItem(int index);
    void ClearItems();  // clears entries, selection and text
    // The entry at `index`, or the empty text outside the entries.
    std::string Item(int index) const;
    int ItemIndex() const { return item_index_; }
    // Selecting an entry shows its text; -1 clears the selection (the text stays).
    void SetItemIndex(int index);
    int IndexOf(const std::string& text) const;

    Handler OnChange;
    Handler OnDropDown;

    // The user opened the list: OnDropDown runs.
    void UserDropDown();
    // The user chose an entry from the list: it is selected and shown, then OnChange runs.
    void UserSelect(int index);
    // The user typed in the edit part: the text changes, the selection is the entry whose text
    // equals it (or none), then OnChange runs.
    void UserSetText(std::string t);

  private:
    std::string text_;
    std::vector<std::string> items_;
    int item_index_ = -1;
};

class RadioGroup : public Control {
  public:
    RadioGroup(Form* owner, std::string name, std::string caption = {});
    const std::string& Caption() const { return caption_; }
    const std::vector<std::string>& Items() const { return items_; }
    void SetItems(std::vector<std::string> items);
    int Columns() const { return columns_; }
    void SetColumns(int c) { columns_ = c; }
    int ItemIndex() const { return item_index_; }
    // Program-side: runs nothing. Out-of-range indexes select nothing (-1).
    void SetItemIndex(int index);
    bool CanTakeFocus() const override;
    Handler OnClick;
    void UserSelect(int index);

  private:
    std::string caption_;
    std::vector<std::string> items_;
    int item_index_ = -1;
    int columns_ = 1;
};

class Button : public Control {
  public:
    Button(Form* owner, std::string name, std::string caption = {});
    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string c);
    Handler OnClick;
    void UserClick();

  private:
    std::string caption_;
};

class Image : public Control {
  public:
    Image(Form* owner, std::string name);
    const std::shared_ptr<const Picture>& GetPicture() const { return picture_; }
    void SetPicture(std::shared_ptr<const Picture> p);  // null: the drawing is empty
    bool Stretch() const { return stretch_; }
    void SetStretch(bool s) { stretch_ = s; }

  private:
    std::shared_ptr<const Picture> picture_;
    bool stretch_ = false;
};

class ListBox : public Control {
  public:
    ListBox(Form* owner, std::string name);
    const std::vector<std::string>& Items() const { return items_; }
    std::string Item(int index) const;
    int Count() const { return static_cast<int>(items_.size()); }
    void Clear();
    void Add(std::string line);
    void SetItem(int index, std::string line);
    void Delete(int index);
    void SetItems(std::vector<std::string> items);
    int ItemIndex() const { return item_index_; }
    void SetItemIndex(int index);
    // The width inside the list's 2-pixel frame.
    int ClientWidth() const;
    // The width in pixels over which the lines scroll sideways; 0 (the default): no sideways
    // scrolling, long lines are cut at the list's edge.
    int HorizontalExtent() const { return horizontal_extent_; }
    void SetHorizontalExtent(int px);
    // The background colour (0xRRGGBB).
    std::uint32_t BackColor() const { return back_color_; }
    void SetBackColor(std::uint32_t c);
    Handler OnClick;
    // The user clicked a line (also the line already selected): it is selected and OnClick runs.
    void UserSelect(int index);

    static constexpr int kFrameWidth = 2;

  private:
    std::vector<std::string> items_;
    int item_index_ = -1;
    int horizontal_extent_ = 0;
    std::uint32_t back_color_ = 0xFFFFFF;
};

}  // namespace vcl
