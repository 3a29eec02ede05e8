#pragma once

#include <string>

// The user's layout and appearance choices, kept in vellum.cfg.
class Options {
public:
    Options()
        : changed(true)
        , justify(false)
        , indent(false)
        , showstatus(true)
        , margin(0)
    {
    }

    void load();
    void save();
    bool has_changed() const { return changed; }

    bool get_justify() const { return justify; }
    bool get_indent() const { return indent; }
    bool get_showstatus() const { return showstatus; }
    int get_margin() const { return margin; }
    std::string get_font() const { return font; }
    std::string get_lang() const { return lang; }
    std::string get_skin() const { return skin; }

    void set_justify(bool value);
    void set_indent(bool value);
    void set_showstatus(bool value);
    void set_margin(int value);
    void set_font(const std::string& value);
    void set_lang(const std::string& value);
    void set_skin(const std::string& value);

private:
    // Marks the options changed only when the value really differs.
    template<typename T>
    void update(T& field, const T& value)
    {
        if (field != value) {
            field = value;
            changed = true;
        }
    }

    bool changed;
    bool justify;
    bool indent;
    bool showstatus;
    int margin;
    std::string font;
    std::string lang;
    std::string skin;
};
