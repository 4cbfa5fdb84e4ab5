#include "ui/common/question_box.h"

#include "ui/common/owned_dialog.h"

#include <QPushButton>

namespace vorla {

int AskTwoWaysOrCancel(QWidget* parent, QMessageBox::Icon icon, const QString& question,
                       const QuestionAnswer& first, const QuestionAnswer& second) {
    QMessageBox box(icon, QStringLiteral("Vorla 3D"), question, QMessageBox::NoButton, parent);
    QPushButton* answers[2] = {box.addButton(first.text, first.role),
                               box.addButton(second.text, second.role)};
    answers[0]->setEnabled(first.enabled);
    answers[1]->setEnabled(second.enabled);
    box.setEscapeButton(box.addButton(QMessageBox::Cancel));
    if (first.enabled)
        box.setDefaultButton(answers[0]);
    RunOwnedDialog(box);
    for (int i = 0; i < 2; ++i)
        if (box.clickedButton() == answers[i])
            return i;
    return 2;
}

} // namespace vorla
