#pragma once

#include "scene/scene.h"

#include <QKeySequence>
#include <QList>
#include <QWidget>

#include <array>
#include <vector>

class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vorla {

class SceneDocument;

// View > Z terms: the curve's extra terms of z, a row each (amplitude in
// percent as the C field, a whole frequency from 1, a phase in degrees),
// with Add and Remove. Every change is one undo step of the document, and
// the rows follow the document. Without terms the settings window is the
// Lissajous form alone.
class ZTermsWindow : public QWidget {
    Q_OBJECT
public:
    explicit ZTermsWindow(SceneDocument& document);

    // The rows as the document's scene has them.
    void Follow(const Scene& scene);

    // For tests: a row's field (0 amplitude, 1 frequency, 2 phase).
    QLineEdit* field(std::size_t row, int which) const;
    QPushButton* addButton() const { return m_add; }
    QPushButton* removeButton(std::size_t row) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Row {
        std::array<QLineEdit*, 3> fields{};
        QPushButton* remove = nullptr;
        QLabel* label = nullptr;
    };
    void OnEdited(std::size_t row, int which);
    void AddTerm();
    void RemoveTerm(std::size_t row);
    // Whether the field's text is a value its term takes; marks it when not.
    bool CheckTermField(QLineEdit* field, int which);

    SceneDocument& m_document;
    QGridLayout* m_grid = nullptr;
    QPushButton* m_add = nullptr;
    std::vector<Row> m_rows;        // kMaxZTerms, the unused hidden
    QList<QKeySequence> m_stepKeys; // undo and redo, which the fields leave to the window
    char m_decimalSeparator;        // the user's, as the form reads its fields
    bool m_showing = false;         // the fields are being written from the scene
};

} // namespace vorla
