// What the settings window tells about its controls (accessible names,
// tooltips, labels as buddies), and its menu keys in text fields.
#include "ui/dialog/settings_text.h"
#include "ui/settings_window/vorla3d_dlg.h"

#include "ui/dialog/control_ids.h"

#include "ui/document/settings_form.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

namespace vorla {

namespace {

// Gives the form's controls their spoken names, tooltips and label links, and lets chosen menu
// keys win over text editing. Two constant tables hold the source texts beside control ids;
// DescribeControls walks them once, at the end of the dialog's constructor, when the form and its
// labels exist. The same method puts the dialog as event filter on its text fields, which is how
// key events reach eventFilter. That method keeps no key list of its own: it asks the menu
// commands for their shortcuts at each key press, so it needs the filled menu bar.
struct ControlRole {
    // Must be the id of a control in the form, since the lookup's result is used without a null
    // check.
    int id;
    // Untranslated source text, put through tr() only when it is applied.
    const char* name;
    const char* tip;
};

// QT_TRANSLATE_NOOP leaves the literal as it is and only marks it for the translation tools,
// because a constant table is built before a translator can be installed. The context written in
// each entry has to equal the class's full name, which tr() searches under; with another context
// the text would stay in its source language.
constexpr ControlRole kControls[] = {
    {ControlId::AmplitudeAStep, QT_TRANSLATE_NOOP("vorla::CVorla3DDlg", "Step amplitude A"),
     QT_TRANSLATE_NOOP("vorla::CVorla3DDlg", "Steps amplitude A by 5 percent.")},
    {ControlId::AmplitudeBStep, QT_TRANSLATE_NOOP("vorla::CVorla3DDlg", "Step amplitude B"),
     QT_TRANSLATE_NOOP("vorla::CVorla3DDlg", "Steps amplitude B by 5 percent.")},
    {ControlId::AmplitudeCStep, QT_TRANSLATE_NOOP("vorla::CVorla3DDlg", "Step amplitude C"),
     QT_TRANSLATE_NOOP("vorla::CVorla3DDlg", "Steps amplitude C by 5 percent.")},
    {ControlId::FrequencyXStep, QT_TRANSLATE_NOOP("vorla::CVorla3DDlg", "Step frequency x"),
     QT_TRANSLATE_NOOP("vorla::CVorla3DDlg", "Steps frequency x by 1.")},
    {ControlId::FrequencyYStep, QT_TRANSLATE_NOOP("vorla::CVorla3DDlg", "Step frequency y"),
     QT_TRANSLATE_NOOP("vorla::CVorla3DDlg", "Steps frequency y by 1.")},
    {ControlId::FrequencyZStep, QT_TRANSLATE_NOOP("vorla::CVorla3DDlg", "Step frequency z"),
     QT_TRANSLATE_NOOP("vorla::CVorla3DDlg", "Steps frequency z by 1.")},
    {ControlId::PhaseXStep, QT_TRANSLATE_NOOP("vorla::CVorla3DDlg", "Step phase dx"),
     QT_TRANSLATE_NOOP("vorla::CVorla3DDlg", "Steps phase dx by 5 degrees.")},
    {ControlId::PhaseYStep, QT_TRANSLATE_NOOP("vorla::CVorla3DDlg", "Step phase dy"),
     QT_TRANSLATE_NOOP("vorla::CVorla3DDlg", "Steps phase dy by 5 degrees.")},
    {ControlId::PhaseZStep, QT_TRANSLATE_NOOP("vorla::CVorla3DDlg", "Step phase dz"),
     QT_TRANSLATE_NOOP("vorla::CVorla3DDlg", "Steps phase dz by 5 degrees.")},
    {ControlId::AxisX, QT_TRANSLATE_NOOP("vorla::CVorla3DDlg", "Use the x axis"),
     QT_TRANSLATE_NOOP("vorla::CVorla3DDlg", "Off: the curve stays at x = 0.")},
    {ControlId::AxisY, QT_TRANSLATE_NOOP("vorla::CVorla3DDlg", "Use the y axis"),
     QT_TRANSLATE_NOOP("vorla::CVorla3DDlg", "Off: the curve stays at y = 0.")},
    {ControlId::AxisZ, QT_TRANSLATE_NOOP("vorla::CVorla3DDlg", "Use the z axis"),
     QT_TRANSLATE_NOOP("vorla::CVorla3DDlg", "Off: the curve stays at z = 0.")},
    {ControlId::StartColour, QT_TRANSLATE_NOOP("vorla::CVorla3DDlg", "Start colour"),
     QT_TRANSLATE_NOOP("vorla::CVorla3DDlg", "The colour at the curve's start.")},
    {ControlId::MidColour, QT_TRANSLATE_NOOP("vorla::CVorla3DDlg", "Midpoint colour"),
     QT_TRANSLATE_NOOP("vorla::CVorla3DDlg", "The colour halfway along each gradient.")},
    {ControlId::BackgroundColour, QT_TRANSLATE_NOOP("vorla::CVorla3DDlg", "Background colour"),
     QT_TRANSLATE_NOOP("vorla::CVorla3DDlg", "The colour behind the curve.")},
    {ControlId::BackgroundImage, QT_TRANSLATE_NOOP("vorla::CVorla3DDlg", "Background image"),
     QT_TRANSLATE_NOOP(
         "vorla::CVorla3DDlg",
         "A JPEG or PNG picture behind the curve; the render window takes its proportions.")},
    {ControlId::StartColourLabel, QT_TRANSLATE_NOOP("vorla::CVorla3DDlg", "Start colour value"),
     QT_TRANSLATE_NOOP("vorla::CVorla3DDlg", "Red, green and blue, 0 to 255.")},
    {ControlId::MidColourLabel, QT_TRANSLATE_NOOP("vorla::CVorla3DDlg", "Midpoint colour value"),
     QT_TRANSLATE_NOOP("vorla::CVorla3DDlg", "Red, green and blue, 0 to 255.")},
    {ControlId::BackgroundColourLabel,
     QT_TRANSLATE_NOOP("vorla::CVorla3DDlg", "Background colour value"),
     QT_TRANSLATE_NOOP("vorla::CVorla3DDlg", "Red, green and blue, 0 to 255.")},
    {ControlId::StartSwatch, QT_TRANSLATE_NOOP("vorla::CVorla3DDlg", "Start colour swatch"),
     QT_TRANSLATE_NOOP("vorla::CVorla3DDlg", "The start colour.")},
    {ControlId::MidSwatch, QT_TRANSLATE_NOOP("vorla::CVorla3DDlg", "Midpoint colour swatch"),
     QT_TRANSLATE_NOOP("vorla::CVorla3DDlg", "The midpoint colour.")},
    {ControlId::BackgroundSwatch,
     QT_TRANSLATE_NOOP("vorla::CVorla3DDlg", "Background colour swatch"),
     QT_TRANSLATE_NOOP("vorla::CVorla3DDlg", "The background colour.")},
    {ControlId::Ribbon, QT_TRANSLATE_NOOP("vorla::CVorla3DDlg", "Ribbon"),
     QT_TRANSLATE_NOOP("vorla::CVorla3DDlg", "Draw a flat ribbon instead of a line.")},
    {ControlId::CurveWidth, QT_TRANSLATE_NOOP("vorla::CVorla3DDlg", "Curve width"),
     QT_TRANSLATE_NOOP(
         "vorla::CVorla3DDlg",
         "Width of the line in pixels, or of the ribbon in tenths of the unit size: a whole "
         "number from 1. An empty field counts as 1.")},
    {ControlId::GradientRepeat, QT_TRANSLATE_NOOP("vorla::CVorla3DDlg", "Repeat gradient"),
     QT_TRANSLATE_NOOP(
         "vorla::CVorla3DDlg",
         "How often the two-colour gradient repeats along the curve: a whole number from 1. An "
         "empty field counts as 1.")},
    {ControlId::Play, QT_TRANSLATE_NOOP("vorla::CVorla3DDlg", "Play or pause"),
     QT_TRANSLATE_NOOP("vorla::CVorla3DDlg", "Spins the curve about the ticked axes.")},
    {ControlId::Speed, QT_TRANSLATE_NOOP("vorla::CVorla3DDlg", "Animation speed"),
     QT_TRANSLATE_NOOP(
         "vorla::CVorla3DDlg",
         "How fast Play spins the curve: from 1, 2 degrees a second, to 10, 20 degrees a second "
         "(a degree a step, every 500 ms divided by the speed).")},
    {ControlId::SpinX, QT_TRANSLATE_NOOP("vorla::CVorla3DDlg", "Spin about x"),
     QT_TRANSLATE_NOOP("vorla::CVorla3DDlg", "Play turns the curve about the x axis.")},
    {ControlId::SpinY, QT_TRANSLATE_NOOP("vorla::CVorla3DDlg", "Spin about y"),
     QT_TRANSLATE_NOOP("vorla::CVorla3DDlg", "Play turns the curve about the y axis.")},
    {ControlId::SpinZ, QT_TRANSLATE_NOOP("vorla::CVorla3DDlg", "Spin about z"),
     QT_TRANSLATE_NOOP("vorla::CVorla3DDlg", "Play turns the curve about the z axis.")},
};

// The template's labels and the controls they name.
constexpr std::pair<const char*, int> kLabels[] = {
    {"A", ControlId::AmplitudeA},
    {"B", ControlId::AmplitudeB},
    {"C", ControlId::AmplitudeC},
    {"x", ControlId::FrequencyX},
    {"y", ControlId::FrequencyY},
    {"z", ControlId::FrequencyZ},
    {"dx", ControlId::PhaseX},
    {"dy", ControlId::PhaseY},
    {"dz", ControlId::PhaseZ},
    {"Curve width:", ControlId::CurveWidth},
    {"Repeat gradient:", ControlId::GradientRepeat},
    {"Animation speed:", ControlId::Speed},
};

} // namespace

// Needs m_form and the finished widget tree: fields or labels added later get no filter and no
// buddy from here.
void CVorla3DDlg::DescribeControls() {
    // The search goes through all descendants, so it reaches the fields inside the scroll area as
    // well.
    for (QLineEdit* field : findChildren<QLineEdit*>())
        field->installEventFilter(this);
    for (const ControlRole& role : kControls) {
        QWidget* control = m_form->Item(role.id);
        // The translation is looked up now and stored as plain text, so a translator has to be
        // installed before the dialog is constructed.
        control->setAccessibleName(tr(role.name));
        control->setToolTip(tr(role.tip));
    }
    // Collected once, as each search walks the whole widget tree and the loop below needs the same
    // list for every entry.
    const QList<QLabel*> labels = findChildren<QLabel*>();
    // The amplitude, frequency and phase fields have no entry in kControls, only their step
    // buttons do; the buddy label is what names such a field to a screen reader. For example, the
    // label "dx" is tied to PhaseX.
    for (const auto& [text, id] : kLabels) {
        // Labels are found by their shown text, so the comparison uses the translated form. The
        // table's text must match the template's exactly, colon included: "Curve width" without it
        // would match no label, and the field would silently get no buddy.
        for (QLabel* label : labels)
            if (label->text() == SettingsText::tr(text))
                label->setBuddy(m_form->Item(id));
    }
}

// Qt sends ShortcutOverride to the focused widget before it tries shortcuts; a widget that accepts
// it gets the key as ordinary typing instead.
bool CVorla3DDlg::eventFilter(QObject* watched, QEvent* event) {
    // A text field claims some Ctrl keys for its own editing (Ctrl+E moves
    // to the line's end on X11, Ctrl+Z undoes its own typing); the menu's
    // keys win over those, so that undo takes back whole steps of the scene.
    if (event->type() == QEvent::ShortcutOverride) {
        // The cast holds because Qt delivers ShortcutOverride as a QKeyEvent. The combination
        // includes the modifiers, so Ctrl+Shift+Z is not taken for Ctrl+Z.
        const QKeySequence pressed(static_cast<QKeyEvent*>(event)->keyCombination());
        // Each id needs a command in the menu bar, as MenuCommand's result is used unchecked. All
        // shortcuts of a command count, not just its first. Keys of commands outside this list
        // stay with the field's own handling.
        for (int id : {MenuId::New, MenuId::Load, MenuId::Save, MenuId::SaveAs,
                       MenuId::ExportPicture, MenuId::Exit, MenuId::Undo, MenuId::Redo})
            if (MenuCommand(id)->shortcuts().contains(pressed)) {
                // Leaves the key unclaimed, so that Qt goes on to match it against the shortcuts.
                // The command is not run here, which would trigger it a second time.
                event->ignore();
                // Stops the event before the field sees it; otherwise the field could still accept
                // it and keep the key for its own editing.
                return true;
            }
    }
    // All other events, and keys that match no listed command, take their normal course to the
    // field.
    return QDialog::eventFilter(watched, event);
}

} // namespace vorla
