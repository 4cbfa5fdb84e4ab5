#pragma once

// The settings dialog's layout (template 102) and menu (130), as data.

#include "ui/dialog_template.h"

namespace settings_dialog_template {

using namespace ControlStyle;
using K = ControlKind;

inline constexpr DialogFrameTemplate kFrame{"Vorla 3D | settings", 0, 0, 187, 327, 9};

inline constexpr std::uint16_t kField = Border | TabStop | AutoHScroll;
inline constexpr std::uint16_t kLabelField = Border | TabStop | AutoHScroll | ReadOnly;
inline constexpr std::uint16_t kIntegerField = Border | TabStop | AutoHScroll | DigitsOnly;
inline constexpr std::uint16_t kStatic = Group;
inline constexpr std::uint16_t kSwatch = TabStop | ReadOnly | AutoHScroll | ModalFrame;

inline constexpr ControlTemplate kControls[] = {
    // clang-format off
    // id    kind                    text                    x    y    w    h   styles
    {1,    K::DefaultPushButton, "Konec",           114, 234, 60, 15, Hidden | Disabled | TabStop},
    {1008, K::Edit,       "",                     24,  24,  25, 12, kField},
    {1009, K::UpDown,     "",                     102, 24,  10, 12, ArrowKeys},
    {1010, K::Edit,       "",                     78,  24,  25, 12, kField},
    {1011, K::UpDown,     "",                     156, 24,  10, 12, ArrowKeys},
    {1012, K::Edit,       "",                     132, 24,  25, 12, kField},
    {-1,   K::StaticText, "A",                    12,  27,  8,  8,  kStatic},
    {-1,   K::StaticText, "B",                    66,  27,  8,  8,  kStatic},
    {-1,   K::StaticText, "C",                    120, 27,  8,  8,  kStatic},
    {1019, K::UpDown,     "",                     48,  42,  10, 12, ArrowKeys},
    {1020, K::Edit,       "",                     24,  42,  25, 12, kField},
    {1021, K::UpDown,     "",                     102, 42,  10, 12, ArrowKeys},
    {1022, K::Edit,       "",                     78,  42,  25, 12, kField},
    {1023, K::UpDown,     "",                     156, 42,  10, 12, ArrowKeys},
    {1024, K::Edit,       "",                     132, 42,  25, 12, kField},
    {-1,   K::StaticText, "x",                    12,  45,  8,  8,  kStatic},
    {-1,   K::StaticText, "y",                    66,  45,  8,  8,  kStatic},
    {-1,   K::StaticText, "z",                    120, 45,  8,  8,  kStatic},
    {1025, K::UpDown,     "",                     48,  60,  10, 12, ArrowKeys},
    {1026, K::Edit,       "",                     24,  60,  25, 12, kField},
    {1027, K::UpDown,     "",                     102, 60,  10, 12, ArrowKeys},
    {1028, K::Edit,       "",                     78,  60,  25, 12, kField},
    {1029, K::UpDown,     "",                     156, 60,  10, 12, ArrowKeys},
    {1030, K::Edit,       "",                     132, 60,  25, 12, kField},
    {-1,   K::StaticText, "dx",                   11,  64,  8,  8,  kStatic},
    {-1,   K::StaticText, "dy",                   66,  63,  8,  8,  kStatic},
    {-1,   K::StaticText, "dz",                   121, 63,  8,  8,  kStatic},
    {1013, K::PushButton, "Background image...",  12,  156, 68, 15, TabStop},
    {1016, K::CheckBox,   "X",                    30,  12,  14, 11, TabStop},
    {1005, K::UpDown,     "",                     48,  24,  10, 12, ArrowKeys},
    {1031, K::CheckBox,   "Y",                    84,  12,  14, 11, TabStop},
    {1032, K::CheckBox,   "Z",                    138, 12,  14, 11, TabStop},
    {1014, K::PushButton, "Start colour...",      12,  102, 69, 15, TabStop},
    {1015, K::PushButton, "Midpoint colour...",   12,  120, 68, 15, TabStop},
    {1034, K::Edit,       "",                     96,  102, 77, 12, kLabelField},
    {1035, K::Edit,       "",                     96,  120, 77, 12, kLabelField},
    {1017, K::PushButton, "Take image...",        102, 204, 68, 15, Hidden | Disabled | TabStop},
    {1036, K::Edit,       "",                     72,  234, 31, 12, kIntegerField},
    {-1,   K::StaticText, "Repeat gradient:",     14,  238, 54, 8,  kStatic},
    {1018, K::PushButton, "Background colour...", 12,  138, 68, 15, TabStop},
    {1037, K::Edit,       "",                     96,  138, 77, 12, kLabelField},
    {1038, K::CheckBox,   "Ribbon",               18,  204, 33, 10, TabStop},
    {1039, K::Edit,       "",                     72,  216, 31, 12, kIntegerField},
    {-1,   K::StaticText, "Curve width:",         26,  220, 41, 8,  kStatic},
    {-1,   K::GroupBox,   "Shape",                6,   4,   174, 74, None},
    {-1,   K::GroupBox,   "Colour",               6,   90,  174, 90, None},
    {-1,   K::GroupBox,   "Ribbon",               6,   192, 174, 66, None},
    {1044, K::ColourSwatch, "",                   81,  101, 14, 13, kSwatch},
    {1045, K::ColourSwatch, "",                   81,  119, 14, 13, kSwatch},
    {1046, K::ColourSwatch, "",                   81,  137, 14, 13, kSwatch},
    {-1,   K::GroupBox,   "Animation",            6,   267, 174, 51, None},
    {1050, K::PushButton, "Play",                 14,  281, 51, 15, TabStop},
    {1051, K::TrackBar,   "",                     77,  298, 97, 12, TabStop | TicksBothSides},
    {-1,   K::StaticText, "Animation speed:",     16,  302, 55, 8,  kStatic},
    {1033, K::CheckBox,   "X",                    114, 282, 14, 11, TabStop},
    {1040, K::CheckBox,   "Y",                    132, 282, 14, 11, TabStop},
    {1041, K::CheckBox,   "Z",                    150, 282, 14, 11, TabStop},
    {-1,   K::StaticText, "Axis:",                93,  284, 15, 8,  kStatic},
    // clang-format on
};

inline constexpr MenuItemTemplate kMenu[] = {
    {0, "&File", true, false, false},
    {32778, "&New", false, false, false},
    {32776, "&Load", false, false, false},
    {32772, "&Save", false, false, false},
    {32773, "&Export picture...", false, false, false},
    {0, "", false, true, false},
    {32771, "E&xit", false, false, false},
    {32777, "About", false, false, true},
};

} // namespace settings_dialog_template
