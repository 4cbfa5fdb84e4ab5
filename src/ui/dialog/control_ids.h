#pragma once

namespace vorla {

// The settings window's controls and menu commands by name. The numbers are
// the dialog template's; the template itself keeps them as data.
namespace ControlId {
inline constexpr int AmplitudeA = 1008;
inline constexpr int AmplitudeB = 1010;
inline constexpr int AmplitudeC = 1012;
inline constexpr int AmplitudeAStep = 1005;
inline constexpr int AmplitudeBStep = 1009;
inline constexpr int AmplitudeCStep = 1011;
inline constexpr int FrequencyX = 1020;
inline constexpr int FrequencyY = 1022;
inline constexpr int FrequencyZ = 1024;
inline constexpr int FrequencyXStep = 1019;
inline constexpr int FrequencyYStep = 1021;
inline constexpr int FrequencyZStep = 1023;
inline constexpr int PhaseX = 1026;
inline constexpr int PhaseY = 1028;
inline constexpr int PhaseZ = 1030;
inline constexpr int PhaseXStep = 1025;
inline constexpr int PhaseYStep = 1027;
inline constexpr int PhaseZStep = 1029;
inline constexpr int AxisX = 1016;
inline constexpr int AxisY = 1031;
inline constexpr int AxisZ = 1032;
inline constexpr int BackgroundImage = 1013;
inline constexpr int StartColour = 1014;
inline constexpr int MidColour = 1015;
inline constexpr int BackgroundColour = 1018;
inline constexpr int TakeImage = 1017; // hidden and disabled
inline constexpr int StartColourLabel = 1034;
inline constexpr int MidColourLabel = 1035;
inline constexpr int BackgroundColourLabel = 1037;
inline constexpr int StartSwatch = 1044;
inline constexpr int MidSwatch = 1045;
inline constexpr int BackgroundSwatch = 1046;
inline constexpr int Ribbon = 1038;
inline constexpr int CurveWidth = 1039;
inline constexpr int GradientRepeat = 1036;
inline constexpr int Play = 1050;
inline constexpr int Speed = 1051;
inline constexpr int SpinX = 1033;
inline constexpr int SpinY = 1040;
inline constexpr int SpinZ = 1041;

inline constexpr int kAxisChecks[3] = {AxisX, AxisY, AxisZ};
} // namespace ControlId

namespace MenuId {
inline constexpr int Exit = 32771;
inline constexpr int Save = 32772;
inline constexpr int ExportPicture = 32773;
inline constexpr int Load = 32776;
inline constexpr int About = 32777;
inline constexpr int New = 32778;
// Commands beyond the template's menu.
inline constexpr int KnotWindow = 40001;
inline constexpr int TubeView = 40002;
inline constexpr int ExportModel = 40003;
inline constexpr int ExportDiagram = 40004;
inline constexpr int SaveAs = 40005;
inline constexpr int OpenRecent = 40006; // the submenu's own action
inline constexpr int ResetView = 40007;
inline constexpr int KeysHelp = 40008;
inline constexpr int Undo = 40009;
inline constexpr int Redo = 40010;
inline constexpr int PhaseMap = 40011;
inline constexpr int CopyPicture = 40012;
inline constexpr int ExportPictureAtSize = 40013;
inline constexpr int ExportAnimation = 40014;
inline constexpr int ExportWebPage = 40015;
inline constexpr int ZoomIn = 40016;
inline constexpr int ZoomOut = 40017;
inline constexpr int FrontView = 40018;
inline constexpr int SideView = 40019;
inline constexpr int TopView = 40020;
inline constexpr int Guide = 40021;
inline constexpr int RenderWindow = 40022;
inline constexpr int SettingsWindow = 40023;
inline constexpr int ZTerms = 40024;
inline constexpr int FindKnot = 40099;
inline constexpr int FirstPreset = 40100; // preset i is FirstPreset + i
} // namespace MenuId

} // namespace vorla
