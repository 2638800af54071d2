#include "engine/platform/FileWarning.h"

#include "engine/platform/FileUtils.h"

#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

// Each file is named once, by its place in the package, with the word that
// tells a missing file from a damaged one and what the game does instead; a
// path with a format directive in it is printed as it is.
TEST(FileWarningTest, NamesEachUnusableFileOnceAndSaysWhetherItIsThere) {
    const std::string dir = testsupport::makeTempDir("fizzle-warning-");
    const std::string damaged = dir + "Luce.png";
    testsupport::writeFile(damaged, "not a picture");
    const std::string missing = dir + "Sounds/gone %s %n.ogg";
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::string oldRoot = files->getPackageRoot();
    const std::string oldResources = files->getResourceDirectory();
    files->setPackageRoot(dir);
    files->setResourceDirectory("");
    engine::forgetFileWarnings();

    testing::internal::CaptureStderr();
    engine::warnUnusableFile(damaged, "drawn empty");
    engine::warnUnusableFile("/Sounds/gone %s %n.ogg", "silent");
    engine::warnUnusableFile("Luce.png", "drawn empty");
    engine::warnUnusableFile(missing, "silent");
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(said, "W/files: " + damaged + " damaged, drawn empty\nW/files: " + missing + " missing, silent\n");

    engine::forgetFileWarnings();
    testing::internal::CaptureStderr();
    engine::warnUnusableFile(damaged, "drawn empty");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "W/files: " + damaged + " damaged, drawn empty\n");
    files->setPackageRoot(oldRoot);
    files->setResourceDirectory(oldResources);
    std::filesystem::remove_all(dir);
}

}  // namespace
