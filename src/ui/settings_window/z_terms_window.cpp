#include "ui/settings_window/z_terms_window.h"

#include "ui/common/user_language.h"
#include "ui/document/scene_document.h"
#include "ui/form/field_check.h"
#include "ui/form/number_text.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QUndoStack>
#include <QVBoxLayout>

#include <cmath>

namespace vorla {

namespace {

// Each field's steps merge while it is typed in, as the form's do.
constexpr int kMergeKeyBase = 5000;

const char* const kFieldNames[3] = {
    QT_TRANSLATE_NOOP("vorla::ZTermsWindow", "amplitude"),
    QT_TRANSLATE_NOOP("vorla::ZTermsWindow", "frequency"),
    QT_TRANSLATE_NOOP("vorla::ZTermsWindow", "phase"),
};

constexpr FieldKind kKinds[3] = {FieldKind::Amplitude, FieldKind::Frequency, FieldKind::Phase};

double& ValueOf(ZTerm& term, int which) {
    return which == 0 ? term.amplitude : which == 1 ? term.frequency : term.phase;
}

} // namespace

ZTermsWindow::ZTermsWindow(SceneDocument& document)
    : m_document(document), m_decimalSeparator(DecimalMark()) {
    setWindowFlag(Qt::Tool);
    setWindowTitle(tr("Z terms"));
    auto* layout = new QVBoxLayout(this);
    auto* note = new QLabel(
        tr("z gains amplitude \u00b7 cos(frequency \u00b7 t + phase) for each term: the shadow "
           "on the xy-plane stays the Lissajous figure, the heights make the knot. The phase "
           "map still shows the Lissajous curves without the terms."),
        this);
    note->setWordWrap(true);
    layout->addWidget(note);
    m_grid = new QGridLayout;
    for (int k = 0; k < 3; ++k)
        m_grid->addWidget(new QLabel(tr(kFieldNames[k]), this), 0, k + 1);
    for (std::size_t i = 0; i < kMaxZTerms; ++i) {
        Row row;
        row.label = new QLabel(tr("Term %1").arg(i + 1), this);
        m_grid->addWidget(row.label, int(i) + 1, 0);
        for (int k = 0; k < 3; ++k) {
            auto* edit = new QLineEdit(this);
            edit->setAccessibleName(tr("Term %1 %2").arg(i + 1).arg(tr(kFieldNames[k])));
            m_grid->addWidget(edit, int(i) + 1, k + 1);
            connect(edit, &QLineEdit::textChanged, this, [this, i, k] { OnEdited(i, k); });
            connect(edit, &QLineEdit::editingFinished, &m_document, &SceneDocument::BreakMerging);
            row.fields[std::size_t(k)] = edit;
        }
        row.remove = new QPushButton(tr("Remove"), this);
        m_grid->addWidget(row.remove, int(i) + 1, 4);
        connect(row.remove, &QPushButton::clicked, this, [this, i] { RemoveTerm(i); });
        m_rows.push_back(row);
    }
    layout->addLayout(m_grid);
    m_add = new QPushButton(tr("Add term"), this);
    connect(m_add, &QPushButton::clicked, this, &ZTermsWindow::AddTerm);
    layout->addWidget(m_add, 0, Qt::AlignLeft);
    // Undo and redo take back whole steps of the scene here too, as in the
    // settings window, over the fields' own undo of their typing.
    const std::pair<QList<QKeySequence>, void (QUndoStack::*)()> keys[] = {
        {{QKeySequence(Qt::CTRL | Qt::Key_Z)}, &QUndoStack::undo},
        {{QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)},
         &QUndoStack::redo},
    };
    for (const auto& [sequences, act] : keys)
        for (const QKeySequence& sequence : sequences) {
            m_stepKeys.push_back(sequence);
            auto* shortcut = new QShortcut(sequence, this);
            connect(shortcut, &QShortcut::activated, this,
                    [this, act = act] { (m_document.undoStack().*act)(); });
        }
    for (const Row& row : m_rows)
        for (QLineEdit* edit : row.fields)
            edit->installEventFilter(this);
    connect(&m_document, &SceneDocument::changed, this, [this] { Follow(m_document.scene()); });
    Follow(m_document.scene());
}

