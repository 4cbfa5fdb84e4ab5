// File > Save and File > Load on the real dialog, with real files.
#include "settings_dialog_fixture.h"

#include "io/scene_file_record.h"
#include "render/background_texture.h"
#include "support/jpeg_writer.h"
#include "support/temp_folder.h"
#include "ui/common/colour_swatch.h"

#include <QDir>
#include <QFileDialog>

#include <QMessageBox>
#include <functional>

#include <filesystem>
#include <limits>

using namespace vorla;

namespace {

// Drives the Save and Load commands of the dialog's menu while the test supplies the answer to the
// file question, then checks the outcome from both sides: the record on disk, and the form,
// document and renderer in memory. The two helpers go round the dialog, so a test can inspect what
// Save wrote or prepare a file for Load without relying on the other command. The answerer has to
// be installed before a command is triggered, because the command asks for its file while it runs.
// The tests share the fixture's dialog, whose scene is reset before each of them.
SceneFileRecord ReadRecord(const std::string& path) {
    SceneFileRecord record;
    EXPECT_TRUE(ReadSceneFile(record, path));
    return record;
}

// ASSERT leaves just this helper when writing fails, so the calling test runs on with the failure
// recorded. ReadRecord has to use EXPECT instead, since ASSERT cannot be used in a function that
// returns a value.
void WriteRecord(const SceneFileRecord& record, const std::string& path) {
    ASSERT_TRUE(WriteSceneFile(record, path).ok);
}

using SceneCommandsTest = SettingsDialogTest;

} // namespace

TEST_F(SceneCommandsTest, SceneSavedAtStartUpHoldsTheDefaults) {
    TempFolder folder;
    // The answerer keeps a reference to this object, so it must live until the last command that
    // asks. Here it serves the Save and the Load after it with the same path.
    FileAnswer answer{QString::fromStdString(folder.file("start.vorla"))};
    AnswerFilesWith(answer);
    dialog().MenuCommand(MenuId::Save)->trigger();
    // Stops the test if the size differs, before any field is read. The short file in a later test
    // has 1175 bytes, one less than this.
    ASSERT_EQ(std::filesystem::file_size(folder.file("start.vorla")), 1176u);
    const SceneFileRecord r = ReadRecord(folder.file("start.vorla"));
    EXPECT_EQ(r.amplitude[0], 100.0);
    EXPECT_EQ(r.amplitude[1], 100.0);
    EXPECT_EQ(r.amplitude[2], 50.0);
    EXPECT_EQ(r.frequency[0], 1.0);
    EXPECT_EQ(r.frequency[1], 2.0);
    EXPECT_EQ(r.frequency[2], 2.0);
    EXPECT_EQ(r.phase[0], 0.0);
    EXPECT_EQ(r.phase[1], 90.0);
    EXPECT_EQ(r.phase[2], 0.0);
    // With flags of 0 or 1 the sum is 3 just when all three axes are on.
    EXPECT_EQ(r.axisEnabled[0] + r.axisEnabled[1] + r.axisEnabled[2], 3);
    EXPECT_EQ(r.startColour, 0xFFFFFFu);
    EXPECT_EQ(r.midColour, 0xFFFFFFu);
    EXPECT_EQ(r.backgroundColour, 0u);
    EXPECT_EQ(r.hasImage, 0);
    EXPECT_EQ(r.gradientRepeat, 1);
    EXPECT_EQ(r.curveWidth, 1.0f);
    EXPECT_EQ(r.ribbon, 0);
    EXPECT_EQ(r.rotationX, 0.0);
    EXPECT_EQ(r.rotationY, 0.0);
    EXPECT_EQ(r.rotationZ, 0.0);
    EXPECT_EQ(r.distance, -50.0);

    // Loading it writes the numbers in the form's own format.
    dialog().MenuCommand(MenuId::Load)->trigger();
    // Fields read as real numbers keep a decimal point even for whole values, so 100.0 shows as
    // "100.", while the two integer fields show a plain "1".
    const std::pair<int, const char*> texts[] = {
        {ControlId::AmplitudeA, "100."}, {ControlId::AmplitudeB, "100."},
        {ControlId::AmplitudeC, "50."},  {ControlId::FrequencyX, "1."},
        {ControlId::FrequencyY, "2."},   {ControlId::FrequencyZ, "2."},
        {ControlId::PhaseX, "0."},       {ControlId::PhaseY, "90."},
        {ControlId::PhaseZ, "0."},       {ControlId::GradientRepeat, "1"},
        {ControlId::CurveWidth, "1"},
    };
    for (const auto& [id, text] : texts)
        EXPECT_EQ(dialog().form().ItemText(id), QString::fromLatin1(text)) << id;
}

