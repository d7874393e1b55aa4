// A form: caption, font, its controls in declaration order, a menu bar and its events.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "controls.h"
#include "menu.h"

namespace vcl {

class Application;

class Form {
  public:
    Form(Application& app, std::string name);
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;
    virtual ~Form();

    Application& App() const { return app_; }
    const std::string& Name() const { return name_; }

    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string c);
    const Font& GetFont() const { return font_; }
    void SetFont(Font f) { font_ = std::move(f); }
    std::uint32_t Color() const { return color_; }
    void SetColor(std::uint32_t c) { color_ = c; }
    int ClientWidth() const { return client_width_; }
    int ClientHeight() const { return client_height_; }
    void SetClientSize(int w, int h);

    // The controls in declaration order (each registers itself when constructed).
    const std::vector<Control*>& Controls() const { return controls_; }
    Control* FindControl(const std::string& name) const;
    // The menu bar: its top-level items (kind Menu). Empty when the form has no menu.
    MenuItem& MainMenu() { return main_menu_; }
    const MenuItem& MainMenu() const { return main_menu_; }
    MenuItem* FindMenuItem(const std::string& name) const;

    // Focus, in the model: the control the keyboard goes to.
    Control* ActiveControl() const { return active_control_; }
    void SetActiveControl(Control* c);
    // The next control in tab order after `from` (forward or backward) that is visible, enabled
    // and can take the focus; wraps round. Null when none can.
    Control* FindNextControl(Control* from, bool forward) const;
    // Moves the focus like the Tab key.
    void SelectNext(Control* from, bool forward);

    bool Visible() const { return visible_; }
    // Shows the form and makes it the active form of the program (OnActivate runs when it was
    // not the active one). A hidden form runs OnShow first; when OnShow closes it again, it stays
    // hidden and is not activated.
    void Show();
    // Hides the form; the program's active form stays as it was until another one is shown.
    void Hide();
    // Closes the form: OnCloseQuery may refuse, and the form then stays as it is; otherwise
    // OnClose runs and the form hides. Closing the main form ends the program.
    void Close();

    // Keys of the whole form, named as menu short cuts are ("F1"): for a key that no menu item
    // holds. The view sends them whichever control has the focus.
    void AddShortCut(std::string key, Handler handler);
    std::vector<std::string> ShortCutKeys() const;
    // The user pressed `key` in the form: the shown, enabled menu item that holds it is chosen,
    // else the form's own key runs. False when nothing holds the key.
    bool UserShortCut(const std::string& key);

    Handler OnCreate;
    Handler OnShow;
    Handler OnActivate;
    // Runs first when the form is asked to close; setting `can_close` to false keeps it open.
    std::function<void(bool& can_close)> OnCloseQuery;
    Handler OnClose;

    // Change notifications for the form's own properties (caption, visibility, focus).
    using Listener = std::function<void(Form&)>;
    void Subscribe(Listener l) { listeners_.push_back(std::move(l)); }

  private:
    friend class Control;
    void Register(Control* c) { controls_.push_back(c); }
    void Changed();

    Application& app_;
    std::string name_;
    std::string caption_;
    Font font_{"ＭＳ ゴシック", 12, false, 0};
    std::uint32_t color_ = 0xF0F0F0;
    int client_width_ = 640;
    int client_height_ = 480;
    std::vector<Control*> controls_;
    MenuItem main_menu_{"", "", MenuKind::Menu};
    std::vector<std::pair<std::string, Handler>> shortcuts_;
    Control* active_control_ = nullptr;
    bool visible_ = false;
    // A deque: a listener may subscribe another one (a window made when the form first shows)
    // while the form notifies.
    std::deque<Listener> listeners_;
};

// Walks a menu tree depth-first.
void ForEachMenuItem(const MenuItem& root, const std::function<void(MenuItem&)>& fn);

}  // namespace vcl
