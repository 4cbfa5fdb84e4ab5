#pragma once

// The settings dialog's layout (template 102), as data; its menu is the
// settings window's menu table (vorla3d_dlg_menu.cpp). The
// texts are the English source; they are marked for translation and shown
// translated in the settings window's context.

#include "ui/dialog/control_ids.h"
#include "ui/dialog/dialog_template.h"

#include <QtGlobal>

namespace vorla {

namespace settings_dialog_template {

using namespace ControlStyle;
using K = ControlKind;

inline constexpr DialogFrameTemplate kFrame{
    QT_TRANSLATE_NOOP("CVorla3DDlg", "Vorla 3D | settings"), 0, 0, 187, 327, 9};

inline constexpr std::uint16_t kField = Border | TabStop | AutoHScroll;
inline constexpr std::uint16_t kLabelField = Border | TabStop | AutoHScroll | ReadOnly;
inline constexpr std::uint16_t kIntegerField = Border | TabStop | AutoHScroll | DigitsOnly;
inline constexpr std::uint16_t kStatic = Group;
inline constexpr std::uint16_t kSwatch = TabStop | ReadOnly | AutoHScroll | ModalFrame;

inline constexpr ControlTemplate kControls[] = {
    // clang-format off
    // id    kind                    text                    x    y    w    h   styles
    {1,    K::DefaultPushButton, "Konec",           114, 234, 60, 15, Hidden | Disabled | TabStop},
    {ControlId::AmplitudeA, K::Edit,       "",                     24,  24,  25, 12, kField},
    {ControlId::AmplitudeBStep, K::UpDown,     "",                     102, 24,  10, 12, ArrowKeys},
    {ControlId::AmplitudeB, K::Edit,       "",                     78,  24,  25, 12, kField},
    {ControlId::AmplitudeCStep, K::UpDown,     "",                     156, 24,  10, 12, ArrowKeys},
    {ControlId::AmplitudeC, K::Edit,       "",                     132, 24,  25, 12, kField},
    {-1,   K::StaticText, "A",                    12,  27,  8,  8,  kStatic},
    {-1,   K::StaticText, "B",                    66,  27,  8,  8,  kStatic},
    {-1,   K::StaticText, "C",                    120, 27,  8,  8,  kStatic},
    {ControlId::FrequencyXStep, K::UpDown,     "",                     48,  42,  10, 12, ArrowKeys},
    {ControlId::FrequencyX, K::Edit,       "",                     24,  42,  25, 12, kField},
    {ControlId::FrequencyYStep, K::UpDown,     "",                     102, 42,  10, 12, ArrowKeys},
    {ControlId::FrequencyY, K::Edit,       "",                     78,  42,  25, 12, kField},
    {ControlId::FrequencyZStep, K::UpDown,     "",                     156, 42,  10, 12, ArrowKeys},
    {ControlId::FrequencyZ, K::Edit,       "",                     132, 42,  25, 12, kField},
    {-1,   K::StaticText, "x",                    12,  45,  8,  8,  kStatic},
    {-1,   K::StaticText, "y",                    66,  45,  8,  8,  kStatic},
    {-1,   K::StaticText, "z",                    120, 45,  8,  8,  kStatic},
    {ControlId::PhaseXStep, K::UpDown,     "",                     48,  60,  10, 12, ArrowKeys},
    {ControlId::PhaseX, K::Edit,       "",                     24,  60,  25, 12, kField},
    {ControlId::PhaseYStep, K::UpDown,     "",                     102, 60,  10, 12, ArrowKeys},
    {ControlId::PhaseY, K::Edit,       "",                     78,  60,  25, 12, kField},
    {ControlId::PhaseZStep, K::UpDown,     "",                     156, 60,  10, 12, ArrowKeys},
    {ControlId::PhaseZ, K::Edit,       "",                     132, 60,  25, 12, kField},
    {-1,   K::StaticText, "dx",                   11,  64,  8,  8,  kStatic},
    {-1,   K::StaticText, "dy",                   66,  63,  8,  8,  kStatic},
    {-1,   K::StaticText, "dz",                   121, 63,  8,  8,  kStatic},
    {ControlId::BackgroundImage, K::PushButton, QT_TRANSLATE_NOOP("CVorla3DDlg", "Background image..."),  12,  156, 68, 15, TabStop},
    {ControlId::AxisX, K::CheckBox,   "X",                    30,  12,  14, 11, TabStop},
    {ControlId::AmplitudeAStep, K::UpDown,     "",                     48,  24,  10, 12, ArrowKeys},
    {ControlId::AxisY, K::CheckBox,   "Y",                    84,  12,  14, 11, TabStop},
    {ControlId::AxisZ, K::CheckBox,   "Z",                    138, 12,  14, 11, TabStop},
    {ControlId::StartColour, K::PushButton, QT_TRANSLATE_NOOP("CVorla3DDlg", "Start colour..."),      12,  102, 69, 15, TabStop},
    {ControlId::MidColour, K::PushButton, QT_TRANSLATE_NOOP("CVorla3DDlg", "Midpoint colour..."),   12,  120, 68, 15, TabStop},
    {ControlId::StartColourLabel, K::Edit,       "",                     96,  102, 77, 12, kLabelField},
    {ControlId::MidColourLabel, K::Edit,       "",                     96,  120, 77, 12, kLabelField},
    {ControlId::TakeImage, K::PushButton, QT_TRANSLATE_NOOP("CVorla3DDlg", "Take image..."),        102, 204, 68, 15, Hidden | Disabled | TabStop},
    {ControlId::GradientRepeat, K::Edit,       "",                     72,  234, 31, 12, kIntegerField},
    {-1,   K::StaticText, QT_TRANSLATE_NOOP("CVorla3DDlg", "Repeat gradient:"),     14,  238, 54, 8,  kStatic},
    {ControlId::BackgroundColour, K::PushButton, QT_TRANSLATE_NOOP("CVorla3DDlg", "Background colour..."), 12,  138, 68, 15, TabStop},
    {ControlId::BackgroundColourLabel, K::Edit,       "",                     96,  138, 77, 12, kLabelField},
    {ControlId::Ribbon, K::CheckBox,   QT_TRANSLATE_NOOP("CVorla3DDlg", "Ribbon"),               18,  204, 33, 10, TabStop},
    {ControlId::CurveWidth, K::Edit,       "",                     72,  216, 31, 12, kIntegerField},
    {-1,   K::StaticText, QT_TRANSLATE_NOOP("CVorla3DDlg", "Curve width:"),         26,  220, 41, 8,  kStatic},
    {-1,   K::GroupBox,   QT_TRANSLATE_NOOP("CVorla3DDlg", "Shape"),                6,   4,   174, 74, None},
    {-1,   K::GroupBox,   QT_TRANSLATE_NOOP("CVorla3DDlg", "Colour"),               6,   90,  174, 90, None},
    {-1,   K::GroupBox,   QT_TRANSLATE_NOOP("CVorla3DDlg", "Ribbon"),               6,   192, 174, 66, None},
    {ControlId::StartSwatch, K::ColourSwatch, "",                   81,  101, 14, 13, kSwatch},
    {ControlId::MidSwatch, K::ColourSwatch, "",                   81,  119, 14, 13, kSwatch},
    {ControlId::BackgroundSwatch, K::ColourSwatch, "",                   81,  137, 14, 13, kSwatch},
    {-1,   K::GroupBox,   QT_TRANSLATE_NOOP("CVorla3DDlg", "Animation"),            6,   267, 174, 51, None},
    {ControlId::Play, K::PushButton, QT_TRANSLATE_NOOP("CVorla3DDlg", "Play"),                 14,  281, 51, 15, TabStop},
    {ControlId::Speed, K::TrackBar,   "",                     77,  298, 97, 12, TabStop | TicksBothSides},
    {-1,   K::StaticText, QT_TRANSLATE_NOOP("CVorla3DDlg", "Animation speed:"),     16,  302, 55, 8,  kStatic},
    {ControlId::SpinX, K::CheckBox,   "X",                    114, 282, 14, 11, TabStop},
    {ControlId::SpinY, K::CheckBox,   "Y",                    132, 282, 14, 11, TabStop},
    {ControlId::SpinZ, K::CheckBox,   "Z",                    150, 282, 14, 11, TabStop},
    {-1,   K::StaticText, QT_TRANSLATE_NOOP("CVorla3DDlg", "Axis:"),                93,  284, 15, 8,  kStatic},
    // clang-format on
};

} // namespace settings_dialog_template

} // namespace vorla