// Sets values that differ from the defaults, saves them, resets the scene and loads the file, so
// whatever Save or Load drops shows up as a default value.
TEST_F(SceneCommandsTest, ChangedSceneSurvivesARoundTrip) {
    TempFolder folder;
    ASSERT_TRUE(
        WriteJpeg(folder.file("back.jpg"), 40, 30, false, [](int, int) { return 0x204080u; }));
    // The picture is opened by its bare name, so the current directory must be its folder. The
    // record is later expected to hold that same bare name.
    QDir::setCurrent(QString::fromStdString(folder.path().string()));
    // Showing the picture creates a texture, which needs the render window's OpenGL context to be
    // current.
    renderWindow().MakeContextCurrent();
    ASSERT_TRUE(dialog().backgroundAndColours().ShowBackgroundPicture(QStringLiteral("back.jpg")));

    Type(ControlId::AmplitudeA, QStringLiteral("12.5"));
    Type(ControlId::FrequencyY, QStringLiteral("3"));
    Type(ControlId::PhaseZ, QStringLiteral("45"));
    Type(ControlId::GradientRepeat, QStringLiteral("4"));
    Type(ControlId::CurveWidth, QStringLiteral("3"));
    // A click toggles the button. The y axis starts on and is switched off here, while the ribbon
    // starts off and is switched on.
    QTest::mouseClick(dialog().form().Button(ControlId::AxisY), Qt::LeftButton);
    QTest::mouseClick(dialog().form().Button(ControlId::Ribbon), Qt::LeftButton);
    // Colours hold blue in the high byte and red in the low one: 0x00FF8000 is blue 255, green 128
    // and red 0, as the label check below spells out.
    ChangeScene([](Scene& s) { s.startColour = 0x00FF8000; });
    ChangeScene([](Scene& s) { s.midColour = 0x00010203; });
    ChangeScene([](Scene& s) { s.backgroundColour = 0x00332211; });
    SetView([](ViewState& view) {
        view.rotationX = 33.0;
        view.rotationY = -4.4;
        // Two full turns, to show that the angle is stored as it is and not reduced to 0.
        view.rotationZ = 720.0;
        view.distance = -31.0;
    });

    FileAnswer answer{QString::fromStdString(folder.file("changed.vorla"))};
    AnswerFilesWith(answer);
    dialog().MenuCommand(MenuId::Save)->trigger();
    // Reading the file apart from Load tells a fault in saving from one in loading; two faults
    // that cancel out would otherwise go unseen.
    const SceneFileRecord saved = ReadRecord(folder.file("changed.vorla"));
    EXPECT_EQ(saved.hasImage, 1);
    EXPECT_EQ(RecordedImagePath(saved), std::string("back.jpg"));
    EXPECT_EQ(saved.imageWidth, 40);

    // Without this reset the checks after Load would pass on values still left from before the
    // save.
    dialog().MenuCommand(MenuId::New)->trigger(); // File > New: everything back to the defaults
    ASSERT_FALSE(renderWindow().renderer.background.hasImage);
    dialog().MenuCommand(MenuId::Load)->trigger();

    EXPECT_EQ(dialog().form().ItemText(ControlId::AmplitudeA), QStringLiteral("12.5"));
    // The typed "3" comes back as "3." because Load rewrites the field from the number, not from
    // the typed text.
    EXPECT_EQ(dialog().form().ItemText(ControlId::FrequencyY), QStringLiteral("3."));
    EXPECT_EQ(dialog().form().ItemText(ControlId::PhaseZ), QStringLiteral("45."));
    EXPECT_EQ(dialog().form().ItemText(ControlId::GradientRepeat), QStringLiteral("4"));
    EXPECT_EQ(dialog().form().ItemText(ControlId::CurveWidth), QStringLiteral("3"));
    EXPECT_FALSE(dialog().form().IsChecked(ControlId::AxisY));
    EXPECT_TRUE(dialog().form().IsChecked(ControlId::Ribbon));
    EXPECT_TRUE(renderWindow().renderer.view.ribbon);
    EXPECT_EQ(dialog().document().scene().startColour, 0x00FF8000u);
    EXPECT_EQ(dialog().form().ItemText(ControlId::StartColourLabel),
              QStringLiteral("R: 0, G: 128, B: 255"));
    EXPECT_EQ(swatch(ControlId::StartSwatch)->colour(), 0x00FF8000u);
    EXPECT_EQ(dialog().document().scene().midColour, 0x00010203u);
    EXPECT_EQ(renderWindow().renderer.background.colour, 0x00332211u);
    // 0x00332211 splits into red 0x11 = 17, green 0x22 = 34 and blue 0x33 = 51.
    EXPECT_EQ(dialog().form().ItemText(ControlId::BackgroundColourLabel),
              QStringLiteral("R: 17, G: 34, B: 51"));
    EXPECT_EQ(renderWindow().renderer.view.rotationX, 33.0);
    EXPECT_EQ(renderWindow().renderer.view.rotationY, -4.4);
    EXPECT_EQ(renderWindow().renderer.view.rotationZ, 720.0);
    EXPECT_EQ(renderWindow().renderer.view.distance, -31.0);
    EXPECT_TRUE(renderWindow().renderer.background.hasImage);
    EXPECT_EQ(renderWindow().renderer.background.imagePath, "back.jpg");
    // The renderer's curve holds amplitudes as fractions of 100, so the 12.5 in the field becomes
    // 0.125.
    EXPECT_EQ(renderWindow().renderer.curve.amplitude[0], 0.125);
    EXPECT_EQ(renderWindow().renderer.curve.gradientRepeat, 4);
}

