// File > Export animation... and Export web page... in the real program, with
// real files read back as players and browsers read them.
#include "ui/settings_dialog_fixture.h"

#include "ui/common/status_line.h"

#include "support/jpeg_writer.h"
#include "support/modal.h"
#include "support/temp_folder.h"
#include "support/video_probe.h"
#include "ui/dialog/control_ids.h"

#include <QComboBox>
#include <QDialog>
#include <QSpinBox>
#include <QStandardItemModel>

#include <filesystem>

using namespace vorla;

namespace {

// Counts the steps it is told of; says "cancel" at step cancelAt.
class RecordedProgress final : public ExportProgress {
public:
    RecordedProgress(int& steps, int cancelAt) : m_steps(steps), m_cancelAt(cancelAt) {}
    bool Continue(int done) override {
        m_steps = done;
        return done != m_cancelAt;
    }

private:
    int& m_steps;
    int m_cancelAt;
};

class AnimationExportTest : public SettingsDialogTest {
protected:
    // Answers the questions with `options`, the file with `path`, and
    // cancels at step cancelAt (never when 0).
    void Answer(const AnimationExportOptions& options, const std::string& path, int cancelAt = 0) {
        dialog().questions.askAnimationOptions =
            [this, options](QWidget*, const AnimationExportOptions&, bool canSpin, int) {
                m_couldSpin = canSpin;
                return std::optional<AnimationExportOptions>(options);
            };
        dialog().questions.showProgress = [this, cancelAt](QWidget*, const QString&, int total) {
            m_total = total;
            return std::make_unique<RecordedProgress>(m_steps, cancelAt);
        };
        AnswerFilesWith(path);
    }
    static std::vector<std::string> Files(const TempFolder& folder) {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    bool m_couldSpin = false;
    int m_total = 0, m_steps = 0;
};

} // namespace

TEST_F(AnimationExportTest, EveryFormatHoldsEveryFrameAndTheWindowKeepsItsView) {
    dialog().form().SetChecked(ControlId::SpinY, true);
    const double rotationY = renderWindow().renderer.view.rotationY;
    struct Case {
        AnimationFormat format;
        const char* file;
        std::vector<std::string> written;
        const char* said; // how the status line begins
    };
    const Case cases[] = {
        {AnimationFormat::Mp4, "spin.mp4", {"spin.mp4"}, "Saved video spin.mp4 (0.5 s, "},
        {AnimationFormat::WebM, "spin.webm", {"spin.webm"}, "Saved video spin.webm (0.5 s, "},
        {AnimationFormat::Gif, "spin.gif", {"spin.gif"}, "Saved animation spin.gif (0.5 s, "},
        {AnimationFormat::PngFrames,
         "spin.png",
         {"spin_0000.png", "spin_0001.png", "spin_0002.png", "spin_0003.png", "spin_0004.png",
          "spin_0005.png"},
         "Saved 6 numbered pictures from spin_0000.png in "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        TempFolder folder;
        Answer({AnimationMotion::Spin, 6, QSize(320, 240), 12.0, c.format}, folder.file(c.file));
        dialog().MenuCommand(MenuId::ExportAnimation)->trigger();
        EXPECT_TRUE(Messages().isEmpty()) << Messages().join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(m_couldSpin);
        EXPECT_EQ(m_steps, m_total);
        EXPECT_EQ(Files(folder), c.written);
        EXPECT_TRUE(dialog().statusLine().text().startsWith(QLatin1String(c.said)))
            << dialog().statusLine().text().toStdString();
        if (c.format == AnimationFormat::Mp4 || c.format == AnimationFormat::WebM) {
            const VideoProbe probe = ProbeVideo(folder.file(c.file));
            EXPECT_EQ(probe.error, "");
            EXPECT_EQ(probe.frames, 6);
            EXPECT_EQ(probe.width, 320);
            EXPECT_EQ(probe.height, 240);
            EXPECT_NEAR(probe.fps, 12.0, 1e-9);
        }
        if (c.format == AnimationFormat::Gif) {
            EXPECT_EQ(ReadBytes(folder.file(c.file)).substr(0, 6), "GIF89a");
        }
    }
    EXPECT_EQ(renderWindow().renderer.view.rotationY, rotationY);
}

// Cancelled part way, an export leaves nothing: no video, no pictures.
TEST_F(AnimationExportTest, ACancelledExportLeavesNoFile) {
    for (const AnimationFormat format : {AnimationFormat::Mp4, AnimationFormat::PngFrames}) {
        TempFolder folder;
        // No axis ticked: the only motion is the sweep of dx.
        Answer({AnimationMotion::PhaseMorph, 10, QSize(160, 120), 25.0, format},
               folder.file("sweep.out"), 4);
        dialog().MenuCommand(MenuId::ExportAnimation)->trigger();
        EXPECT_FALSE(m_couldSpin);
        EXPECT_EQ(m_steps, 4);
        EXPECT_TRUE(Files(folder).empty()) << Files(folder).front();
        EXPECT_FALSE(dialog().statusLine().text().startsWith(QStringLiteral("Saved")));
    }
}

TEST_F(AnimationExportTest, TheWebPageStandsAloneWithTheKnotsCaption) {
    TempFolder folder;
    Scene scene = dialog().document().scene();
    scene.frequency = {3, 2, 7};
    scene.phase = {39, 12, 0};
    PutScene(scene);
    AnswerFilesWith(folder.file("knot.html"));
    dialog().MenuCommand(MenuId::ExportWebPage)->trigger();
    const std::string page = ReadBytes(folder.file("knot.html"));
    EXPECT_EQ(page.substr(0, 15), "<!DOCTYPE html>");
    EXPECT_NE(page.find("The knot: 5\u2082"), std::string::npos);
    EXPECT_LT(page.size(), 1000000u);
}

// The real question: with no axis ticked it offers no spin, and odd sides
// typed in become even ones, which every format takes.
TEST_F(AnimationExportTest, TheQuestionOffersOnlyWhatCanBeMade) {
    TempFolder folder;
    Answer({}, folder.file("real.png"));
    dialog().questions.askAnimationOptions = AskAnimationOptions;
    bool spinOffered = true;
    WhenModalOpens([&](QWidget* modal) {
        const QList<QComboBox*> combos = modal->findChildren<QComboBox*>();
        const QList<QSpinBox*> boxes = modal->findChildren<QSpinBox*>();
        if (combos.size() != 2 || boxes.size() != 3) {
            modal->close();
            return;
        }
        spinOffered = qobject_cast<QStandardItemModel*>(combos[0]->model())->item(0)->isEnabled();
        boxes[0]->setValue(3);   // frames
        boxes[1]->setValue(101); // width, odd
        boxes[2]->setValue(61);  // height, odd
        combos[1]->setCurrentIndex(int(AnimationFormat::PngFrames));
        qobject_cast<QDialog*>(modal)->accept();
    });
    dialog().MenuCommand(MenuId::ExportAnimation)->trigger();
    EXPECT_FALSE(spinOffered);
    EXPECT_EQ(Files(folder),
              (std::vector<std::string>{"real_0000.png", "real_0001.png", "real_0002.png"}));
    const std::string png = ReadBytes(folder.file("real_0000.png"));
    ASSERT_GE(png.size(), 24u);
    const auto be32 = [&](std::size_t at) {
        return std::uint32_t(std::uint8_t(png[at])) << 24 |
               std::uint32_t(std::uint8_t(png[at + 1])) << 16 |
               std::uint32_t(std::uint8_t(png[at + 2])) << 8 |
               std::uint32_t(std::uint8_t(png[at + 3]));
    };
    EXPECT_EQ(be32(16), 100u);
    EXPECT_EQ(be32(20), 60u);
}
