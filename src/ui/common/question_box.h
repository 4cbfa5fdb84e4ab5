#pragma once

#include <QMessageBox>
#include <QString>

class QWidget;

namespace vorla {

struct QuestionAnswer {
    QString text;
    QMessageBox::ButtonRole role;
    bool enabled = true;
};

// A question with two answers and Cancel (also Esc and the close button),
// owned by `parent`. The first answer is the default when it is enabled.
// Returns 0 or 1 for the answer chosen, 2 for Cancel.
int AskTwoWaysOrCancel(QWidget* parent, QMessageBox::Icon icon, const QString& question,
                       const QuestionAnswer& first, const QuestionAnswer& second);

} // namespace vorla