TEST_F(SceneCommandsTest, IntegerFieldsShowWhatTheFormNeeds) {
    TempFolder folder;
    // Passing a default record through the encoder and decoder gives the test what a reader would
    // get from a file, rather than a bare struct.
    SceneFileRecord r = DecodeSceneRecord(EncodeSceneRecord(SceneFileRecord{}));
    // A repeat of 0 is expected to show as 1, and a width of 2.9 as 2: the fraction is cut off,
    // not rounded up to 3.
    r.gradientRepeat = 0;
    r.curveWidth = 2.9f;
    WriteRecord(r, folder.file("odd.vorla"));
    FileAnswer answer{QString::fromStdString(folder.file("odd.vorla"))};
    AnswerFilesWith(answer);
    dialog().MenuCommand(MenuId::Load)->trigger();
    EXPECT_EQ(dialog().form().ItemText(ControlId::GradientRepeat), QStringLiteral("1"));
    EXPECT_EQ(dialog().form().ItemText(ControlId::CurveWidth), QStringLiteral("2"));

    // Widths no integer holds show 1 instead of overflowing.
    for (float width : {1e30f, -1e30f}) {
        // The same file is overwritten for each width, so the answer given above still leads to
        // it. Converting a float this large to int would be undefined behaviour, which is why the
        // range has to be tested first.
        r.curveWidth = width;
        WriteRecord(r, folder.file("odd.vorla"));
        dialog().MenuCommand(MenuId::Load)->trigger();
        EXPECT_EQ(dialog().form().ItemText(ControlId::CurveWidth), QStringLiteral("1")) << width;
    }
}

