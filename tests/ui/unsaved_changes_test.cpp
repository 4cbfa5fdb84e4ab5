// Unsaved changes, Save and Save As, the title, Open Recent, files that are
// not scenes and pictures beside scenes, on the real dialog with real files.
#include "settings_dialog_fixture.h"

#include "io/png_file.h"
#include "io/scene_file.h"
#include "io/scene_file_record.h"
#include "render/background_texture.h"
#include "render/gl_render_window.h"
#include "support/jpeg_writer.h"
#include "support/temp_folder.h"
#include "ui/dialog/control_ids.h"

#include <QMenu>
#include <QSettings>

#include <cmath>
#include <filesystem>
#include <limits>

using namespace vorla;

namespace {

class UnsavedChangesTest : public SettingsDialogTest {
protected:
    void SetUp() override {
        SettingsDialogTest::SetUp();
        QDir::setCurrent(QString::fromStdString(m_folder.path().string()));
    }

    // Answers the question with `answer` and counts how often it came.
    void AnswerUnsavedWith(UnsavedChoice answer) {
        dialog().questions.askUnsavedChoice = [this, answer](QWidget*, const QString& question) {
            ++m_asked;
            m_question = question;
            return answer;
        };
    }

    std::string File(const std::string& name) const { return m_folder.file(name); }

    TempFolder m_folder;
    int m_asked = 0;
    QString m_question;
};

} // namespace

TEST_F(UnsavedChangesTest, NewAndLoadAskOnlyWhenTheSceneChanged) {
    Scene other;
    other.amplitude = {11.0, 22.0, 33.0};
    ASSERT_TRUE(WriteScene(other, File("other.vorla")).ok);
    enum class Command { New, Load };
    struct Case {
        Command command;
        bool change;
        UnsavedChoice answer;
        const char* amplitudeAfter; // the A field once the command is done
        bool saved;
    };
    const Case cases[] = {
        {Command::New, false, UnsavedChoice::Cancel, "100.0", false},
        {Command::New, true, UnsavedChoice::Save, "100.0", true},
        {Command::New, true, UnsavedChoice::Discard, "100.0", false},
        {Command::New, true, UnsavedChoice::Cancel, "70", false},
        {Command::Load, false, UnsavedChoice::Cancel, "11.", false},
        {Command::Load, true, UnsavedChoice::Save, "11.", true},
        {Command::Load, true, UnsavedChoice::Discard, "11.", false},
        {Command::Load, true, UnsavedChoice::Cancel, "70", false},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "case " << index);
        const std::string savePath = File("saved" + std::to_string(index++) + ".vorla");
        dialog().questions.askUnsavedChoice = DiscardChanges;
        dialog().NewScene();
        m_asked = 0;
        AnswerUnsavedWith(c.answer);
        int fileDialogs = 0;
        dialog().questions.chooseFile = [&](QWidget*, const FileDialogRequest& request) {
            ++fileDialogs;
            return std::optional<QString>(QString::fromStdString(
                request.mode == FileDialogRequest::Mode::Save ? savePath : File("other.vorla")));
        };
        if (c.change)
            Type(ControlId::AmplitudeA, QStringLiteral("70"));
        EXPECT_EQ(dialog().isWindowModified(), c.change);
        dialog().MenuCommand(c.command == Command::New ? MenuId::New : MenuId::Load)->trigger();
        EXPECT_EQ(m_asked, c.change ? 1 : 0);
        EXPECT_EQ(dialog().form().ItemText(ControlId::AmplitudeA),
                  QString::fromLatin1(c.amplitudeAfter));
        EXPECT_EQ(std::filesystem::exists(savePath), c.saved);
        if (c.saved) {
            const Result<Scene> saved = ReadScene(savePath);
            ASSERT_TRUE(saved);
            EXPECT_EQ(saved->amplitude[0], 70.0);
        }
        // Cancel keeps the change, and its mark.
        EXPECT_EQ(dialog().isWindowModified(), c.answer == UnsavedChoice::Cancel && c.change);
    }
}

