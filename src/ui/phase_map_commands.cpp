// View > Phase map: the window, where it goes, and the phases it chooses.
#include "ui/vorla3d_dlg.h"

#include "knot/knot_answers.h"
#include "render/gl_render_window.h"
#include "render/render_window.h"
#include "ui/control_ids.h"
#include "ui/phase_map_window.h"

#include <QAction>
#include <QGuiApplication>
#include <QScreen>
#include <QSignalBlocker>

#include <vector>

namespace vorla {

namespace {

constexpr int kPhaseDragKey = 7100; // and 7101: a drag's steps merge, two drags do not

} // namespace

std::shared_ptr<KnotAnswers> CVorla3DDlg::KnotAnswersShared() {
    if (!m_knotAnswers)
        m_knotAnswers = std::make_shared<KnotAnswers>();
    return m_knotAnswers;
}

void CVorla3DDlg::ShowPhaseMapWindow(bool show) {
    QAction* action = MenuCommand(MenuId::PhaseMap);
    if (action->isChecked() != show) {
        const QSignalBlocker quiet(action);
        action->setChecked(show);
    }
    if (!show) {
        if (m_phaseMapWindow)
            m_phaseMapWindow->hide();
        return;
    }
    if (!m_phaseMapWindow) {
        m_phaseMapWindow = std::make_unique<PhaseMapWindow>(KnotAnswersShared(), m_modules, this);
        connect(m_phaseMapWindow.get(), &PhaseMapWindow::hidden, this, [this] {
            if (isVisible())
                ShowPhaseMapWindow(false);
        });
        connect(m_phaseMapWindow.get(), &PhaseMapWindow::phasesChosen, this,
                &CVorla3DDlg::ChoosePhases);
        connect(m_phaseMapWindow.get(), &PhaseMapWindow::dragFinished, this,
                [this] { ++m_phaseDrags; });
    }
    UpdateTitle();
    PlacePhaseMapWindow();
    const Scene& scene = m_document.scene();
    m_phaseMapWindow->ShowCurve(scene.frequency, scene.phase);
    m_phaseMapWindow->show();
    m_phaseMapWindow->raise();
}

void CVorla3DDlg::PlacePhaseMapWindow() {
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    const QRect settings = frameGeometry();
    const QRect render = m_render->window ? m_render->window->frameGeometry() : QRect();
    const QSize least = m_phaseMapWindow->minimumSizeHint();
    const QSize wanted = m_phaseMapWindow->size();
    constexpr int kFrame = 48; // a title bar and borders, roughly
    const QSize hint = m_phaseMapWindow->isVisible() ? wanted : m_phaseMapWindow->sizeHint();
    if (const std::optional<QRect> room = FreeRoomFor(*m_phaseMapWindow, hint, true)) {
        m_phaseMapWindow->resize(m_phaseMapWindow->Fitted(room->size()));
        m_phaseMapWindow->move(room->topLeft() - QPoint(WindowFrame().left(), WindowFrame().top()));
        return;
    }
    // Where it may go, best first: under the render window, beside the
    // settings window (right, then left), or where it covers the least.
    std::vector<QRect> spaces;
    if (render.isValid())
        spaces.push_back(QRect(QPoint(available.left(), render.bottom() + 1),
                               QPoint(settings.left() - 1, available.bottom())));
    spaces.push_back(QRect(QPoint(settings.right() + 1, available.top()), available.bottomRight()));
    spaces.push_back(QRect(available.topLeft(), QPoint(settings.left() - 1, available.bottom())));
    for (const QRect& space : spaces) {
        if (space.width() < least.width() + 16 || space.height() < least.height() + kFrame)
            continue;
        const QSize size = wanted.boundedTo(QSize(space.width() - 16, space.height() - kFrame));
        m_phaseMapWindow->resize(size);
        m_phaseMapWindow->move(space.topLeft());
        return;
    }
    // No room beside the settings window: as small as it goes, at the far
    // side of the screen from it.
    const QSize size = least.expandedTo(QSize(1, 1))
                           .boundedTo(QSize(available.width() - 16, available.height() - kFrame));
    m_phaseMapWindow->resize(size);
    const bool settingsOnTheRight = settings.center().x() > available.center().x();
    m_phaseMapWindow->move(settingsOnTheRight ? available.left()
                                              : available.right() + 1 - size.width() - 16,
                           available.top());
}

void CVorla3DDlg::ChoosePhases(double dx, double dy, bool dragging) {
    Scene next = m_document.scene();
    next.phase[0] = dx;
    next.phase[1] = dy;
    ChangeScene(tr("phases from the map"), next, dragging ? kPhaseDragKey + m_phaseDrags % 2 : 0);
}

} // namespace vorla