TEST_F(SceneCommandsTest, LoadStopsTheAnimationEvenWhenCancelled) {
    QTest::mouseClick(dialog().form().Button(ControlId::Play), Qt::LeftButton);
    // Makes sure the animation really runs, or the check that Load stopped it would prove nothing.
    ASSERT_TRUE(dialog().animation().playing());
    // An empty path stands for Cancel in the fixture's answerer.
    FileAnswer cancel;
    AnswerFilesWith(cancel);
    // 70 is not the default of 100, so both a reset and a load would be noticed in this field.
    Type(ControlId::AmplitudeA, QStringLiteral("70"));
    dialog().MenuCommand(MenuId::Load)->trigger();
    EXPECT_EQ(cancel.asked, 1);
    EXPECT_FALSE(dialog().animation().playing());
    EXPECT_EQ(dialog().form().ItemText(ControlId::Play), QStringLiteral("Play"));
    EXPECT_EQ(dialog().form().ItemText(ControlId::AmplitudeA), QStringLiteral("70"));
}

TEST_F(SceneCommandsTest, MissingShortOrCorruptFilesChangeNothing) {
    TempFolder folder;
    // One byte less than a saved scene takes, so the file can be opened but not read as a whole
    // record.
    ASSERT_TRUE(WriteBytes(folder.file("short.vorla"), std::string(1175, '\x01')));
    Type(ControlId::AmplitudeA, QStringLiteral("70"));
    for (const char* name : {"missing.vorla", "short.vorla"}) {
        // A new answer for each name; AnswerFilesWith replaces the answerer that refers to the one
        // before.
        FileAnswer answer{QString::fromStdString(folder.file(name))};
        AnswerFilesWith(answer);
        dialog().MenuCommand(MenuId::Load)->trigger();
        EXPECT_EQ(dialog().form().ItemText(ControlId::AmplitudeA), QStringLiteral("70")) << name;
    }
}

// Load has to find the picture beside the scene file, as the record names it without a folder and
// the current directory is a different one.
TEST_F(SceneCommandsTest, SceneAndPictureLoadTogetherFromAnywhere) {
    TempFolder folder;
    TempFolder elsewhere;
    const std::filesystem::path sceneFolder = folder.path() / "scenes";
    std::filesystem::create_directory(sceneFolder);
    ASSERT_TRUE(WriteJpeg((sceneFolder / "sky.jpg").string(), 64, 32, false,
                          [](int, int) { return 0xFF0000u; }));
    SceneFileRecord r = DecodeSceneRecord(EncodeSceneRecord(SceneFileRecord{}));
    r.hasImage = 1;
    StoreImagePath(r, "sky.jpg");
    r.imageWidth = 64;
    r.imageHeight = 32;
    r.backgroundColour = 0x0000FF;
    WriteRecord(r, (sceneFolder / "sky.vorla").string());

    // Through the real file dialog, from another current directory.
    QDir::setCurrent(QString::fromStdString(elsewhere.path().string()));
    // Puts the real file dialog in place of a canned answer; the fixture's TearDown restores the
    // usual answerers.
    dialog().questions.chooseFile = AskForFile;
    const QString scenePath = QString::fromStdString((sceneFolder / "sky.vorla").string());
    // Anything else that opens first is closed, and the wait goes on for
    // the file dialog, which can take seconds to come on a loaded machine.
    constexpr int kPatience = 60000;
    // A std::function and not auto, because the body hands the function itself to WhenModalOpens
    // again. It captures itself by reference, which holds as long as the Load below returns before
    // this test ends.
    std::function<void(QWidget*)> answer = [&](QWidget* modal) {
        auto* fileDialog = qobject_cast<QFileDialog*>(modal);
        if (!fileDialog) {
            ADD_FAILURE() << "another modal window opened first: "
                          << modal->metaObject()->className();
            // The unexpected window has to be closed, or its modal loop would keep Load from going
            // on. The failure is already recorded, and the function is then set to wait for the
            // next window.
            modal->close();
            WhenModalOpens(answer, kPatience);
            return;
        }
        // Its file name field ignores selectFile while it has the keyboard
        // focus, which the X server gives it sooner or later.
        if (QWidget* focused = QApplication::focusWidget())
            focused->clearFocus();
        fileDialog->selectFile(scenePath);
        // accept is virtual, so the call through the base class still runs the file dialog's own
        // version.
        static_cast<QDialog*>(fileDialog)->accept(); // public in QDialog
    };
    // Has to come before the trigger, which does not return until the modal dialog is closed.
    WhenModalOpens(answer, kPatience);
    dialog().MenuCommand(MenuId::Load)->trigger();
    // Loading leaves the scene's folder as the current directory, so the relative name "sky.jpg"
    // checked below still leads to the picture.
    EXPECT_EQ(QDir::currentPath(), QString::fromStdString(sceneFolder.string()));
    EXPECT_TRUE(renderWindow().renderer.background.hasImage);
    EXPECT_EQ(renderWindow().renderer.background.imagePath, "sky.jpg");
    EXPECT_EQ(renderWindow().renderer.background.imageWidth, 64);
}