// Every way of ending the program, with nothing unsaved and with a change
// answered Save, Discard or Cancel.
TEST_F(UnsavedChangesTest, EndingTheProgramAsksFirstWhenTheSceneChanged) {
    enum class Way { Escape, CloseSettings, CloseRender, Exit };
    const Way ways[] = {Way::Escape, Way::CloseSettings, Way::CloseRender, Way::Exit};
    struct Answer {
        bool change;
        UnsavedChoice choice;
    };
    const Answer answers[] = {{false, UnsavedChoice::Cancel},
                              {true, UnsavedChoice::Save},
                              {true, UnsavedChoice::Discard},
                              {true, UnsavedChoice::Cancel}};
    int index = 0;
    for (Way way : ways) {
        for (const Answer& a : answers) {
            SCOPED_TRACE(testing::Message() << "way " << int(way) << ", answer " << int(a.choice)
                                            << ", change " << a.change);
            const std::string savePath = File("end" + std::to_string(index++) + ".vorla");
            dialog().questions.askUnsavedChoice = DiscardChanges;
            dialog().NewScene();
            if (!dialog().isVisible()) {
                dialog().show();
                ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog()));
            }
            m_asked = 0;
            AnswerUnsavedWith(a.choice);
            AnswerFilesWith(savePath);
            bool quit = false;
            dialog().questions.quitProgram = [&quit] { quit = true; };
            if (a.change)
                Type(ControlId::AmplitudeA, QStringLiteral("70"));
            switch (way) {
            case Way::Escape:
                QTest::keyClick(dialog().form().Edit(ControlId::AmplitudeA), Qt::Key_Escape);
                break;
            case Way::CloseSettings:
                dialog().close();
                break;
            case Way::CloseRender:
                renderWindow().window->close();
                break;
            case Way::Exit:
                dialog().MenuCommand(MenuId::Exit)->trigger();
                break;
            }
            const bool ends = !(a.change && a.choice == UnsavedChoice::Cancel);
            const bool ended =
                (way == Way::Escape || way == Way::CloseSettings) ? !dialog().isVisible() : quit;
            EXPECT_EQ(ended, ends);
            EXPECT_EQ(m_asked, a.change ? 1 : 0);
            EXPECT_EQ(std::filesystem::exists(savePath),
                      a.change && a.choice == UnsavedChoice::Save);
        }
    }
    dialog().questions.quitProgram = [] { QCoreApplication::exit(0); };
}

TEST_F(UnsavedChangesTest, TurningAndZoomingAreNoChangeOfTheScene) {
    AnswerUnsavedWith(UnsavedChoice::Cancel);
    QTest::keyClick(renderWindow().window.get(), Qt::Key_Left);
    SetView([](ViewState& view) { view.distance = -20.0; });
    dialog().MenuCommand(MenuId::New)->trigger();
    EXPECT_EQ(m_asked, 0);
    EXPECT_FALSE(dialog().isWindowModified());
}

TEST_F(UnsavedChangesTest, SaveUsesTheScenesOwnFileAndTheTitleNamesIt) {
    FileAnswer answer{QString::fromStdString(File("mine.vorla"))};
    AnswerFilesWith(answer);
    Type(ControlId::FrequencyX, QStringLiteral("3"));
    EXPECT_TRUE(dialog().isWindowModified());
    dialog().MenuCommand(MenuId::Save)->trigger();
    EXPECT_EQ(answer.asked, 1);
    EXPECT_EQ(dialog().windowTitle(), QStringLiteral("mine.vorla[*] | settings"));
    EXPECT_FALSE(dialog().isWindowModified());

    // Save again: the same file, without asking.
    Type(ControlId::FrequencyX, QStringLiteral("5"));
    EXPECT_TRUE(dialog().isWindowModified());
    dialog().MenuCommand(MenuId::Save)->trigger();
    EXPECT_EQ(answer.asked, 1);
    EXPECT_EQ(ReadScene(File("mine.vorla"))->frequency[0], 5.0);
    EXPECT_FALSE(dialog().isWindowModified());

    // Save As asks, and the title follows the new name.
    answer.path = QString::fromStdString(File("copy.vorla"));
    dialog().MenuCommand(MenuId::SaveAs)->trigger();
    EXPECT_EQ(answer.asked, 2);
    EXPECT_TRUE(std::filesystem::exists(File("copy.vorla")));
    EXPECT_EQ(dialog().files().ScenePath(), QString::fromStdString(File("copy.vorla")));
    EXPECT_TRUE(dialog().windowTitle().startsWith(QStringLiteral("copy.vorla[*]")));

    // Both are in Open Recent, the newest first; choosing one opens it.
    const QStringList recent = QSettings().value(QStringLiteral("recentScenes")).toStringList();
    ASSERT_GE(recent.size(), 2);
    EXPECT_EQ(recent[0], QString::fromStdString(File("copy.vorla")));
    EXPECT_EQ(recent[1], QString::fromStdString(File("mine.vorla")));
    dialog().MenuCommand(MenuId::New)->trigger();
    auto* menu = dialog().MenuCommand(MenuId::OpenRecent)->menu();
    ASSERT_NE(menu, nullptr);
    ASSERT_GE(menu->actions().size(), 2);
    menu->actions()[1]->trigger();
    EXPECT_EQ(dialog().form().ItemText(ControlId::FrequencyX), QStringLiteral("5."));
    EXPECT_EQ(dialog().files().ScenePath(), QString::fromStdString(File("mine.vorla")));
}