bool ZTermsWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride &&
        m_stepKeys.contains(QKeySequence(static_cast<QKeyEvent*>(event)->keyCombination()))) {
        event->ignore();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

QLineEdit* ZTermsWindow::field(std::size_t row, int which) const {
    return m_rows[row].fields[std::size_t(which)];
}

QPushButton* ZTermsWindow::removeButton(std::size_t row) const {
    return m_rows[row].remove;
}

void ZTermsWindow::Follow(const Scene& scene) {
    m_showing = true;
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        Row& row = m_rows[i];
        const bool shown = i < scene.zTerms.size();
        row.label->setVisible(shown);
        row.remove->setVisible(shown);
        for (int k = 0; k < 3; ++k) {
            QLineEdit* edit = row.fields[std::size_t(k)];
            edit->setVisible(shown);
            if (!shown)
                continue;
            ZTerm term = scene.zTerms[i];
            const double value = ValueOf(term, k);
            // A field being typed in keeps its text while it means the value.
            if (edit->hasFocus() && ParseFieldNumber(WithDecimalPoint(edit->text().toStdString(),
                                                                      m_decimalSeparator)) == value)
                continue;
            edit->setText(QString::fromStdString(FormatFieldNumber(value)));
            edit->setCursorPosition(0);
            CheckTermField(edit, k);
        }
    }
    m_add->setEnabled(scene.zTerms.size() < kMaxZTerms);
    m_showing = false;
}

bool ZTermsWindow::CheckTermField(QLineEdit* field, int which) {
    const std::string text = WithDecimalPoint(field->text().toStdString(), m_decimalSeparator);
    QString problem = QString::fromStdString(CheckField(kKinds[which], text).error);
    if (problem.isEmpty() && which == 1) {
        const double f = ParseFieldNumber(text);
        if (!(f >= 1 && f == std::floor(f)))
            problem = tr("The frequency of a z term is a whole number from 1.");
    }
    field->setStyleSheet(
        problem.isEmpty() ? QString() : QStringLiteral("QLineEdit { border: 2px solid #d01010; }"));
    field->setToolTip(problem);
    return problem.isEmpty();
}

void ZTermsWindow::OnEdited(std::size_t row, int which) {
    if (m_showing || row >= m_document.scene().zTerms.size())
        return;
    QLineEdit* edit = field(row, which);
    if (!CheckTermField(edit, which))
        return; // the scene keeps the value the field last meant
    Scene next = m_document.scene();
    ValueOf(next.zTerms[row], which) =
        ParseFieldNumber(WithDecimalPoint(edit->text().toStdString(), m_decimalSeparator));
    m_document.Change(tr("z term %1 %2").arg(row + 1).arg(tr(kFieldNames[which])), next,
                      kMergeKeyBase + 3 * int(row) + which);
}

void ZTermsWindow::AddTerm() {
    Scene next = m_document.scene();
    // A small wave of the lowest frequency: the curve's shadow stays, its
    // heights change a little.
    if (!next.zTerms.Add({20.0, 1.0, 0.0}))
        return;
    m_document.BreakMerging();
    m_document.Change(tr("Add z term"), next);
    m_document.BreakMerging();
}

void ZTermsWindow::RemoveTerm(std::size_t row) {
    Scene next = m_document.scene();
    if (row >= next.zTerms.size())
        return;
    next.zTerms.RemoveAt(row);
    m_document.BreakMerging();
    m_document.Change(tr("Remove z term %1").arg(row + 1), next);
    m_document.BreakMerging();
}

} // namespace vorla