TEST_F(SceneCommandsTest, MissingCorruptOrOutsidePicturesShowTheColourAndTheRest) {
    TempFolder folder;
    const std::filesystem::path sceneFolder = folder.path() / "scenes";
    std::filesystem::create_directory(sceneFolder);
    // A real picture outside the scene's folder, which the scene must not reach.
    ASSERT_TRUE(WriteJpeg(folder.file("x.jpg"), 8, 8, false, [](int, int) { return 0x00FF00u; }));
    // The name is that of a picture but the contents cannot be decoded, unlike absent.jpg, where
    // there is nothing to open.
    ASSERT_TRUE(WriteBytes((sceneFolder / "corrupt.jpg").string(), "not a jpeg"));
    QDir::setCurrent(QString::fromStdString(sceneFolder.string()));

    // The four names cover a file that does not exist, one that is not a JPEG, a good picture one
    // folder up, and a folder in place of a file.
    for (const char* name : {"absent.jpg", "corrupt.jpg", "../x.jpg", ".."}) {
        renderWindow().MakeContextCurrent();
        // Each round begins with a picture on show, so hasImage can be false afterwards just
        // because Load cleared it. It also proves that x.jpg can be decoded, which leaves its
        // place as the reason for refusing it.
        ASSERT_TRUE(
            dialog().backgroundAndColours().ShowBackgroundPicture(QStringLiteral("../x.jpg")))
            << "the outside picture itself is fine";
        SceneFileRecord r = DecodeSceneRecord(EncodeSceneRecord(SceneFileRecord{}));
        r.hasImage = 1;
        StoreImagePath(r, name);
        r.backgroundColour = 0x0000FF;
        r.amplitude[0] = 42.0;
        r.frequency[0] = 1.0;
        r.gradientRepeat = 1;
        r.curveWidth = 1.0f;
        WriteRecord(r, (sceneFolder / "scene.vorla").string());
        FileAnswer answer{QString::fromStdString((sceneFolder / "scene.vorla").string())};
        AnswerFilesWith(answer);
        dialog().MenuCommand(MenuId::Load)->trigger();
        // A picture that cannot be used does not make the load fail: the picture goes, while the
        // colour and the fields come from the file.
        EXPECT_FALSE(renderWindow().renderer.background.hasImage) << name;
        EXPECT_EQ(renderWindow().renderer.background.colour, 0x0000FFu) << name;
        EXPECT_EQ(dialog().form().ItemText(ControlId::AmplitudeA), QStringLiteral("42.")) << name;
    }
}