TEST_F(UnsavedChangesTest, FilesThatAreNotScenesChangeNothingAndSaySo) {
    SceneFileRecord good = DecodeSceneRecord(EncodeSceneRecord(SceneFileRecord{}));
    good.frequency[0] = 1.0;
    good.gradientRepeat = 1;
    good.curveWidth = 1.0f;
    const auto withRecord = [&](auto change) {
        SceneFileRecord r = good;
        change(r);
        return r;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* name;
        std::string bytes; // empty: the record below
        SceneFileRecord record;
        const char* reason;
    };
    const Case cases[] = {
        {"short.vorla", std::string(100, '\0'), {}, "100 bytes"},
        {"picture.jpg", std::string("\xFF\xD8\xFF", 3) + std::string(2000, 'x'), {}, ""},
        {"nan.vorla",
         {},
         withRecord([&](SceneFileRecord& r) { r.amplitude[1] = nan; }),
         "amplitude on y"},
        {"inf.vorla",
         {},
         withRecord([](SceneFileRecord& r) { r.distance = INFINITY; }),
         "distance"},
        {"switch.vorla", {}, withRecord([](SceneFileRecord& r) { r.ribbon = 7; }), "ribbon"},
        {"axis.vorla", {}, withRecord([](SceneFileRecord& r) { r.axisEnabled[2] = 2; }), "z axis"},
    };
    Type(ControlId::AmplitudeA, QStringLiteral("70"));
    dialog().questions.askUnsavedChoice = [](QWidget*, const QString&) {
        return UnsavedChoice::Discard;
    };
    for (const Case& c : cases) {
        if (c.bytes.empty())
            ASSERT_TRUE(WriteSceneFile(c.record, File(c.name)).ok);
        else
            ASSERT_TRUE(WriteBytes(File(c.name), c.bytes));
        Messages().clear();
        AnswerFilesWith(File(c.name));
        dialog().MenuCommand(MenuId::Load)->trigger();
        EXPECT_EQ(dialog().form().ItemText(ControlId::AmplitudeA), QStringLiteral("70")) << c.name;
        ASSERT_EQ(Messages().size(), 1) << c.name;
        EXPECT_TRUE(Messages()[0].contains(QString::fromLatin1(c.name))) << c.name;
        EXPECT_TRUE(Messages()[0].contains(QString::fromLatin1(c.reason)))
            << Messages()[0].toStdString();
        EXPECT_TRUE(dialog().files().ScenePath().isEmpty());
    }
}

TEST_F(UnsavedChangesTest, AMissingPictureIsReportedAndTheRestLoads) {
    Scene scene;
    scene.amplitude[0] = 42.0;
    scene.hasImage = true;
    scene.imagePath = "gone.jpg";
    ASSERT_TRUE(WriteScene(scene, File("gone.vorla")).ok);
    AnswerFilesWith(File("gone.vorla"));
    dialog().MenuCommand(MenuId::Load)->trigger();
    EXPECT_EQ(dialog().form().ItemText(ControlId::AmplitudeA), QStringLiteral("42."));
    ASSERT_EQ(Messages().size(), 1);
    EXPECT_TRUE(Messages()[0].contains(QStringLiteral("gone.jpg")));
    EXPECT_TRUE(Messages()[0].contains(QStringLiteral("No such file")))
        << Messages()[0].toStdString();
    EXPECT_FALSE(dialog().isWindowModified());
}

