#pragma once

#include <cstdint>
#include <string_view>

namespace vorla {

// A dialog described as data: controls in template order (which is also the
// tab order), positions and sizes in dialog units.
enum class ControlKind : std::uint8_t {
    PushButton,
    DefaultPushButton,
    Edit,
    UpDown,
    StaticText,
    CheckBox,
    GroupBox,
    ColourSwatch,
    TrackBar,
};

namespace ControlStyle {
enum : std::uint16_t {
    None = 0,
    Hidden = 1 << 0,
    Disabled = 1 << 1,
    TabStop = 1 << 2,
    Border = 1 << 3,
    AutoHScroll = 1 << 4,
    ReadOnly = 1 << 5,
    DigitsOnly = 1 << 6,
    Group = 1 << 7,
    TicksBothSides = 1 << 8,
    ArrowKeys = 1 << 9,
    ModalFrame = 1 << 10,
};
}

struct ControlTemplate {
    int id; // -1 for controls the program never addresses
    ControlKind kind;
    std::string_view text;
    int x, y, width, height; // dialog units
    std::uint16_t styles;
};

struct DialogFrameTemplate {
    std::string_view caption;
    int x, y, width, height; // dialog units
    int fontPointSize;
};

} // namespace vorla