TEST_F(SceneCommandsTest, SceneWithoutPictureHidesTheShownOne) {
    TempFolder folder;
    QDir::setCurrent(QString::fromStdString(folder.path().string()));
    ASSERT_TRUE(WriteJpeg(folder.file("p.jpg"), 8, 8, false, [](int, int) { return 0xFFu; }));
    renderWindow().MakeContextCurrent();
    ASSERT_TRUE(dialog().backgroundAndColours().ShowBackgroundPicture(QStringLiteral("p.jpg")));
    SceneFileRecord r = DecodeSceneRecord(EncodeSceneRecord(SceneFileRecord{}));
    // The real picture is 8 by 8. Sizes of 123 and 45 show that the renderer takes them from the
    // record even when no picture is to be shown.
    r.imageWidth = 123;
    r.imageHeight = 45;
    StoreImagePath(r, "p.jpg"); // named, but hasImage is 0
    WriteRecord(r, folder.file("plain.vorla"));
    FileAnswer answer{QString::fromStdString(folder.file("plain.vorla"))};
    AnswerFilesWith(answer);
    dialog().MenuCommand(MenuId::Load)->trigger();
    EXPECT_FALSE(renderWindow().renderer.background.hasImage);
    EXPECT_NE(renderWindow().renderer.background.texture, 0u) << "the picture stays loaded, hidden";
    EXPECT_EQ(renderWindow().renderer.background.imageWidth, 123);
    EXPECT_EQ(renderWindow().renderer.background.imageHeight, 45);
}

TEST_F(SceneCommandsTest, SaveIntoAnUnwritableFolderSaysSoAndWritesNothing) {
    TempFolder folder;
    // The folder in the middle of the path does not exist, so the file cannot be created.
    const std::string path = folder.file("no-such-folder/scene.vorla");
    FileAnswer answer{QString::fromStdString(path)};
    AnswerFilesWith(answer);
    dialog().MenuCommand(MenuId::Save)->trigger();
    // ASSERT, because the next line reads the first message and must not run on an empty list.
    // SetUp cleared the list, so the one message belongs to this Save.
    ASSERT_EQ(Messages().size(), 1);
    EXPECT_TRUE(Messages()[0].contains(QStringLiteral("scene.vorla")));
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(SceneCommandsTest, SaveRecordsTheStateOfTheMomentItWasChosen) {
    TempFolder folder;
    SetView([](ViewState& view) { view.rotationY = 10.0; });
    const std::string path = folder.file("moment.vorla");
    // The view changes while the file dialog is open, as the animation does.
    dialog().questions.chooseFile = [&](QWidget*, const FileDialogRequest&) {
        // Runs inside the Save command, between choosing it and writing the file. A Save that read
        // the view after the question would record 99 instead of 10.
        SetView([](ViewState& view) { view.rotationY = 99.0; });
        return std::optional<QString>(QString::fromStdString(path));
    };
    dialog().MenuCommand(MenuId::Save)->trigger();
    EXPECT_EQ(ReadRecord(path).rotationY, 10.0);
}

TEST_F(SceneCommandsTest, CancelledFileCommandsChangeNothing) {
    TempFolder folder;
    // The current directory is the empty folder, so a file written under a relative name would be
    // caught by the check at the end.
    QDir::setCurrent(QString::fromStdString(folder.path().string()));
    FileAnswer cancel;
    AnswerFilesWith(cancel);
    ChangeScene([](Scene& s) { s.backgroundColour = 0x123456; });
    for (int command : {MenuId::Save, MenuId::Load, MenuId::ExportPicture}) {
        // Counted anew before each command, so a redraw is blamed on the command that caused it.
        const auto frames = renderWindow().framesShown;
        dialog().MenuCommand(command)->trigger();
        EXPECT_EQ(renderWindow().framesShown, frames) << command;
    }
    const auto frames = renderWindow().framesShown;
    QTest::mouseClick(dialog().form().Button(ControlId::BackgroundImage), Qt::LeftButton);
    EXPECT_EQ(renderWindow().framesShown, frames);
    // Three menu commands and the background picture button asked once each. The count proves that
    // they reached the question and did not stop earlier.
    EXPECT_EQ(cancel.asked, 4);
    EXPECT_EQ(renderWindow().renderer.background.colour, 0x123456u);
    EXPECT_TRUE(std::filesystem::is_empty(folder.path())) << "nothing was written";
    // A cancelled command must not leave a wait cursor set for the application.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}
