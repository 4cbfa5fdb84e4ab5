// The window program with an empty modules folder: it starts and draws, and
// whatever needs a module (video, models, diagrams, knots) says which one is
// missing and writes nothing.
#include "settings_dialog_fixture.h"

#include "support/temp_folder.h"
#include "ui/knot/knot_window.h"
#include "ui/knot/phase_map_window.h"

#include <cstdlib>
#include <filesystem>
#include <functional>

using namespace vorla;

namespace {

class NoProgress final : public ExportProgress {
public:
    bool Continue(int) override { return true; }
};

class MissingModulesTest : public SettingsDialogTest {
public:
    static void SetUpTestSuite() {
        s_empty = std::make_unique<TempFolder>();
        setenv("VORLA3D_MODULE_DIR", s_empty->path().c_str(), 1);
        SettingsDialogTest::SetUpTestSuite();
    }

protected:
    static inline std::unique_ptr<TempFolder> s_empty;
};

} // namespace

TEST_F(MissingModulesTest, TheWindowStartsAndDraws) {
    EXPECT_TRUE(WaitFor([] { return renderWindow().framesShown > 0; }));
}

TEST_F(MissingModulesTest, EachExportNamesTheModuleItMissesAndWritesNothing) {
    struct Case {
        int command;
        const char* file;
        const char* module;
        std::function<void(DialogQuestions&)> answer;
    };
    const Case cases[] = {
        {MenuId::ExportModel, "knot.stl", "vorla3d-models.so",
         [](DialogQuestions& q) {
             q.askModelOptions = [](QWidget*, const ModelExportOptions&) {
                 return std::optional<ModelExportOptions>({60.0, 1.5, 0.4});
             };
         }},
        {MenuId::ExportDiagram, "knot.svg", "vorla3d-knots.so", [](DialogQuestions&) {}},
        {MenuId::ExportWebPage, "knot.html", "vorla3d-knots.so", [](DialogQuestions&) {}},
        {MenuId::ExportAnimation, "spin.mp4", "vorla3d-video.so",
         [](DialogQuestions& q) {
             q.askAnimationOptions = [](QWidget*, const AnimationExportOptions&, bool, int) {
                 return std::optional<AnimationExportOptions>(
                     {AnimationMotion::Spin, 4, QSize(160, 120), 12.0, AnimationFormat::Mp4});
             };
             q.showProgress = [](QWidget*, const QString&, int) {
                 return std::make_unique<NoProgress>();
             };
         }},
    };
    dialog().MenuCommand(MenuId::FirstPreset + 1)->trigger();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        TempFolder folder;
        Messages().clear();
        c.answer(dialog().questions);
        AnswerFilesWith(folder.file(c.file));
        dialog().MenuCommand(c.command)->trigger();
        ASSERT_EQ(Messages().size(), 1);
        const std::string said = Messages().front().toStdString();
        EXPECT_NE(said.find(c.module), std::string::npos) << said;
        EXPECT_NE(said.find("missing"), std::string::npos) << said;
        EXPECT_NE(said.find(s_empty->path().string()), std::string::npos) << said;
        EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
    }
}

TEST_F(MissingModulesTest, TheKnotAndPhaseMapWindowsSayWhatTheyCannotWorkOut) {
    dialog().MenuCommand(MenuId::FirstPreset + 1)->trigger();
    dialog().MenuCommand(MenuId::KnotWindow)->trigger();
    ASSERT_TRUE(dialog().knotWindow() != nullptr);
    ASSERT_TRUE(WaitFor([] {
        return !dialog().knotWindow()->busy() &&
               dialog().knotWindow()->text().contains(QStringLiteral("vorla3d-knots.so"));
    })) << dialog().knotWindow()->text().toStdString();
    EXPECT_TRUE(dialog().knotWindow()->text().contains(QStringLiteral("missing")));

    dialog().MenuCommand(MenuId::PhaseMap)->trigger();
    ASSERT_TRUE(dialog().phaseMapWindow() != nullptr);
    EXPECT_TRUE(WaitFor([] {
        return dialog().phaseMapWindow()->chamberLine().contains(
            QStringLiteral("vorla3d-knots.so"));
    })) << dialog().phaseMapWindow()->chamberLine().toStdString();
}
