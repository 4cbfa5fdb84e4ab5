#include "ui/document/settings_form.h"
#include "ui/dialog/settings_text.h"

#include "ui/common/colour_swatch.h"
#include "ui/common/up_down_control.h"
#include "ui/common/user_language.h"
#include "ui/dialog/control_ids.h"
#include "ui/document/scene_document.h"
#include "ui/form/colour_text.h"
#include "ui/form/field_check.h"
#include "ui/form/number_text.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>
#include <optional>

namespace vorla {

namespace {

// The nine number fields in scene order: amplitudes, frequencies, phases.
struct NumberField {
    int fieldId;
    int upDownId; // the arrows to its right
    FieldKind kind;
    int step;             // what one click on the upper arrow adds
    const char* name;     // its accessible name
    const char* stepName; // its undo step: "Undo x frequency"
};

constexpr NumberField kNumberFields[] = {
    {ControlId::AmplitudeA, ControlId::AmplitudeAStep, FieldKind::Amplitude, 5,
     QT_TRANSLATE_NOOP("CVorla3DDlg", "Amplitude A (x)"),
     QT_TRANSLATE_NOOP("CVorla3DDlg", "amplitude A")},
    {ControlId::AmplitudeB, ControlId::AmplitudeBStep, FieldKind::Amplitude, 5,
     QT_TRANSLATE_NOOP("CVorla3DDlg", "Amplitude B (y)"),
     QT_TRANSLATE_NOOP("CVorla3DDlg", "amplitude B")},
    {ControlId::AmplitudeC, ControlId::AmplitudeCStep, FieldKind::Amplitude, 5,
     QT_TRANSLATE_NOOP("CVorla3DDlg", "Amplitude C (z)"),
     QT_TRANSLATE_NOOP("CVorla3DDlg", "amplitude C")},
    {ControlId::FrequencyX, ControlId::FrequencyXStep, FieldKind::Frequency, 1,
     QT_TRANSLATE_NOOP("CVorla3DDlg", "Frequency x"),
     QT_TRANSLATE_NOOP("CVorla3DDlg", "x frequency")},
    {ControlId::FrequencyY, ControlId::FrequencyYStep, FieldKind::Frequency, 1,
     QT_TRANSLATE_NOOP("CVorla3DDlg", "Frequency y"),
     QT_TRANSLATE_NOOP("CVorla3DDlg", "y frequency")},
    {ControlId::FrequencyZ, ControlId::FrequencyZStep, FieldKind::Frequency, 1,
     QT_TRANSLATE_NOOP("CVorla3DDlg", "Frequency z"),
     QT_TRANSLATE_NOOP("CVorla3DDlg", "z frequency")},
    {ControlId::PhaseX, ControlId::PhaseXStep, FieldKind::Phase, 5,
     QT_TRANSLATE_NOOP("CVorla3DDlg", "Phase dx"), QT_TRANSLATE_NOOP("CVorla3DDlg", "x phase")},
    {ControlId::PhaseY, ControlId::PhaseYStep, FieldKind::Phase, 5,
     QT_TRANSLATE_NOOP("CVorla3DDlg", "Phase dy"), QT_TRANSLATE_NOOP("CVorla3DDlg", "y phase")},
    {ControlId::PhaseZ, ControlId::PhaseZStep, FieldKind::Phase, 5,
     QT_TRANSLATE_NOOP("CVorla3DDlg", "Phase dz"), QT_TRANSLATE_NOOP("CVorla3DDlg", "z phase")},
};

// Position in kNumberFields, or none for the other controls.
std::optional<std::size_t> NumberFieldIndex(int fieldId) {
    for (std::size_t i = 0; i < std::size(kNumberFields); ++i)
        if (kNumberFields[i].fieldId == fieldId)
            return i;
    return std::nullopt;
}

template <typename SceneType> auto& NumberValue(SceneType& scene, std::size_t index) {
    if (index < 3)
        return scene.amplitude[index];
    if (index < 6)
        return scene.frequency[index - 3];
    return scene.phase[index - 6];
}

QString AcceptedValues(FieldKind kind);

// CheckField's words in the user's language; the one that quotes the
// field's text is made here.
QString ProblemInWords(const QString& problem, const QString& text, char decimalSeparator) {
    if (!IsWholeFieldNumber(WithDecimalPoint(text.toStdString(), decimalSeparator)))
        return SettingsText::tr(kNotANumberText).arg(text);
    return SettingsText::tr(problem.toUtf8().constData());
}

QString Accepts(FieldKind kind) {
    const QString keys =
        SettingsText::tr("\n\nUp and Down step it as its arrows do; with Shift by a "
                         "tenth of that, with Ctrl or Page Up and Down ten times.");
    return AcceptedValues(kind) + keys;
}

QString AcceptedValues(FieldKind kind) {
    switch (kind) {
    case FieldKind::Amplitude:
        return SettingsText::tr("Amplitude in percent of the unit size: a number from -1000000 to "
                                "1000000. 100 reaches the unit size.");
    case FieldKind::Frequency:
        return SettingsText::tr(
            "Frequency: how often this axis swings in one period, a number from -1000 to 1000. "
            "Whole numbers close the curve. The curve has 6285 samples, so frequencies of a "
            "few hundred already fill the picture with a dense band.");
    case FieldKind::Phase:
        return SettingsText::tr("Phase in degrees: any number; 360 is a whole turn.");
    }
    return {};
}

} // namespace

SettingsForm::SettingsForm(ControlMap controls, SceneDocument& document)
    : m_controls(std::move(controls)), m_document(document), m_decimalSeparator(DecimalMark()) {
    DescribeNumberFields();
    ConnectControls();
}

QWidget* SettingsForm::Item(int id) const {
    const auto it = m_controls.find(id);
    Q_ASSERT_X(it != m_controls.end(), "SettingsForm::Item",
               "no control with that id in the template");
    return it == m_controls.end() ? nullptr : it->second;
}

QLineEdit* SettingsForm::Edit(int id) const {
    return qobject_cast<QLineEdit*>(Item(id));
}

QAbstractButton* SettingsForm::Button(int id) const {
    return qobject_cast<QAbstractButton*>(Item(id));
}

std::string SettingsForm::NumberText(int fieldId) const {
    return WithDecimalPoint(ItemText(fieldId).toStdString(), m_decimalSeparator);
}

QString SettingsForm::ItemText(int id) const {
    if (auto* edit = qobject_cast<QLineEdit*>(Item(id)))
        return edit->text();
    if (auto* button = qobject_cast<QAbstractButton*>(Item(id)))
        return button->text();
    return {};
}

void SettingsForm::SetItemText(int id, const QString& text) {
    if (auto* edit = qobject_cast<QLineEdit*>(Item(id))) {
        edit->setText(text);
        // Shown from its first character: a narrow field scrolled to the end
        // would show 139.8167 as "9.8167".
        edit->setCursorPosition(0);
    } else if (auto* button = qobject_cast<QAbstractButton*>(Item(id)))
        button->setText(text);
}

std::int32_t SettingsForm::ItemInt(int id) const {
    return ParseFieldInteger(ItemText(id).toStdString());
}

void SettingsForm::SetItemInt(int id, std::int32_t value) {
    SetItemText(id, QString::number(value));
}

void SettingsForm::SetItemDouble(int id, double value) {
    SetItemText(id, QString::fromStdString(FormatFieldNumber(value)));
}

bool SettingsForm::IsChecked(int id) const {
    return Button(id)->isChecked();
}

void SettingsForm::SetChecked(int id, bool checked) {
    Button(id)->setChecked(checked);
}

void SettingsForm::Show(const Scene& scene, bool asNewScene) {
    if (m_editingField != 0)
        return; // the other fields show the document already
    const bool wasShowing = m_showingScene;
    m_showingScene = true; // the controls' own change notifications make no steps
    SetItemText(ControlId::StartColourLabel,
                QString::fromStdString(ColourLabel(scene.startColour)));
    SetItemText(ControlId::MidColourLabel, QString::fromStdString(ColourLabel(scene.midColour)));
    SetItemText(ControlId::BackgroundColourLabel,
                QString::fromStdString(ColourLabel(scene.backgroundColour)));
    const std::pair<int, std::uint32_t> swatches[] = {
        {ControlId::StartSwatch, scene.startColour},
        {ControlId::MidSwatch, scene.midColour},
        {ControlId::BackgroundSwatch, scene.backgroundColour},
    };
    for (const auto& [id, colour] : swatches)
        qobject_cast<ColourSwatch*>(Item(id))->setColour(colour);
    for (std::size_t i = 0; i < std::size(kNumberFields); ++i) {
        const double value = NumberValue(scene, i);
        if (asNewScene)
            SetItemText(kNumberFields[i].fieldId, QString::number(value, 'f', 1));
        else
            SetItemDouble(kNumberFields[i].fieldId, value);
    }
    for (std::size_t i = 0; i < 3; ++i)
        SetChecked(ControlId::kAxisChecks[i], scene.axisEnabled[i]);
    SetItemInt(ControlId::GradientRepeat, scene.gradientRepeat);
    SetItemInt(ControlId::CurveWidth, scene.curveWidth);
    SetChecked(ControlId::Ribbon, scene.ribbon);
    m_showingScene = wasShowing;
}

void SettingsForm::StepField(int fieldId, double step) {
    // Each press of an arrow is a step of its own; the field's change
    // notification makes it.
    m_document.BreakMerging();
    SetItemDouble(fieldId, ParseFieldNumber(NumberText(fieldId)) + step);
    m_document.BreakMerging();
}

void SettingsForm::ConnectControls() {
    for (const NumberField& field : kNumberFields) {
        const int id = field.fieldId;
        // The mark first: it follows the text even while a scene is shown.
        connect(Edit(id), &QLineEdit::textChanged, this, [this, id] { MarkFieldProblem(id); });
        connect(Edit(id), &QLineEdit::textChanged, this, [this, id] { OnFieldEdited(id); });
        // The upper arrow (-1) raises the field.
        connect(qobject_cast<UpDownControl*>(Item(field.upDownId)), &UpDownControl::deltaPos, this,
                [this, field](int delta) { StepField(field.fieldId, -field.step * delta); });
    }
    // Typing in one field is one step until the field is left.
    for (const auto& control : m_controls)
        if (auto* edit = qobject_cast<QLineEdit*>(control.second); edit && !edit->isReadOnly())
            connect(edit, &QLineEdit::editingFinished, &m_document, &SceneDocument::BreakMerging);
    // An empty or 0 repeat or width applies as 1 while the user types; the
    // field shows "1" once it loses focus that way.
    for (int id : {ControlId::GradientRepeat, ControlId::CurveWidth}) {
        connect(Edit(id), &QLineEdit::textChanged, this, [this, id] { OnFieldEdited(id); });
        connect(Edit(id), &QLineEdit::editingFinished, this,
                [this, id] { ShowOneInEmptyField(id); });
    }
    for (int id : {ControlId::AxisX, ControlId::AxisY, ControlId::AxisZ, ControlId::Ribbon})
        connect(Button(id), &QAbstractButton::clicked, this, &SettingsForm::OnSwitchClicked);
}

void SettingsForm::DescribeNumberFields() {
    for (const NumberField& role : kNumberFields) {
        QLineEdit* field = Edit(role.fieldId);
        field->setAccessibleName(SettingsText::tr(role.name));
        field->setToolTip(Accepts(role.kind));
        field->installEventFilter(this);
    }
}

void SettingsForm::OnFieldEdited(int fieldId) {
    if (m_showingScene)
        return;
    Scene next = m_document.scene();
    QString what;
    if (fieldId == ControlId::GradientRepeat) {
        next.gradientRepeat = std::max(ItemInt(fieldId), 1);
        what = SettingsText::tr("gradient repeat");
    } else if (fieldId == ControlId::CurveWidth) {
        next.curveWidth = std::max(ItemInt(fieldId), 1);
        what = SettingsText::tr("curve width");
    } else if (const auto index = NumberFieldIndex(fieldId)) {
        NumberValue(next, *index) = ParseFieldNumber(NumberText(fieldId));
        what = SettingsText::tr(kNumberFields[*index].stepName);
    }
    m_editingField = fieldId;
    m_document.Change(what, next, fieldId);
    m_editingField = 0;
}

void SettingsForm::OnSwitchClicked() {
    if (m_showingScene)
        return;
    Scene next = m_document.scene();
    QString what;
    for (std::size_t i = 0; i < 3; ++i)
        if (next.axisEnabled[i] != IsChecked(ControlId::kAxisChecks[i])) {
            next.axisEnabled[i] = !next.axisEnabled[i];
            what = SettingsText::tr("%1 axis").arg(QChar(u"XYZ"[i]));
        }
    if (next.ribbon != IsChecked(ControlId::Ribbon)) {
        next.ribbon = !next.ribbon;
        what = SettingsText::tr("Ribbon");
    }
    m_document.Change(what, next);
}

void SettingsForm::ShowOneInEmptyField(int fieldId) {
    if (ItemInt(fieldId) == 0)
        SetItemInt(fieldId, 1);
}

void SettingsForm::MarkFieldProblem(int fieldId) {
    const auto index = NumberFieldIndex(fieldId);
    if (!index)
        return;
    const FieldKind kind = kNumberFields[*index].kind;
    QLineEdit* field = Edit(fieldId);
    const QString problem = QString::fromStdString(CheckField(kind, NumberText(fieldId)).error);
    // Nothing to redo while the field stays as it was marked.
    if (field->property("problemText").toString() == problem)
        return;
    field->setProperty("problemText", problem);
    field->setProperty("problem", !problem.isEmpty());
    if (problem.isEmpty()) {
        field->setStyleSheet(QString());
        field->setToolTip(Accepts(kind));
    } else {
        field->setStyleSheet(QStringLiteral("QLineEdit { border: 2px solid #d01010; }"));
        field->setToolTip(ProblemInWords(problem, field->text(), m_decimalSeparator) +
                          QStringLiteral("\n\n") + Accepts(kind));
    }
}

bool SettingsForm::eventFilter(QObject* watched, QEvent* event) {
    // Up and Down in a number field step it as its arrows do; with Shift by
    // a tenth of that (to creep up on a phase where strands meet), with Ctrl,
    // or as Page Up and Page Down, by ten times.
    if (event->type() == QEvent::KeyPress) {
        const auto* press = static_cast<QKeyEvent*>(event);
        const int key = press->key();
        const bool page = key == Qt::Key_PageUp || key == Qt::Key_PageDown;
        if (page || key == Qt::Key_Up || key == Qt::Key_Down)
            for (const NumberField& field : kNumberFields)
                if (Item(field.fieldId) == watched) {
                    double scale = 1.0;
                    if (page || press->modifiers() & Qt::ControlModifier)
                        scale = 10.0;
                    else if (press->modifiers() & Qt::ShiftModifier)
                        scale = 0.1;
                    const bool up = key == Qt::Key_Up || key == Qt::Key_PageUp;
                    StepField(field.fieldId, (up ? 1.0 : -1.0) * field.step * scale);
                    return true;
                }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace vorla