TEST_F(UnsavedChangesTest, APictureFromAnotherFolderIsCopiedBesideTheScene) {
    TempFolder pictures;
    ASSERT_TRUE(WriteJpeg(pictures.file("sky.jpg"), 16, 8, false, [](int, int) { return 0xFFu; }));
    renderWindow().MakeContextCurrent();
    ASSERT_TRUE(dialog().backgroundAndColours().ShowBackgroundPicture(
        QString::fromStdString(pictures.file("sky.jpg"))));

    struct Case {
        PictureChoice choice;
        bool sceneWritten;
        bool pictureCopied;
    };
    const Case cases[] = {{PictureChoice::Cancel, false, false},
                          {PictureChoice::SaveWithout, true, false},
                          {PictureChoice::CopyBeside, true, true}};
    for (const Case& c : cases) {
        TempFolder sceneFolder;
        const std::string path = sceneFolder.file("with-picture.vorla");
        int asked = 0;
        dialog().questions.askPictureChoice = [&](QWidget*, const QString& picture) {
            ++asked;
            EXPECT_TRUE(picture.endsWith(QStringLiteral("sky.jpg")));
            return c.choice;
        };
        AnswerFilesWith(path);
        dialog().MenuCommand(MenuId::SaveAs)->trigger();
        EXPECT_EQ(asked, 1);
        EXPECT_EQ(std::filesystem::exists(path), c.sceneWritten);
        EXPECT_EQ(std::filesystem::exists(sceneFolder.file("sky.jpg")), c.pictureCopied);
        if (c.sceneWritten) {
            const Result<Scene> saved = ReadScene(path);
            ASSERT_TRUE(saved);
            EXPECT_EQ(saved->hasImage, c.pictureCopied);
        }
        if (c.pictureCopied) {
            // Loaded again, the copy shows.
            dialog().MenuCommand(MenuId::New)->trigger();
            AnswerFilesWith(path);
            dialog().MenuCommand(MenuId::Load)->trigger();
            EXPECT_TRUE(renderWindow().renderer.background.hasImage);
            EXPECT_TRUE(Messages().isEmpty());
        }
    }
}

TEST_F(UnsavedChangesTest, PngPicturesLoadAndOtherFilesSayWhy) {
    std::vector<std::uint8_t> rgb(6 * 4 * 3, 0);
    for (std::size_t i = 0; i < rgb.size(); i += 3)
        rgb[i + 1] = 255;
    ASSERT_TRUE(WritePngFile(File("green.png"), rgb, 6, 4).ok);
    ASSERT_TRUE(WriteBytes(File("notes.jpg"), "plain text, not a picture"));
    renderWindow().MakeContextCurrent();
    const Status green =
        LoadBackgroundTexture(renderWindow().renderer.background, File("green.png"));
    ASSERT_TRUE(green) << green.error;
    EXPECT_EQ(renderWindow().renderer.background.imageWidth, 6);
    EXPECT_EQ(renderWindow().renderer.background.imageHeight, 4);
    const Status notes =
        LoadBackgroundTexture(renderWindow().renderer.background, File("notes.jpg"));
    EXPECT_FALSE(notes);
    const std::string why = notes.error;
    EXPECT_NE(why.find("neither a JPEG nor a PNG"), std::string::npos) << why;

    // Through the button: the failure is reported.
    AnswerFilesWith(File("notes.jpg"));
    QTest::mouseClick(dialog().form().Button(ControlId::BackgroundImage), Qt::LeftButton);
    ASSERT_EQ(Messages().size(), 1);
    EXPECT_TRUE(Messages()[0].contains(QStringLiteral("notes.jpg")));
    EXPECT_FALSE(renderWindow().renderer.background.hasImage);
}

// The questions say which scene and what is about to happen; the file
// dialogs say what they export and suggest a name from the scene's.
TEST_F(UnsavedChangesTest, QuestionsAndFileDialogsNameTheScene) {
    AnswerUnsavedWith(UnsavedChoice::Cancel);
    Type(ControlId::AmplitudeA, QStringLiteral("70"));
    dialog().NewScene();
    EXPECT_EQ(m_question,
              QStringLiteral("Save changes to this scene before starting a new scene?"));

    ASSERT_TRUE(WriteScene(Scene{}, File("knot52.vorla")).ok);
    dialog().questions.askUnsavedChoice = DiscardChanges;
    ASSERT_TRUE(dialog().files().OpenScene(QString::fromStdString(File("knot52.vorla"))));
    AnswerUnsavedWith(UnsavedChoice::Cancel);
    Type(ControlId::AmplitudeA, QStringLiteral("70"));
    dialog().ExitProgram();
    EXPECT_EQ(m_question, QStringLiteral("Save changes to knot52.vorla before closing?"));
    dialog().files().LoadScene();
    EXPECT_EQ(m_question,
              QStringLiteral("Save changes to knot52.vorla before opening another scene?"));

    std::vector<FileDialogRequest> asked;
    dialog().questions.chooseFile = [&asked](QWidget*, const FileDialogRequest& request) {
        asked.push_back(request);
        return std::optional<QString>();
    };
    dialog().MenuCommand(MenuId::ExportPicture)->trigger();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].title, QStringLiteral("Export picture"));
    EXPECT_EQ(asked[0].suggestedName, QStringLiteral("knot52.png"));
    dialog().questions.askUnsavedChoice = DiscardChanges;
}
