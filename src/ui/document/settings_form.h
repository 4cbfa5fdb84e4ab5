#pragma once

#include "scene/scene.h"
#include "ui/dialog/dialog_builder.h"

#include <QObject>
#include <QString>

#include <cstdint>

class QAbstractButton;
class QLineEdit;

namespace vorla {

class SceneDocument;

// The settings window's controls as views of the scene document. An edit
// parses its field by the form's rules (unparsable text is 0) into a change
// of the document; Show writes a scene's values back into the controls.
class SettingsForm : public QObject {
    Q_OBJECT
public:
    SettingsForm(ControlMap controls, SceneDocument& document);

    // Controls by template id.
    QWidget* Item(int id) const;
    QLineEdit* Edit(int id) const;
    QAbstractButton* Button(int id) const;
    QString ItemText(int id) const;
    void SetItemText(int id, const QString& text);
    std::int32_t ItemInt(int id) const;
    void SetItemInt(int id, std::int32_t value);
    // In the number format of scene files ("42.", "0.5").
    void SetItemDouble(int id, double value);
    bool IsChecked(int id) const;
    // Raises no clicked(): the program's own writes change nothing.
    void SetChecked(int id, bool checked);

    // The scene's values in the controls. A new scene shows its numbers
    // with one decimal ("100.0"); any other in the format of scene files.
    // The field being typed in keeps its text.
    void Show(const Scene& scene, bool asNewScene = false);
    // An arrow press or Up/Down: the field's number plus `step`, as a step
    // of its own.
    void StepField(int fieldId, double step);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ConnectControls();
    void DescribeNumberFields();
    void OnFieldEdited(int fieldId);
    void OnSwitchClicked();
    void ShowOneInEmptyField(int fieldId);
    // Marks a number field whose text makes no picture (a red frame, a
    // tooltip saying what it takes), or takes the mark away.
    void MarkFieldProblem(int fieldId);
    // A number field's text as the form reads it: a decimal comma, where the
    // user's language writes one, is its point.
    std::string NumberText(int fieldId) const;

    ControlMap m_controls;
    SceneDocument& m_document;
    bool m_showingScene = false; // the controls are being written from a scene
    int m_editingField = 0;      // the field whose typing makes the current change
    char m_decimalSeparator;     // as the user's language writes numbers
};

} // namespace vorla
